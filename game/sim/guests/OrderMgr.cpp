// Arrivals, table and bench queries, calling queued groups in, the full sign and the bonus sum.
#include "game/sim/guests/OrderMgr.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "game/core/ScriptMain.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/GuestGroup.h"
#include "game/sim/paths/PathOutMgr.h"
#include "game/ui/PoolManager.h"

namespace game {

// Brings guest groups into the game on a timer and keeps the list of those present, from which
// queued groups are called in. SpawnGuest and InitGuest both go through CreateGroup, then OnInit,
// and only then enter the group in curGuest; UnSpawnGuest takes it out again and destroys its
// object. The table and bench queries scan the lists linked in Read and skip empty links and
// places not yet unlocked. Awake publishes the instance that Inst() hands out.
LK_REGISTER_COMPONENT(OrderMgr);

void OrderMgr::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    // The callback keeps `out` by reference, so pass members here, not locals.
    auto link = [&](const char* name, engine::Ref<engine::GameObject>& out) {
        if (auto it = fields.find(name); it != fields.end() && it->is_string())
            ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g; });
    };
    link("guestParent", guestParent);
    link("outGuestParent", outGuestParent);
    link("fullTip", fullTip);
    if (auto it = fields.find("tables"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            tables.clear();
            // An entry without a Table becomes an empty Ref instead of being dropped, so positions
            // still match the authored list; the queries therefore test each Ref before use.
            for (auto* g : list) tables.emplace_back(g ? g->GetComponent<Table>() : nullptr);
        });
    if (auto it = fields.find("waitTables"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            waitTables.clear();
            for (auto* g : list) waitTables.emplace_back(g ? g->GetComponent<TableWait>() : nullptr);
        });
    guestInterval = fields.value("guestInterval", guestInterval);
}

void OrderMgr::Awake() { s_inst.Reset(this); }

void OrderMgr::OnDestroy() {
    // Clears the pointer only if it is still this one, so a manager replaced by a later Awake does
    // not wipe out its successor.
    if (s_inst.get() == this) s_inst.Reset();
}

void OrderMgr::Update() {
    // The timer stands still while updates are off, so no arrivals pile up for the moment they
    // resume.
    if (!ScriptMain::isUpdate) return;
    guestTimer += engine::Time::deltaTime();
    if (guestTimer >= guestInterval) {
        SpawnGuest(false);
        // Worked out anew after each arrival, so a changed bonus counts from the next wait: 0.2
        // gives (1 - 0.2) * 10 = 8 seconds, no bonus gives 10. The authored interval covers just
        // the first wait.
        guestInterval = (1 - GetFuncData(DecorationFunc::UpGuestSpeed)) * 10;
        guestTimer = 0;
    }
}

GuestGroup* OrderMgr::CreateGroup(engine::GameObject* layer, const engine::RectTransform* at) {
    engine::GameObject* go = PoolManager::CreateSceneObject("GuestGroup", layer, true);
    if (!go) return nullptr;
    GuestGroup* g = go->GetComponent<GuestGroup>();
    if (!g) g = go->AddComponent<GuestGroup>();
    // Without a spot the group stays where the pool put it.
    if (at) go->rect().SetWorldPosition(at->WorldPosition());
    return g;
}

GuestGroup* OrderMgr::SpawnGuest(bool isGuide) {
    GuestGroup* g = nullptr;
    if (!isGuide) {
        int a = engine::Random::Global().Range(0, 3);
        PathOutMgr* out = PathOutMgr::Inst();
        const engine::RectTransform* at =
            out && a < static_cast<int>(out->spwanPoint.size()) && out->spwanPoint[a] ? &out->spwanPoint[a]->rect() : nullptr;
        g = CreateGroup(outGuestParent.get(), at);
        if (g) g->OnInit(false);
    } else {
        // A guide group becomes a sibling of guestParent, not its child, but starts at its
        // position.
        g = CreateGroup(guestParent ? guestParent->parent() : nullptr, guestParent ? &guestParent->rect() : nullptr);
        if (g) g->OnInit(true);
    }
    if (g) curGuest.emplace_back(g);
    return g;
}

void OrderMgr::InitGuest(int num) {
    PathOutMgr* out = PathOutMgr::Inst();
    for (int i = 0; i < num; ++i) {
        const engine::RectTransform* at =
            out && i < static_cast<int>(out->initPoint.size()) && out->initPoint[i] ? &out->initPoint[i]->rect() : nullptr;
        GuestGroup* g = CreateGroup(outGuestParent.get(), at);
        if (!g) continue;
        g->OnInit(false);
        curGuest.emplace_back(g);
    }
}

void OrderMgr::UnSpawnGuest(GuestGroup* group) {
    // Also sweeps out references whose group is already gone. The list is cleaned before the
    // object is destroyed.
    std::erase_if(curGuest, [group](const engine::Ref<GuestGroup>& r) { return !r || r.get() == group; });
    if (group) PoolManager::Destory(group->gameObject());
}

std::vector<GuestGroup*> OrderMgr::Groups() const {
    std::vector<GuestGroup*> out;
    for (auto& r : curGuest)
        if (GuestGroup* g = r.get(); g && !g->gameObject()->IsDestroying()) out.push_back(g);
    return out;
}

Table* OrderMgr::GetTable(Table::State s) const {
    for (auto& t : tables)
        if (t && t->IsUnlock() && t->state == s) return t.get();
    return nullptr;
}

Table* OrderMgr::GetLongestWaiting(Table::State s) const {
    Table* best = nullptr;
    // The smaller stateSince has waited longer, and the strict comparison keeps the earlier table
    // on a tie: with 12, 8, 8 the second wins.
    for (auto& t : tables)
        if (t && t->IsUnlock() && t->state == s && (!best || t->stateSince < best->stateSince)) best = t.get();
    return best;
}

TableWait* OrderMgr::GetWaitTable(TableWait::State s) const {
    for (auto& t : waitTables)
        if (t && t->IsUnlock() && t->state == s) return t.get();
    return nullptr;
}

void OrderMgr::UpdateFullTip() {
    if (engine::GameObject* tip = fullTip.get()) tip->SetActive(GetWaitTable(TableWait::State::Empty) == nullptr);
}

void OrderMgr::OnEmpty() {
    // curGuest is in order of arrival, so the earliest waiting group goes first, one per call. The
    // freed table must already be in state Empty, since GetTable searches by state.
    for (GuestGroup* g : Groups())
        if (g->state == Guest::State::Wait) {
            g->WaitToTable(GetTable(Table::State::Empty));
            return;
        }
}

float OrderMgr::GetGoServicePos() const {
    std::vector<float> xs;
    for (auto& t : tables)
        if (t && t->IsUnlock() && t->state != Table::State::Empty) xs.push_back(t->rect().anchoredPosition.x);
    if (xs.empty()) return -900;
    // The sign is turned: an occupied table at x = 350 gives -350. With no table occupied the
    // answer is the fixed -900 above.
    return -xs[engine::Random::Global().Range(0, static_cast<int>(xs.size()))];
}

void OrderMgr::SetGuestSpeed(float speed) {
    // Groups present now, including members they have still to send out; later arrivals walk at their own pace.
    for (GuestGroup* g : Groups()) g->SetSpeed(speed);
}

float OrderMgr::GetFuncData(DecorationFunc func) { return SimHooks::Get().CountFunc(func); }

}  // namespace game
