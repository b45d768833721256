// Two tables freed in the same frame (two waiters finishing their cleaning together) call two different
// waiting groups in from the benches, one to each table.
#include <gtest/gtest.h>

#include "game/core/DataManager.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/sim/guests/GuestGroup.h"
#include "game/sim/tables/Table.h"
#include "tests/sim/staff/StaffGame.h"

using namespace game;

namespace {

class FreedTablesTest : public lktest::StaffGameTest {
protected:
    std::vector<std::string> Hired() const override { return {}; }
    static void Unlock(Room room, int type) {
        DecorationPartHindle* slot = DataManager::GetModle<DecorationPart>()->GetPart(room, type);
        ASSERT_NE(slot, nullptr);
        slot->SetDecoration(slot->Chain().front());
    }
};

TEST_F(FreedTablesTest, TwoTablesFreedInOneFrameCallTwoDifferentWaitingGroups) {
    Unlock(Room::OutDoor, 5);  // the second bench
    // Nobody serves, so the two open tables fill and the next two groups queue on the benches.
    std::vector<GuestGroup*> waiting;
    ASSERT_TRUE(StepUntil(
        [&] {
            waiting.clear();
            for (GuestGroup* g : orders->Groups())
                if (g->state == Guest::State::Wait) waiting.push_back(g);
            return waiting.size() == 2;
        },
        300));
    // Two more tables become free in one frame, as two waiters finishing their cleaning would leave them.
    Unlock(Room::HouseIn, 7);
    Unlock(Room::HouseIn, 8);
    Table* a = orders->tables[2].get();
    Table* b = orders->tables[3].get();
    ASSERT_TRUE(a->IsUnlock() && b->IsUnlock());
    a->SetState(Table::State::Clean);
    b->SetState(Table::State::Clean);
    a->Btn_Clean();
    b->Btn_Clean();
    ASSERT_TRUE(waiting[0]->targetTable && waiting[1]->targetTable);
    EXPECT_NE(waiting[0]->targetTable.get(), waiting[1]->targetTable.get());
    EXPECT_EQ(a->state, Table::State::WaitGuest);
    EXPECT_EQ(b->state, Table::State::WaitGuest);
    EXPECT_NE(waiting[0]->state, Guest::State::Wait);
    EXPECT_NE(waiting[1]->state, Guest::State::Wait);
}

}  // namespace
