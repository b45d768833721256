// The cleaner: picks up the rubbish lying in the hall, one piece at a time.
#pragma once
#include "game/sim/staff/BaseStaff.h"

namespace game {

class Rubbish;

class Cleaner : public BaseStaff {
public:
    void OnWork() override;
    void Work(Rubbish* piece);
};

}  // namespace game
