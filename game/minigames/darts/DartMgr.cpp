// Balloon darts: the disk turns, a press takes a dart and shows the aim, dragging moves the aim (and tilts the
// dart), letting go throws; the dart lands after its flight and bursts the balloon under its tip.
#include "game/minigames/darts/DartMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactWorld.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "game/minigames/MiniGameTouch.h"
#include "game/minigames/darts/Ballon.h"
#include "game/minigames/darts/PanelBallon.h"
#include "game/ui/PoolManager.h"
#include "game/ui/Timer.h"

namespace game {

// Runs a darts round as a small state machine polled from Update. OnGameStart resets the board,
// OnPlay hands over the darts, and each press, drag and release ends in Throw, whose timer calls
// DartHit on landing. A dart stays in dartList from creation until it lands, and is in flying_ as
// well while in the air. The landing that leaves no dart in stock, in hand or in flight ends the
// round through the panel.
LK_REGISTER_COMPONENT(DartMgr);

namespace {
constexpr float kPopTime = 0.25f;
// Slightly longer than kPopTime, so a balloon hit by the last dart is hidden before the next panel
// opens.
constexpr float kEndDelay = 0.26f;
}  // namespace

void DartMgr::SetScore(int value) {
    score_ = value;
    if (engine::Text* t = scoreText.get()) t->setText(std::to_string(score_));
}

void DartMgr::SetDartNum(int value) {
    dartNum_ = value;
    if (engine::Text* t = dartNumText.get()) t->setText(std::to_string(dartNum_) + "/" + std::to_string(maxDartNum));
}

void DartMgr::OnGameStart() {
    ClearDarts();
    LoadBallon();
    SetScore(0);
    SetDartNum(0);
    isUpdate = false;
    isPressDown = false;
    hasRevive = false;
    if (aim) aim->SetActive(false);
    if (MiniGameTouch* t = touch.get()) t->Clear();
}

// The score is left alone, so a revived round adds to the first one's. Clearing the touch drops
// presses made before play began.
void DartMgr::OnPlay(int num, bool isRevive) {
    SetDartNum(num);
    hasRevive = isRevive;
    CreateDart();
    isUpdate = true;
    if (MiniGameTouch* t = touch.get()) t->Clear();
}

void DartMgr::CreateDart() {
    // The dart shares the aim's parent because Throw uses the aim's anchored position as the
    // dart's destination.
    engine::GameObject* parent = aim ? aim->parent() : gameObject();
    engine::GameObject* dart = PoolManager::CreateSceneObjectByPool("Dart", parent);
    if (!dart) return;
    engine::RectTransform& r = dart->rect();
    r.anchoredPosition = {dartInitPos.x, dartInitPos.y, 0};
    // A pooled dart may come back shrunk to 0.1 and tilted from its last throw, so scale and
    // rotation are reset.
    r.localScale = {1, 1, 1};
    r.localRotation = 0;
    dart->SetAsLastSibling();
    dartList.emplace_back(dart);
}

void DartMgr::OnResult() {
    if (PanelBallon* p = panel.get()) p->OpenPanelResult(score_);
}

bool DartMgr::HasBallon() const {
    for (const auto& b : ballons)
        if (b && b->gameObject()->activeSelf()) return true;
    return false;
}

void DartMgr::LoadBallon() {
    std::vector<int> sizes;
    engine::Random& rnd = engine::Random::Global();
    for (int round = 0; round < 7; ++round)
        for (int s = 1; s <= 3; ++s) {
            // Inserting at a random index from 0 to the current size mixes the list while it is
            // built: 7 rounds of 3 sizes give 21 entries, seven of each size.
            int at = rnd.Range(0, static_cast<int>(sizes.size()) + 1);
            sizes.insert(sizes.begin() + at, s);
        }
    for (size_t i = 0; i < ballons.size() && i < sizes.size(); ++i) {
        Ballon* b = ballons[i].get();
        if (!b) continue;
        b->gameObject()->SetActive(true);
        b->Init(sizes[i], rnd.Range(0, 3));
    }
}

engine::GameObject* DartMgr::CurrentDart() const {
    // The newest dart is the one in hand, unless it has been thrown and no replacement was made,
    // as happens after the last throw.
    if (dartList.empty()) return nullptr;
    engine::GameObject* d = dartList.back().get();
    for (const auto& f : flying_)
        if (f.get() == d) return nullptr;  // the last one made is already on its way
    return d;
}

int DartMgr::FlyingCount() const {
    // Refs whose dart no longer exists are not counted, so they cannot hold up the end of the
    // round.
    return static_cast<int>(std::count_if(flying_.begin(), flying_.end(), [](const auto& r) { return bool(r); }));
}

void DartMgr::Update() {
    if (!isUpdate) return;
    if (engine::GameObject* d = disk.get()) d->rect().localRotation += diskRotateSpeed * engine::Time::deltaTime();
    MiniGameTouch* pad = touch.get();
    if (!pad) return;
    if (!isPressDown) {
        // TakePress is tested first, so a press made with no darts left is used up instead of
        // lingering.
        if (!pad->TakePress() || dartNum_ <= 0) return;
        if (aim) {
            aim->SetActive(true);
            aim->rect().anchoredPosition = {0, 0, aim->rect().anchoredPosition.z};
        }
        tempPos = {0, 0};
        // The aim starts at the centre and follows the finger's movement, not its place: a press
        // at (300, 200) dragged to (340, 190) puts the aim at (40, -10), if the border allows.
        lastPos = pad->position();
        SetDartNum(dartNum_ - 1);
        isPressDown = true;
    }
    engine::Vec2 p = pad->position();
    tempPos += p - lastPos;
    // The clamped value is stored, so overshoot is forgotten: with a border of 200, dragging 250
    // right and then 50 back leaves the aim at 150.
    tempPos = {std::clamp(tempPos.x, -border, border), std::clamp(tempPos.y, -border, border)};
    lastPos = p;
    if (aim) aim->rect().anchoredPosition = {tempPos.x, tempPos.y, aim->rect().anchoredPosition.z};
    // The tilt grows with the sideways offset: none at the centre, half of dartAngleBorder at half
    // the border, the full angle at the edge.
    if (engine::GameObject* d = CurrentDart()) d->rect().localRotation = -tempPos.x / border * dartAngleBorder;
    // Runs in the same frame as the press too, so a tap already released throws straight at the
    // centre.
    if (!pad->isDown()) Throw();
}

void DartMgr::Throw() {
    if (engine::GameObject* dart = CurrentDart()) {
        engine::Vec2 to = aim ? aim->rect().anchoredPosition.xy() : tempPos;
        engine::DOAnchorPos(dart->rect(), to, moveTime).SetEase(engine::Ease::OutSine);
        engine::DOScale(dart->rect(), 0.1f, moveTime).SetEase(engine::Ease::OutSine);
        // From here CurrentDart no longer returns this dart, so a new aim cannot tilt it in
        // flight.
        flying_.emplace_back(dart);
        // The window or the dart can go away during the flight, so the timer holds Refs and checks
        // both.
        engine::Ref<DartMgr> self(this);
        engine::Ref<engine::GameObject> ref(dart);
        Timer::DelayCallBack(moveTime, [self, ref] {
            if (DartMgr* m = self.get())
                if (engine::GameObject* d = ref.get()) m->DartHit(d);
        });
    }
    if (aim) aim->SetActive(false);
    isPressDown = false;
    // The count already dropped at pick-up: starting with 3, the first throw leaves 2 and makes a
    // new dart, while the third leaves 0 and makes none.
    if (dartNum_ > 0) CreateDart();
}

void DartMgr::DartHit(engine::GameObject* dart) {
    // The flight ends here even when its last tween step is still due this frame.
    engine::KillTweens(&dart->rect(), true);
    // Read after the tweens are completed, so this is the landing point and not a spot just short
    // of it.
    engine::Vec2 tip = dart->rect().WorldPosition();
    Ballon* hit = nullptr;
    if (engine::ContactWorld* world = engine::ContactWorld::Current())
        for (engine::Collider2D* c : world->OverlapPointAll(tip)) {
            Ballon* b = c->gameObject()->GetComponent<Ballon>();
            // Accepts only balloons of this disk that are not popping, and stops at the first, so
            // one dart scores at most one balloon.
            if (b && !b->IsPopping() && std::find(ballons.begin(), ballons.end(), b) != ballons.end()) {
                hit = b;
                break;
            }
        }
    if (hit) {
        // The size is also the points: a big balloon gives 1, the smallest 3.
        SetScore(score_ + hit->size);
        hit->Pop();
        engine::Ref<DartMgr> self(this);
        engine::Ref<Ballon> ref(hit);
        Timer::DelayCallBack(kPopTime, [self, ref] {
            Ballon* b = ref.get();
            DartMgr* m = self.get();
            if (!b || !m) return;
            b->gameObject()->SetActive(false);
            // Popping balloons are still active, so with two popping at once the first timer finds
            // the second and the refill waits for it.
            if (!m->HasBallon()) m->LoadBallon();
        });
    }
    std::erase_if(dartList, [dart](const auto& r) { return !r || r.get() == dart; });
    // The dart must leave both lists before it is recycled: the pool may hand the same object out
    // again, and a leftover entry here would make CurrentDart treat it as flying.
    std::erase_if(flying_, [dart](const auto& r) { return !r || r.get() == dart; });
    PoolManager::DestoryByRecycle(dart);
    // The game ends with the landing of the very last dart: not while another is still in the air or in hand
    // (the count runs out when the last one is picked up, so an earlier landing would strand it).
    if (dartNum_ > 0 || FlyingCount() > 0 || isPressDown || !isUpdate) return;
    isUpdate = false;
    isPressDown = false;
    if (aim) aim->SetActive(false);
    engine::Ref<DartMgr> self(this);
    Timer::DelayCallBack(kEndDelay, [self] {
        DartMgr* m = self.get();
        if (!m) return;
        // The ad is offered once: a round started with isRevive set goes straight to the result.
        if (m->hasRevive)
            m->OnResult();
        else if (PanelBallon* p = m->panel.get())
            p->OpenAdOffer(m->score());
    });
}

void DartMgr::ClearDarts() {
    // Darts in flight are still in dartList, so this loop recycles them too and flying_ just needs
    // emptying.
    for (auto& d : dartList)
        if (engine::GameObject* g = d.get()) {
            engine::KillTweens(&g->rect());
            PoolManager::DestoryByRecycle(g);
        }
    dartList.clear();
    flying_.clear();
}

void DartMgr::OnDisable() {
    // If the press stayed set, the first Update after re-enabling would find the pointer up and
    // throw the dart.
    isPressDown = false;
    if (MiniGameTouch* t = touch.get()) t->Clear();
}

void DartMgr::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    using engine::uijson::Get;
    Get(f, "diskRotateSpeed", diskRotateSpeed);
    Get(f, "border", border);
    Get(f, "dartAngleBorder", dartAngleBorder);
    Get(f, "moveTime", moveTime);
    if (f.contains("dartInitPos")) dartInitPos = engine::uijson::ReadVec2(f["dartInitPos"], dartInitPos);
    auto link = [&](const char* key, auto set) {
        if (auto it = f.find(key); it != f.end() && it->is_string()) ctx.Link(it->get<std::string>(), set);
    };
    link("aim", [this](engine::GameObject* g) { aim = g; });
    link("disk", [this](engine::GameObject* g) { disk = g; });
    // The setters accept a null object and then leave the Ref empty, which the code using it
    // checks for.
    link("scoreText", [this](engine::GameObject* g) { scoreText = g ? g->GetComponent<engine::Text>() : nullptr; });
    link("dartNumText",
         [this](engine::GameObject* g) { dartNumText = g ? g->GetComponent<engine::Text>() : nullptr; });
    link("touch", [this](engine::GameObject* g) { touch = g ? g->GetComponent<MiniGameTouch>() : nullptr; });
    link("panel", [this](engine::GameObject* g) { panel = g ? g->GetComponent<PanelBallon>() : nullptr; });
    if (auto it = f.find("ballons"); it != f.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            // Clearing first makes the list replace the old one. Entries without a Ballon are
            // skipped, so indexes may differ from the template's.
            ballons.clear();
            for (engine::GameObject* g : list)
                if (Ballon* b = g ? g->GetComponent<Ballon>() : nullptr) ballons.emplace_back(b);
        });
}

}  // namespace game
