// The dining hall at its busiest, shared by the benches: all fourteen tables taken and 30 more guests walking
// the hall grid, every hall decoration at its last step, the camera on the tables.
#pragma once
#include <functional>
#include <memory>

#include "bench/ReturningGame.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/GuestGroup.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/ui/PoolManager.h"

namespace lkbench {

struct BusyHall : ReturningGame {
    std::function<float(game::DecorationFunc)> savedFunc = game::SimHooks::Get().countFunc;
    int seated = 0, walking = 0;

    BusyHall() {
        // Every decoration of the hall in use: all tables, and the hall as decorated as it gets.
        auto* parts = game::DataManager::GetModle<game::DecorationPart>();
        auto* decos = game::DataManager::GetModle<game::Decoration>();
        for (auto& slot : parts->Slots(game::Room::HouseIn)) {
            if (slot.Chain().empty()) continue;
            const std::string& id = slot.Chain().back();
            if (auto* d = decos->Find(id)) d->SetIsOwn(true);
            slot.SetDecoration(id);
            game::EconomyHooks::Get().ChangeFace(game::Room::HouseIn, slot.data.type, id);
        }
        // A group a second until every table is taken (nobody serves, so they stay).
        game::SimHooks::Get().countFunc = [](game::DecorationFunc f) {
            return f == game::DecorationFunc::UpGuestSpeed ? 0.9f : 0.0f;
        };
        game::OrderMgr* orders = game::OrderMgr::Inst();
        for (int i = 0; i < 60 * 120 && !AllTaken(orders); ++i) session->Step();
        game::SimHooks::Get().countFunc = [](game::DecorationFunc) { return 0.0f; };
        // Thirty more guests pacing the hall grid from node to node.
        engine::GameObject* layer = orders->guestParent->parent();
        game::PathHouseMgr* grid = game::PathHouseMgr::Inst();
        const char* kinds[] = {"guest_student", "guest_office", "guest_auntie", "guest_grandpa", "guest_gourmet", "guest_tourist"};
        for (int i = 0; i < 30; ++i) {
            engine::GameObject* g = game::PoolManager::CreateSceneObject(kinds[i % 6], layer, true);
            auto* mover = g->AddComponent<game::Mover>();
            mover->isOut = false;
            game::PathPoint* from = grid->pathPoint[(i * 7) % grid->pathPoint.size()].get();
            g->rect().SetWorldPosition(from->rect().WorldPosition());
            if (auto* a = g->GetComponent<engine::Animator>()) a->SetBool("walk", true);
            if (auto* cv = g->GetComponent<engine::Canvas>()) cv->overrideSorting = true;
            Pace(mover, grid, i);
        }
        game::RoomMgr::Inst()->SetCurRoomPos(-1620, 0);
        for (int i = 0; i < 60; ++i) session->Step();
        for (auto& t : orders->tables) seated += t->PeopleNum();
        walking = 30;
    }
    static bool AllTaken(game::OrderMgr* m) {
        for (auto& t : m->tables)
            if (t->state != game::Table::State::Order) return false;
        return true;
    }
    static void Pace(game::Mover* mover, game::PathHouseMgr* grid, int seed) {
        engine::Ref<game::Mover> ref(mover);
        game::PathPoint* to = grid->pathPoint[(seed * 13 + 5) % grid->pathPoint.size()].get();
        mover->MoveToPoint(to, [ref, grid, seed] {
            if (ref) Pace(ref.get(), grid, seed + 1);
        });
    }
    ~BusyHall() { game::SimHooks::Get().countFunc = savedFunc; }
};

}  // namespace lkbench
