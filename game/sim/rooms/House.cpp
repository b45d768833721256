// The hall, the kitchen and the backyard rooms.
#include "game/sim/rooms/House.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/routines/RoutineWaits.h"
#include "game/data/LanguageManager.h"
#include "game/sim/SimHooks.h"
#include "game/sim/farm/BackyardFarm.h"
#include "game/ui/feedback/Tips.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/sim/rooms/TapTargets.h"

namespace game {

// Gives the hall, the kitchen and the backyard their ornaments, exits and attention bubbles. Read
// links the authored names to fields, Start ties buttons to handlers, and the handlers ask RoomMgr
// to open the neighbouring room. The rooms form a chain: street, hall, kitchen, backyard. When a
// room's tips update, it passes its own HasMoyu result to WriteBubbles, which shows or hides
// bubbles in the other rooms, not in the room itself. Farm, chef and level are reached through
// SimHooks, whose callbacks are tested before use because they may be unset.
LK_REGISTER_COMPONENT(House);
LK_REGISTER_COMPONENT(Kitchen);
LK_REGISTER_COMPONENT(Backyard);

namespace {
void Add(std::vector<Ornament*>& out, const engine::Ref<Ornament>& o) {
    // Unlinked ornaments are skipped, so the lists from OrnamentsFor hold no null pointers.
    if (o) out.push_back(o.get());
}
void AddAll(std::vector<Ornament*>& out, const std::vector<engine::Ref<Ornament>>& list) {
    for (auto& o : list) Add(out, o);
}
}  // namespace

void ShowRoomTip(const std::string& key) {
    std::string text = LanguageManager::GetLanguage(key);
    auto& h = SimHooks::Get();
    // A hook, when set, replaces the Tips panel; with neither present the call does nothing.
    if (h.showTip) h.showTip(text);
    else if (Tips* t = Tips::Inst()) t->ShowTips(text);
}

// Shows or hides, in the three other rooms, the bubble that tells of `changed`. The index follows
// the exit leading there: in the hall 1 is the street side and 0 the kitchen side, which also
// stands for the backyard beyond it; in the kitchen 0 is the hall side and 1 the backyard. The
// street and the backyard, at the ends of the chain, use only bubble 0.
void WriteBubbles(Room changed, bool v) {
    RoomMgr* m = RoomMgr::Inst();
    if (!m) return;
    auto set = [m, v](Room r, int i) {
        // A room that GetRoom does not find is passed over, and the others are still updated.
        if (BaseRoom* room = m->GetRoom(r)) room->ShowPopo(i, v);
    };
    switch (changed) {
        case Room::OutDoor: set(Room::HouseIn, 1), set(Room::kitchen, 0), set(Room::Backyard, 0); break;
        case Room::HouseIn: set(Room::kitchen, 0), set(Room::OutDoor, 0), set(Room::Backyard, 0); break;
        case Room::kitchen: set(Room::HouseIn, 0), set(Room::OutDoor, 0), set(Room::Backyard, 0); break;
        case Room::Backyard: set(Room::kitchen, 1), set(Room::HouseIn, 0), set(Room::OutDoor, 0); break;
        default: break;
    }
}

// --- hall ---

void House::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    // A new ornament needs both a link here and a slot in OrnamentsFor; with the link alone no
    // slot number would return it.
    BaseRoom::Read(f, ctx);
    LinkOne(f, "wall", ctx, wall);
    LinkOne(f, "floor", ctx, floor);
    LinkMany(f, "window", ctx, window);
    LinkOne(f, "barCounter", ctx, barCounter);
    LinkOne(f, "takeMeal", ctx, takeMeal);
    LinkMany(f, "tableCommons", ctx, tableCommons);
    LinkOne(f, "doorMat", ctx, doorMat);
    LinkOne(f, "slogan1", ctx, slogan1);
    LinkOne(f, "slogan2", ctx, slogan2);
    LinkOne(f, "poster1", ctx, poster1);
    LinkOne(f, "poster2", ctx, poster2);
    LinkOne(f, "banner", ctx, banner);
    LinkOne(f, "winCabinet", ctx, winCabinet);
    LinkMany(f, "fans", ctx, fans);
    LinkMany(f, "tableIntervals", ctx, tableIntervals);
    LinkMany(f, "pingfeng", ctx, pingfeng);
    LinkOne(f, "kitchenDoorMat", ctx, kitchenDoorMat);
}

void House::Start() {
    WireButton("EnterOutDoor", [this] { EnterOutDoor(); });
    WireButton("Enterkitchen", [this] { Enterkitchen(); });
}

void House::EnterOutDoor() {
    if (RoomMgr* m = RoomMgr::Inst()) m->OpenRoom(Room::OutDoor);
}

void House::Enterkitchen() {
    if (RoomMgr* m = RoomMgr::Inst()) m->OpenRoom(Room::kitchen);
}

