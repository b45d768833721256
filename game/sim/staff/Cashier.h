// The cashier: settles the first table whose bill is waiting.
#pragma once
#include "game/sim/staff/BaseStaff.h"

namespace game {

class Table;

class Cashier : public BaseStaff {
public:
    void OnWork() override;
    void Work(Table* table);
};

}  // namespace game
