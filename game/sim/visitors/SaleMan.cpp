// The seed seller's arrival, the stall with its minute, and his leaving.
#include "game/sim/visitors/SaleMan.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/visitors/BackyardVisitors.h"
#include "game/sim/visitors/FarmAccess.h"
#include "game/sim/rooms/TapTargets.h"

namespace game {

// Runs the seller's visit as a small state machine driven by FixedUpdate. OnEntering places him
// and fetches the offer, and reaching path[1] sets up the stall. While he sells, the clock counts
// until it runs out or JuadgeSaleAll finds every offer bought; either way Leave sends him to
// path[3], where he is hidden. A tap opens the farm's store, and isOpening holds the clock until
// the store reports back through JuadgeSaleAll.
LK_REGISTER_COMPONENT(SaleMan);

namespace {
FarmAccess* Farm() {
    auto& farm = StaffHooks::Get().farm;
    return farm ? farm() : nullptr;
}
}  // namespace

const char* SaleMan::StateName(State s) {
    switch (s) {
        case State::Entering: return "Entering";
        case State::Saleing: return "Saleing";
        case State::Outing: return "Outing";
    }
    return "Outing";
}

// The fraction is cut off, so a timer of 0.5 gives 59.5, shown as "00:59". A timer past saleTime
// is held at "00:00".
std::string SaleMan::FormatLeft(float timer) {
    int left = static_cast<int>(saleTime - timer);
    if (left < 0) left = 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", left / 60, left % 60);
    return buf;
}

void SaleMan::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    speed = fields.value("speed", speed);
    if (auto it = fields.find("path"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            path.clear();
            // Null entries are kept, because the code addresses the points by their position in
            // the list.
            for (auto* g : list) path.emplace_back(g);
        });
    if (auto it = fields.find("car"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { car = g; });
    if (auto it = fields.find("saleTimeText"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { saleTimeText = g ? g->GetComponent<engine::Text>() : nullptr; });
}

void SaleMan::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    engine::Button* button = gameObject()->GetComponent<engine::Button>();
    if (!button) button = gameObject()->AddComponent<engine::Button>();
    engine::Ref<SaleMan> self(this);
    button->onClick.Add([self] {
        if (self) self->OnClick();
    });
    TapTargets::Mark(gameObject(), TapTargets::kPerson);
}

bool SaleMan::IsShow() const { return gameObject()->activeSelf(); }

void SaleMan::PutAt(const engine::GameObject* point) {
    if (point) rect().SetWorldPosition(point->rect().WorldPosition());
}

// isTarget is an index into path; one out of range leaves him standing where he was. Without a
// farm the offer is empty.
void SaleMan::OnEntering(int isTarget) {
    state = State::Entering;
    if (isTarget >= 0 && isTarget < static_cast<int>(path.size())) PutAt(path[isTarget].get());
    gameObject()->SetActive(true);
    if (animator) animator->SetBool("walk", true);
    FarmAccess* farm = Farm();
    sale = farm ? farm->GetCrop(kOffers) : std::vector<int>{};
    // The flags are static, so they outlast a visit and must be cleared for each new offer.
    saleState.fill(false);
    if (auto& show = StaffHooks::Get().showButton) show("seed");
    saleTimer = 0;
}

// Returns true on arrival. A missing point counts as reached, so a short path moves the visit on
// and does not stall it.
bool SaleMan::MoveTowards(const engine::GameObject* point, float dt) {
    if (!point) return true;
    engine::Vec2 pos = rect().WorldPosition();
    engine::Vec2 goal = point->rect().WorldPosition();
    engine::Vec2 d = goal - pos;
    float dist = std::sqrt(d.x * d.x + d.y * d.y);
    float step = speed * dt;
    // With speed 200 and a 0.02 s tick the step is 4: from 10 away he moves to 6, and from 3 away
    // he lands exactly on the goal. Taking the goal when dist <= step also avoids dividing by a
    // zero distance.
    rect().SetWorldPosition(dist <= step ? goal : pos + d * (step / dist));
    return dist <= std::max(step, 1.0f);
}

void SaleMan::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    switch (state) {
        case State::Entering:
            if (MoveTowards(path.size() > 1 ? path[1].get() : nullptr, dt)) SetUpStall();
            break;
        case State::Saleing:
            // The minute stands still during a running guide as well as while the store is open.
            if (isOpening || GuideRunning()) break;
            saleTimer += dt;
            if (saleTimeText) saleTimeText->setText(FormatLeft(saleTimer));
            if (saleTimer >= saleTime) Leave();
            break;
        case State::Outing:
            // Outing is also the state he rests in while hidden, so the IsShow test keeps this
            // from running between visits.
            if (IsShow() && MoveTowards(path.size() > 3 ? path[3].get() : nullptr, dt)) {
                if (animator) animator->SetBool("walk", false);
                gameObject()->SetActive(false);
            }
            break;
    }
}

void SaleMan::SetUpStall() {
    state = State::Saleing;
    if (animator) animator->SetBool("walk", false);
    if (path.size() > 2) PutAt(path[2].get());
    rect().localScale = {1, 1, 1};
    if (saleTimeText) {
        saleTimeText->gameObject()->SetActive(true);
        // Has to match FormatLeft(0); if saleTime changes, this text must change too.
        saleTimeText->setText("01:00");
    }
    if (car) car->SetActive(true);
}

void SaleMan::OnClick() {
    if (state != State::Saleing || !IsShow()) return;
    FarmAccess* farm = Farm();
    if (!farm) return;
    // Raised before the store opens, so that a close reported from inside the call still leaves it
    // false.
    isOpening = true;
    farm->OpenSeedStore(*this);
}

void SaleMan::JuadgeSaleAll() {
    isOpening = false;
    // The store may close when he is no longer selling; Leave must not run a second time then.
    if (state != State::Saleing) return;
    for (bool bought : saleState)
        if (!bought) return;
    Leave();
}

// The state changes first, so isShowing() is already false when the bubbles are updated at the
// end.
void SaleMan::Leave() {
    state = State::Outing;
    if (saleTimeText) saleTimeText->gameObject()->SetActive(false);
    if (animator) animator->SetBool("walk", true);
    if (path.size() > 1) PutAt(path[1].get());
    rect().localScale = {-1, 1, 1};
    if (car) car->SetActive(false);
    if (auto& close = StaffHooks::Get().closeButton) close("seed");
    BackyardVisitors::UpdateBubbles();
}

}  // namespace game
