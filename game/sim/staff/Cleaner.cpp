// The cleaner's claim on a piece of rubbish, the walk there and the sweep.
#include "game/sim/staff/Cleaner.h"

#include "engine/core/ComponentRegistry.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/rubbish/RubbishMgr.h"

namespace game {

// OnWork claims one piece of rubbish, walks to its path point, sweeps it and is called again by
// the finished task, until GetRubbish returns none and the cleaner goes back to Idle. IsMoyu is
// asked only between pieces, not during the walk or the sweep.
LK_REGISTER_COMPONENT(Cleaner);

void Cleaner::OnWork() {
    if (state == State::Moyu) return;
    if (IsMoyu()) {
        BackInit(State::Moyu);
        return;
    }
    if (RubbishMgr* mgr = RubbishMgr::Inst())
        if (Rubbish* piece = mgr->GetRubbish()) return Work(piece);
    if (state != State::Idle) BackInit(State::Idle);
}

void Cleaner::Work(Rubbish* piece) {
    SetState(State::Walk);
    piece->OnSelect();
    engine::Ref<Cleaner> self(this);
    engine::Ref<Rubbish> r(piece);
    auto arrive = [self, r] {
        if (!self) return;
        self->SetState(
            State::Working, "work",
            [self, r] {
                if (r) r->OnClean();
                if (self) self->OnWork();
            },
            self->WorkRate());
    };
    PathPoint* spot = piece->GetPathPoint();
    // Without a mover or a path point the walk is skipped and the sweep starts at once.
    if (!mover || !spot) return arrive();
    mover->MoveToPoint(spot, arrive);
}

}  // namespace game
