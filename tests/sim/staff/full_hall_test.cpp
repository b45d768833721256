// A hall with every table bought, left to itself for two hours: the waiters and the cashier serve every
// table in turn, so no table waits long for a member of staff while the others are served again and again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/data/SPrefStore.h"
#include "game/sim/tables/Table.h"
#include "tests/sim/staff/StaffGame.h"

using namespace game;

namespace {

class FullHallTest : public lktest::StaffGameTest {
protected:
    std::vector<std::string> Hired() const override {
        return {"fwy_xm", "fwy_dz", "fwy_tt", "fwy_al", "fwy_ll", "fwy_lw"};
    }
    int LevelIndex() const override { return 12; }
    void SetUp() override {
        for (int i = 1; i <= 6; ++i) SPrefStore::SetBool("DecorationIsOwnhall_tc" + std::to_string(i) + "_1", true);
        for (int i = 1; i <= 8; ++i) SPrefStore::SetBool("DecorationIsOwnhall_ti" + std::to_string(i) + "_1", true);
        StaffGameTest::SetUp();
    }
};

// The states in which a table waits for a waiter or the cashier to come.
bool WaitsForStaff(Table::State s) {
    return s == Table::State::Order || s == Table::State::MealFood || s == Table::State::Clean ||
           s == Table::State::Account;
}

TEST_F(FullHallTest, NoTableWaitsLongForStaffInTwoHours) {
    ASSERT_EQ(orders->tables.size(), 14u);
    for (auto& t : orders->tables) ASSERT_TRUE(t->IsUnlock()) << t->name();
    const float dt = lk_test::HeadlessGame::kFrame;
    std::vector<Table::State> state;
    std::vector<float> age, longest;
    std::vector<int> served;
    for (auto& t : orders->tables) {
        state.push_back(t->state);
        age.push_back(0);
        longest.push_back(0);
        served.push_back(0);
    }
    for (int f = 0; f < 2 * 3600 * 60; ++f) {
        game->Step();
        for (size_t i = 0; i < orders->tables.size(); ++i) {
            Table::State s = orders->tables[i]->state;
            if (s != state[i]) {
                if (s == Table::State::Account) ++served[i];
                state[i] = s;
                age[i] = 0;
            } else if (WaitsForStaff(s)) {
                age[i] += dt;
                longest[i] = std::max(longest[i], age[i]);
            }
        }
    }
    std::string figures;
    for (size_t i = 0; i < longest.size(); ++i) {
        SCOPED_TRACE("table " + std::to_string(i));
        // Three minutes: a table's turn comes after the other tables' tasks ahead of it.
        EXPECT_LT(longest[i], 180);
        EXPECT_GT(served[i], 5);
        figures += " " + std::to_string(i) + ":" + std::to_string(static_cast<int>(longest[i])) + "s/" +
                   std::to_string(served[i]);
    }
    std::printf("full hall, longest wait for staff / meals served per table:%s\n", figures.c_str());
}

}  // namespace
