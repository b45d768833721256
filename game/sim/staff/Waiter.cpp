// The waiter's choice of table and the three kinds of table work.
#include "game/sim/staff/Waiter.h"

#include "engine/core/ComponentRegistry.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/sim/tables/Table.h"

namespace game {

// Carries a waiter from job to job. OnWork picks a table, Work claims it, and GoToTable walks
// there and works. The closing callback moves the table on and calls OnWork again, so jobs chain
// until no table waits.
LK_REGISTER_COMPONENT(Waiter);

void Waiter::OnWork() {
    if (state == State::Moyu) return;
    if (IsMoyu()) {
        BackInit(State::Moyu);
        return;
    }
    OrderMgr* orders = OrderMgr::Inst();
    if (orders) {
        if (Table* t = orders->GetLongestWaiting(Table::State::Clean)) return Work(CleanTable, t);
        if (Table* t = orders->GetLongestWaiting(Table::State::MealFood)) return Work(BringFood, t);
        if (Table* t = orders->GetLongestWaiting(Table::State::Order)) return Work(TakeOrder, t);
    }
    // Reached straight after a job too, while the state is still Working; a waiter already Idle is
    // left alone.
    if (state != State::Idle) BackInit(State::Idle);
}

void Waiter::Work(int workType, Table* table) {
    // Claims the table: the Waiter state matches none of the searches in OnWork, so no second
    // waiter is sent, and it hides the table's bubble.
    table->SetState(Table::State::Waiter);
    SetState(State::Walk);
    if (workType != BringFood) return GoToTable(workType, table);
    engine::Ref<Waiter> self(this);
    engine::Ref<Table> t(table);
    PathHouseMgr* hall = PathHouseMgr::Inst();
    auto fetched = [self, t] {
        if (!self || !t) return;
        self->SetState(State::Work, "work1");
        self->GoToTable(BringFood, t.get());
    };
    // With no mover or no pick-up point the food counts as fetched at once.
    if (!mover || !hall || !hall->takePoint) return fetched();
    mover->MoveToPoint(hall->takePoint.get(), fetched);
}

void Waiter::GoToTable(int workType, Table* table) {
    engine::Ref<Waiter> self(this);
    engine::Ref<Table> t(table);
    auto arrive = [self, t, workType] {
        if (!self || !t) return;
        if (self->mover) self->mover->SetFace(t->FaceLeft());
        // The table moves on even if the waiter has gone by now; only the search for the next job
        // needs him.
        auto done = [self, t, workType] {
            if (!t) return;
            if (workType == TakeOrder) t->Order();
            else if (workType == BringFood) t->MealFood();
            else t->Btn_Clean();
            if (self) self->OnWork();
        };
        self->SetState(State::Working, workType == CleanTable ? "work2" : "", done, self->WorkRate());
    };
    if (!mover) return arrive();
    mover->MoveToServicePoint(table, arrive);
}

}  // namespace game
