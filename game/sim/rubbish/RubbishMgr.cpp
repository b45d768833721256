// Rubbish spawning and the lookups of the cleaners, the bills and the inspector.
#include "game/sim/rubbish/RubbishMgr.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "game/core/ScriptMain.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/ui/UIManager.h"

namespace game {

// Spawns rubbish on a clock and answers which spots hold a piece. Awake registers the instance,
// gathers the spots and hides them; Update then advances the clock while ScriptMain::isUpdate is
// set. Until isGuidePass is set, spawning is limited to the guide spot and also requests the
// tutorial; afterwards a random inactive spot is used. The random choices combine Spots, which
// filters by a predicate, with PickOne.
LK_REGISTER_COMPONENT(RubbishMgr);

namespace {
template <class Pred>
std::vector<Rubbish*> Spots(const std::vector<engine::Ref<Rubbish>>& all, Pred pred) {
    std::vector<Rubbish*> out;
    for (const auto& r : all)
        if (r && pred(*r)) out.push_back(r.get());
    return out;
}

Rubbish* PickOne(const std::vector<Rubbish*>& from) {
    // An empty list has no valid index to draw, so callers get null and must test for it.
    if (from.empty()) return nullptr;
    return from[engine::Random::Global().Range(0, static_cast<int>(from.size()))];
}
}  // namespace

void RubbishMgr::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("rubbish"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            rubbish.clear();
            // Null entries keep their place, because kGuideSpot and LyingSpots work with positions
            // in this list.
            for (auto* g : list) rubbish.emplace_back(g ? g->GetComponent<Rubbish>() : nullptr);
        });
}

void RubbishMgr::Awake() {
    s_inst.Reset(this);
    // Searching the children is the fallback for a template that lists no spots.
    if (rubbish.empty())
        for (Rubbish* r : gameObject()->GetComponentsInChildren<Rubbish>(true)) rubbish.emplace_back(r);
    for (auto& r : rubbish)
        if (r) r->Hide();
}

void RubbishMgr::OnDestroy() {
    if (s_inst.get() == this) s_inst.Reset();
}

void RubbishMgr::Update() {
    if (!ScriptMain::isUpdate) return;
    spawnTimer += engine::Time::deltaTime();
    if (spawnTimer >= spawnTime) {
        SpawnRubbish();
        spawnTimer = 0;
        if (!isGuidePass) isShowGuide = true;
    }
    // The request stays pending until no guide is running and exactly one UI is shown. It is
    // cleared before the start, so one request starts the tutorial once.
    if (isShowGuide && !GuideRunning() && UIManager::ShowUICount() == 1) {
        isShowGuide = false;
        if (auto& start = StaffHooks::Get().startGuide) start(kGuideId);
    }
}

void RubbishMgr::SpawnRubbish() {
    if (!isGuidePass) {
        // Index 5 needs a list of at least six spots; with fewer, nothing is spawned before the
        // tutorial is passed.
        if (kGuideSpot < static_cast<int>(rubbish.size()) && rubbish[kGuideSpot] && !rubbish[kGuideSpot]->isShow)
            rubbish[kGuideSpot]->OnShow();
        return;
    }
    // A spot being swept still shows its piece until the sweep ends: it is not free yet.
    if (Rubbish* r = PickOne(Spots(rubbish, [](Rubbish& s) { return !s.gameObject()->activeSelf(); }))) r->OnShow();
}

Rubbish* RubbishMgr::GetRubbish() {
    if (!isGuidePass) return nullptr;
    return PickOne(Spots(rubbish, [](Rubbish& s) { return s.isShow; }));
}

int RubbishMgr::RubbishCount() const {
    int n = 0;
    for (const auto& r : rubbish)
        if (r && r->isShow) ++n;
    return n;
}

Rubbish* RubbishMgr::GetCheckPoint() {
    if (Rubbish* r = PickOne(Spots(rubbish, [](Rubbish& s) { return s.isShow; }))) return r;
    // With no piece lying, any linked spot will do, so the result is null only when there are no
    // spots at all.
    return PickOne(Spots(rubbish, [](Rubbish&) { return true; }));
}

std::vector<int> RubbishMgr::LyingSpots() const {
    std::vector<int> out;
    // Gives positions in the full list, not in a filtered one: pieces at the first and fourth
    // spots give 0 and 3.
    for (size_t i = 0; i < rubbish.size(); ++i)
        if (rubbish[i] && rubbish[i]->isShow) out.push_back(static_cast<int>(i));
    return out;
}

}  // namespace game
