// One hour of play left to itself at level index 3 with four waiters, a cashier and a cleaner: nobody may
// end up stuck, and the run's figures (income per minute, tables served, slacking bouts) are written out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "game/economy/PlayerInfo.h"
#include "game/sim/guests/GuestGroup.h"
#include "game/sim/tables/Table.h"
#include "tests/sim/staff/StaffGame.h"

using namespace game;

namespace {

class HourSessionTest : public lktest::StaffGameTest {
protected:
    std::vector<std::string> Hired() const override {
        return {"fwy_xm", "fwy_dz", "fwy_tt", "fwy_al", "fwy_ll", "fwy_lw"};
    }
};

TEST_F(HourSessionTest, AnHourLaterNoGroupTableOrStaffMemberIsStuck) {
    constexpr int kSeconds = 3600;
    // Longest a state may last before it counts as stuck: slacking is at most 30 s, a task a few seconds, a
    // walk across the hall under 20 s; an idle member slacks within its slacking time; a table waits for
    // cooking (the sum of its dishes' times) or for a free member.
    constexpr float kBusyLimit = 90, kIdleLimit = 300, kTableLimit = 300, kGroupLimit = 300;
    std::int64_t startCoins = PlayerInfo::Inst().Coin();
    std::int64_t earned = 0, fined = 0, last = startCoins;
    auto sub = PlayerInfo::Inst().CoinAction.Add([&](Currency c, std::int64_t v) {
        if (c != Currency::Coin) return;
        if (v > last) earned += v - last;
        else fined += last - v;
        last = v;
    });
    std::vector<Table::State> tableState;
    std::vector<float> tableAge, tableLongest;
    for (auto& t : orders->tables) {
        tableState.push_back(t->state);
        tableAge.push_back(0);
        tableLongest.push_back(0);
    }
    std::map<GuestGroup*, std::pair<Guest::State, float>> groupAge;
    float groupLongest = 0, busyLongest = 0;
    int served = 0, visitsCaishen = 0, visitsChecker = 0;
    bool caishenWas = false, checkerWas = false;
    float visitorStay = 0, visitorLongest = 0;
    const float dt = lk_test::HeadlessGame::kFrame;
    for (int f = 0; f < kSeconds * 60; ++f) {
        game->Step();
        for (size_t i = 0; i < orders->tables.size(); ++i) {
            Table::State s = orders->tables[i]->state;
            if (s != tableState[i]) {
                // A bill means a meal was served; the cashier settles it within moments.
                if (s == Table::State::Account) ++served;
                tableState[i] = s;
                tableAge[i] = 0;
            } else if (s != Table::State::Empty) {
                tableAge[i] += dt;
                tableLongest[i] = std::max(tableLongest[i], tableAge[i]);
            }
        }
        if (f % 60 == 0) {
            std::map<GuestGroup*, std::pair<Guest::State, float>> now;
            for (GuestGroup* g : orders->Groups()) {
                auto it = groupAge.find(g);
                float age = it != groupAge.end() && it->second.first == g->state ? it->second.second + 1 : 0;
                now[g] = {g->state, age};
                groupLongest = std::max(groupLongest, age);
            }
            groupAge = std::move(now);
            for (auto& m : staff->staffs)
                if (m->IsUnlock() && m->state != BaseStaff::State::Idle)
                    busyLongest = std::max(busyLongest, m->StateAge());
        }
        visitsCaishen += staff->CaishenPresent() && !caishenWas;
        visitsChecker += staff->CheckerPresent() && !checkerWas;
        visitorStay = staff->CaishenPresent() || staff->CheckerPresent() ? visitorStay + dt : 0;
        visitorLongest = std::max(visitorLongest, visitorStay);
        caishenWas = staff->CaishenPresent();
        checkerWas = staff->CheckerPresent();
    }
    PlayerInfo::Inst().CoinAction.Remove(sub);

    for (auto& m : staff->staffs) {
        if (!m->IsUnlock()) continue;
        SCOPED_TRACE(m->staffId + " " + BaseStaff::StateName(m->state));
        EXPECT_LT(m->StateAge(), m->state == BaseStaff::State::Idle ? kIdleLimit : kBusyLimit);
    }
    for (size_t i = 0; i < orders->tables.size(); ++i) {
        SCOPED_TRACE("table " + std::to_string(i) + " " + Table::StateName(tableState[i]));
        if (tableState[i] != Table::State::Empty) {
            EXPECT_LT(tableAge[i], kTableLimit);
        }
    }
    for (auto& [g, sa] : groupAge) {
        SCOPED_TRACE(std::string("group ") + Guest::StateName(sa.first));
        EXPECT_LT(sa.second, kGroupLimit);
    }
    // A visitor walks through and leaves; a god of wealth nobody taps takes under a minute.
    EXPECT_LT(visitorLongest, 120);
    EXPECT_GT(visitsCaishen + visitsChecker, 10);
    EXPECT_GT(served, 0);
    int bouts = 0;
    for (auto& m : staff->staffs) bouts += m->moyuBouts;
    std::printf("hour session: %lld coins earned (%.1f per minute), %lld paid out; %d tables served; %d slacking bouts; "
                "god of wealth %d, inspector %d visits; longest: table state %.0f s, group state %.0f s, busy "
                "member %.0f s, visitor %.0f s\n",
                static_cast<long long>(earned), earned / 60.0,
                static_cast<long long>(fined), served, bouts, visitsCaishen,
                visitsChecker, *std::max_element(tableLongest.begin(), tableLongest.end()), groupLongest,
                busyLongest, visitorLongest);
    RecordProperty("income_per_minute", std::to_string(earned / 60.0));
    RecordProperty("tables_served", served);
    RecordProperty("slacking_bouts", bouts);
}

}  // namespace
