// The street room and its passers-by.
#include "game/sim/rooms/OutDoor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/DataManager.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/DGuest.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/rooms/House.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/ui/PoolManager.h"

namespace game {

// Runs the street room: its ornaments, the entrances and the passers-by. Read links the scene
// objects, Start wires the buttons and primes the spawn clock, and OnOpen styles the entrances for
// the current level. Update adds up frame time and calls SpawnPasserBy, which takes an object from
// the pool, puts it at one end of a lane and lets its Mover carry it to the other, where it is
// handed back. spawnPos and endPos are parallel lists: the same index in both is one lane.
LK_REGISTER_COMPONENT(OutDoor);

void ShowRoomTip(const std::string& key);

void OutDoor::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    BaseRoom::Read(f, ctx);
    LinkOne(f, "door", ctx, door);
    LinkMany(f, "windows", ctx, windows);
    LinkOne(f, "wall", ctx, wall);
    LinkOne(f, "signBoard", ctx, signBoard);
    LinkOne(f, "table1", ctx, table1);
    LinkOne(f, "table2", ctx, table2);
    auto image = [&](const char* name, engine::Ref<engine::Image>& out) {
        if (auto it = f.find(name); it != f.end() && it->is_string())
            ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g ? g->GetComponent<engine::Image>() : nullptr; });
    };
    image("ballon", ballon);
    image("maze", maze);
    auto points = [&](const char* name, std::vector<engine::Ref<PathPoint>>& out) {
        if (auto it = f.find(name); it != f.end())
            ctx.LinkList(*it, [&out](std::vector<engine::GameObject*> list) {
                out.clear();
                // An object that is missing or has no PathPoint keeps its place as a null entry,
                // so the indices of spawnPos and endPos still match.
                for (auto* g : list) out.emplace_back(g ? g->GetComponent<PathPoint>() : nullptr);
            });
    };
    points("spawnPos", spawnPos);
    points("endPos", endPos);
    if (auto it = f.find("parent"); it != f.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { parent = g; });
    spwanTime = f.value("spwanTime", spwanTime);
}

void OutDoor::Start() {
    // The clock starts full, so the first Update already spawns a passer-by instead of waiting
    // spwanTime seconds.
    spwanTimer = spwanTime;
    WireButton("EnterHouse", [this] { EnterHouse(); });
    WireButton("Btn_Ballon", [this] { Btn_Ballon(); });
    WireButton("Btn_Maze", [this] { Btn_Maze(); });
}

void OutDoor::EnterHouse() {
    if (RoomMgr* m = RoomMgr::Inst()) m->OpenRoom(Room::HouseIn);
}

void OutDoor::Btn_Ballon() {
    // The same level limit stands in Btn_Maze and StyleEntrances; change all three together, or an
    // entrance will look open while it only shows the tip.
    if (SimHooks::Get().Level() < 2) return ShowRoomTip("dpdjts");
    if (auto& h = SimHooks::Get(); h.openBallon) h.openBallon();
}

void OutDoor::Btn_Maze() {
    if (SimHooks::Get().Level() < 2) return ShowRoomTip("dpdjts");
    if (auto& h = SimHooks::Get(); h.openMaze) h.openMaze();
}

void OutDoor::StyleEntrances() {
    const bool open = SimHooks::Get().Level() >= 2;
    for (engine::Image* img : {ballon.get(), maze.get()}) {
        if (!img) continue;
        // A closed entrance is drawn at half alpha with its animator off, but its button still
        // answers with the tip.
        img->color = open ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.5f};
        if (auto* a = img->gameObject()->GetComponent<engine::Animator>()) a->setEnabled(open);
    }
}

void OutDoor::OnOpen(float time) {
    BaseRoom::OnOpen(time);
    StyleEntrances();
}

void OutDoor::OnTipUpdate() { WriteBubbles(Room::OutDoor, HasMoyu()); }

// Maps a slot type to the pieces that show it. Type 1 can give several windows, pieces that were
// not linked are left out, and an unknown type gives an empty list.
std::vector<Ornament*> OutDoor::OrnamentsFor(int type) {
    std::vector<Ornament*> out;
    auto add = [&out](const engine::Ref<Ornament>& o) {
        if (o) out.push_back(o.get());
    };
    switch (type) {
        case 0: add(door); break;
        case 1:
            for (auto& w : windows) add(w);
            break;
        case 2: add(wall); break;
        case 3: add(signBoard); break;
        case 4: add(table1); break;
        case 5: add(table2); break;
        default: break;
    }
    return out;
}

int OutDoor::PassersBy() const {
    if (!parent) return 0;
    int n = 0;
    // Children already being destroyed are skipped, as are those without a Mover, which are not
    // walkers.
    for (auto& ch : parent->children())
        if (!ch->IsDestroying() && ch->GetComponent<Mover>()) ++n;
    return n;
}

void OutDoor::Update() {
    spwanTimer += engine::Time::deltaTime();
    if (spwanTimer < spwanTime) return;
    // Any overshoot is dropped, so even a very long frame spawns one passer-by, not a burst.
    spwanTimer = 0;
    SpawnPasserBy();
}

void OutDoor::SpawnPasserBy() {
    // Without a parent or with lists of different lengths there are no complete lanes to pick
    // from.
    if (!parent || spawnPos.empty() || spawnPos.size() != endPos.size()) return;
    DGuest* model = DataManager::HasModle("DGuest") ? DataManager::GetModle<DGuest>() : nullptr;
    if (!model || model->data.empty()) return;
    GuestData kind = model->GetRandomGuset(1).front();
    int a = engine::Random::Global().Range(0, static_cast<int>(spawnPos.size()));
    float r = engine::Random::Global().Value();
    // One draw decides the direction, so both ends must test the same r: 0.3 walks from spawnPos
    // to endPos, 0.7 walks the same lane backwards.
    PathPoint* from = r < 0.5f ? spawnPos[a].get() : endPos[a].get();
    PathPoint* to = r < 0.5f ? endPos[a].get() : spawnPos[a].get();
    if (!from || !to) return;
    engine::GameObject* go = PoolManager::CreateSceneObject(kind.res, parent.get(), true);
    if (!go) return;
    go->rect().SetWorldPosition(from->rect().WorldPosition());
    // The depth follows the number of children under parent: with four of them z is -4.
    go->rect().anchoredPosition.z = -static_cast<float>(parent->childCount());
    // An object from the pool may still carry the Mover of an earlier walk; one is added only when
    // it is missing.
    Mover* mv = go->GetComponent<Mover>();
    if (!mv) mv = go->AddComponent<Mover>();
    mv->isOut = true;
    if (auto* anim = go->GetComponent<engine::Animator>()) anim->SetBool("walk", true);
    if (auto* c = go->GetComponent<engine::Canvas>()) {
        c->overrideSorting = true;
        // The street's layer from the first step: walking right, the mover only sets the order from the
        // second node on, and the template's own order would draw the walker over the windows.
        c->sortingOrder = from->sort;
    }
    // The arrival callback holds a Ref and tests it, because the walker may be gone before the
    // walk ends.
    engine::Ref<engine::GameObject> ref(go);
    mv->MoveToPoint(to, [ref] {
        if (ref) PoolManager::Destory(ref.get());
    });
}

}  // namespace game