// Maps a decoration slot to the ornaments that show it. One slot may cover several ornaments, and
// an unknown number or an unlinked ornament gives an empty list.
std::vector<Ornament*> House::OrnamentsFor(int type) {
    std::vector<Ornament*> out;
    switch (type) {
        case 0: Add(out, wall); break;
        case 1: Add(out, floor); break;
        case 2: AddAll(out, window); break;
        case 3: Add(out, barCounter); break;
        case 4: Add(out, takeMeal); break;
        // Both mats share one slot, so they change together.
        case 11: Add(out, doorMat), Add(out, kitchenDoorMat); break;
        case 12: Add(out, slogan1); break;
        case 13: Add(out, slogan2); break;
        case 14: Add(out, poster1); break;
        case 15: Add(out, poster2); break;
        case 16: Add(out, banner); break;
        case 17: Add(out, winCabinet); break;
        case 18: AddAll(out, fans); break;
        case 27: AddAll(out, pingfeng); break;
        default:
            // Slots 5 to 10 are entries 0 to 5 of tableCommons, so 7 picks entry 2; slots 19 to 26
            // are entries 0 to 7 of tableIntervals, so 22 picks entry 3. The size checks let a
            // room link fewer than the full set.
            if (type >= 5 && type <= 10 && type - 5 < static_cast<int>(tableCommons.size())) Add(out, tableCommons[type - 5]);
            if (type >= 19 && type <= 26 && type - 19 < static_cast<int>(tableIntervals.size())) Add(out, tableIntervals[type - 19]);
            break;
    }
    return out;
}

void House::OnTipUpdate() { WriteBubbles(Room::HouseIn, HasMoyu()); }

// --- kitchen ---

void Kitchen::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    BaseRoom::Read(f, ctx);
    LinkOne(f, "floor", ctx, floor);
    LinkOne(f, "wall", ctx, wall);
    LinkOne(f, "cookTable", ctx, cookTable);
    LinkOne(f, "cuttingTable", ctx, cuttingTable);
    LinkOne(f, "dishWasher", ctx, dishWasher);
    LinkOne(f, "cookBench", ctx, cookBench);
    LinkOne(f, "freezer", ctx, freezer);
    if (auto it = f.find("chef"); it != f.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { chef = g; });
}

void Kitchen::Start() {
    TapTargets::Mark(chef.get(), TapTargets::kBubble);
    WireButton("EnterHouse", [this] { EnterHouse(); });
    WireButton("EnterBackYard", [this] { EnterBackYard(); });
}

void Kitchen::EnterHouse() {
    if (RoomMgr* m = RoomMgr::Inst()) m->OpenRoom(Room::HouseIn);
}

void Kitchen::EnterBackYard() {
    // At level 0 the player gets a tip and stays in the kitchen; from level 1 the way is open.
    if (SimHooks::Get().Level() <= 0) {
        ShowRoomTip("dpdjts1");
        return;
    }
    if (RoomMgr* m = RoomMgr::Inst()) m->OpenRoom(Room::Backyard);
}

void Kitchen::OnInit() {
    BaseRoom::OnInit();
    // Runs as a routine because the hook may not be set, or may not accept the chef, at the time
    // the room is set up.
    StartRoutine(HandChefToHome());
}

engine::Routine Kitchen::HandChefToHome() {
    for (;;) {
        auto& h = SimHooks::Get();
        // Tries once a frame until addChef returns true, then ends. The first try comes before any
        // wait.
        if (h.addChef && h.addChef(chef.get())) co_return;
        co_await engine::NextFrame();
    }
}

// An active chef object counts as a reason for attention, on top of what the base room checks.
bool Kitchen::HasMoyu() { return BaseRoom::HasMoyu() || (chef && chef->activeSelf()); }

void Kitchen::OnTipUpdate() { WriteBubbles(Room::kitchen, HasMoyu()); }

// The numbers are the kitchen's own: 0 is the floor and 1 the wall here, the reverse of the hall.
// Look slots up through the room concerned.
std::vector<Ornament*> Kitchen::OrnamentsFor(int type) {
    std::vector<Ornament*> out;
    switch (type) {
        case 0: Add(out, floor); break;
        case 1: Add(out, wall); break;
        case 2: Add(out, cookBench); break;
        case 3: Add(out, cuttingTable); break;
        case 4: Add(out, dishWasher); break;
        case 5: Add(out, cookTable); break;
        case 6: Add(out, freezer); break;
        default: break;
    }
    return out;
}

// --- backyard ---

void Backyard::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    BaseRoom::Read(f, ctx);
    if (auto it = f.find("lands"); it != f.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            // Emptied first, so linking again does not double the list. Null entries are kept, so
            // each land keeps its authored index.
            lands.clear();
            for (auto* g : list) lands.emplace_back(g);
        });
    auto link = [&](const char* name, engine::Ref<engine::GameObject>& out) {
        if (auto it = f.find(name); it != f.end() && it->is_string())
            ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g; });
    };
    link("seedPanel", seedPanel);
    link("saleMan", saleMan);
    link("thief", thief);
}

void Backyard::Start() { WireButton("Btn_Kitchen", [this] { Btn_Kitchen(); }); }

void Backyard::Btn_Kitchen() {
    if (RoomMgr* m = RoomMgr::Inst()) m->OpenRoom(Room::kitchen);
}

void Backyard::OnInit() {
    BaseRoom::OnInit();
    // The farm component sits on the room's own object; without one only the base set-up runs.
    if (auto* farm = gameObject()->GetComponent<BackyardFarm>()) farm->OnInit();
}

void Backyard::OnOpen(float time) {
    BaseRoom::OnOpen(time);
    // Called after the base class has done its part of the opening, and on each opening, unlike
    // OnInit's work.
    if (auto& h = SimHooks::Get(); h.onBackyardOpen) h.onBackyardOpen();
}

// Unlike the kitchen, this does not consult the base check: the hook alone decides, and without it
// the backyard never asks for attention.
bool Backyard::HasMoyu() {
    auto& h = SimHooks::Get();
    return h.backyardNeedsPlayer && h.backyardNeedsPlayer();
}

void Backyard::OnTipUpdate() { WriteBubbles(Room::Backyard, HasMoyu()); }

}  // namespace game
