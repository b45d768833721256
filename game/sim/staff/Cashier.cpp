// The cashier's walk to a waiting bill and the settlement.
#include "game/sim/staff/Cashier.h"

#include "engine/core/ComponentRegistry.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/tables/Table.h"

namespace game {

// Settles waiting bills in a loop: OnWork picks a table, Work walks there and runs the timed
// settlement, and its end calls OnWork again until no bill is left and the cashier goes home.
LK_REGISTER_COMPONENT(Cashier);

void Cashier::OnWork() {
    if (state == State::Moyu) return;
    // Checked before the tables, so a due bout goes ahead of waiting bills.
    if (IsMoyu()) {
        BackInit(State::Moyu);
        return;
    }
    if (OrderMgr* orders = OrderMgr::Inst())
        if (Table* t = orders->GetLongestWaiting(Table::State::Account)) return Work(t);
    if (state != State::Idle) BackInit(State::Idle);
}

void Cashier::Work(Table* table) {
    // Leaves Account before the walk starts, so another search for waiting bills does not return
    // this table.
    table->SetState(Table::State::Waiter);
    SetState(State::Walk);
    engine::Ref<Cashier> self(this);
    engine::Ref<Table> t(table);
    auto arrive = [self, t] {
        if (!self || !t) return;
        if (self->mover) self->mover->SetFace(t->FaceLeft());
        self->SetState(
            State::Working, "work",
            [self, t] {
                if (t) t->Account(false);
                if (self) self->OnWork();
            },
            self->WorkRate());
    };
    if (!mover) return arrive();
    mover->MoveToServicePoint(table, arrive);
}

}  // namespace game
