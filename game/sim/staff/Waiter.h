// A waiter: cleans tables first, then brings food that is ready, then takes orders.
#pragma once
#include "game/sim/staff/BaseStaff.h"

namespace game {

class Table;

class Waiter : public BaseStaff {
public:
    enum WorkType { TakeOrder = 0, BringFood = 1, CleanTable = 2 };

    void OnWork() override;
    void Work(int workType, Table* table);

private:
    void GoToTable(int workType, Table* table);
};

}  // namespace game
