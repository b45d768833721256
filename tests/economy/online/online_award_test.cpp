// The online-award chain and the slot draw's tables.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/data/SPrefStore.h"
#include "game/economy/online/OnlineAward.h"
#include "game/economy/online/PanelOnLine.h"
#include "tests/data/TempProfile.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// Time is pinned to this instant, so target times can be compared exactly. The chain tests load
// two awards and move through them with SetAward, which starts a wait from the current clock and
// stores index and target; ShiftTarget then moves a target that is still pending. The slot test is
// separate and checks the panel's multiplier bands and display sequence.
const DateTime kNow = DateTime::FromCalendar(2025, 3, 5, 10);

class OnlineAwardTest : public ::testing::Test {
protected:
    // The clock is shared by the whole process, which is why TearDown must reset it for later
    // tests.
    void SetUp() override {
        engine::Clock::SetManual(kNow);
        award.Load({{0, 60, game::Currency::Coin, 500}, {1, 180, game::Currency::Money, 5}});
    }
    void TearDown() override { engine::Clock::Reset(); }
    // Declared before award, so the in-memory store exists when award is built and outlives it.
    lktest::ScopedMemoryPrefs prefs;
    game::OnlineAward award;
};

TEST_F(OnlineAwardTest, ChainRunsFromNotStartedToAllCollected) {
    EXPECT_FALSE(award.IsPending());
    EXPECT_THROW(award.GetCurAward(), std::out_of_range);
    award.SetAward(0);
    EXPECT_EQ(award.TargetAwardTime(), kNow.AddSeconds(60));
    // The default of -9 keeps a missing key from passing as index 0.
    EXPECT_EQ(game::SPrefStore::GetInt(game::OnlineAward::AwardIndex, -9), 0);
    EXPECT_EQ(game::SPrefStore::GetDateTime(game::OnlineAward::TimeIndex), kNow.AddSeconds(60));
    engine::Clock::SetManual(kNow.AddSeconds(100));
    EXPECT_LT(award.GetAwardTimeSpan().Ticks(), 0);
    // The second wait counts from the moment it is set, not from the previous target: 100 + 180
    // gives 280, where 60 + 180 would give 240.
    award.SetAward(1);
    EXPECT_EQ(award.GetCurAward().num, 5);
    EXPECT_EQ(award.TargetAwardTime(), kNow.AddSeconds(280));
    // Past the last: nothing is due, the target stays where it was.
    award.SetAward(2);
    EXPECT_TRUE(award.IsGetAll());
    EXPECT_FALSE(award.IsPending());
    EXPECT_EQ(award.TargetAwardTime(), kNow.AddSeconds(280));
    // The daily reset leaves the target time alone too.
    award.SetAward(-1);
    EXPECT_EQ(award.TargetAwardTime(), kNow.AddSeconds(280));
}

TEST_F(OnlineAwardTest, TimeAwayMovesOnlyAPendingAward) {
    award.ShiftTarget(TimeSpan::FromSeconds(500));  // not started: nothing moves
    EXPECT_FALSE(game::SPrefStore::HasKey(game::OnlineAward::TimeIndex));
    award.SetAward(0);
    award.ShiftTarget(TimeSpan::FromSeconds(500));
    EXPECT_EQ(award.TargetAwardTime(), kNow.AddSeconds(560));
    // Index 2 is past the last award, so nothing is pending and the shift below leaves 560 alone.
    award.SetAward(2);
    award.ShiftTarget(TimeSpan::FromSeconds(500));
    EXPECT_EQ(award.TargetAwardTime(), kNow.AddSeconds(560));
    // A clock set back moves it earlier by the same amount.
    award.SetAward(0);
    award.ShiftTarget(TimeSpan::FromSeconds(-30));
    EXPECT_EQ(award.TargetAwardTime(), kNow.AddSeconds(30));
}

TEST(SlotDraw, MultiplierTableAndDisplayOrder) {
    engine::Engine e;
    auto* panel = e.scene().CreateObject("PanelOnLine")->AddComponent<game::PanelOnLine>();
    // Each band includes its lower edge: 0.979 still gives 2, 0.98 gives 3 and 0.99 gives 4. The
    // top value 1.0 lies outside the rare bands and falls back to 2.
    struct Case {
        float r;
        int mul;
    } cases[] = {{0.0f, 2}, {0.5f, 2}, {0.979f, 2}, {0.98f, 3}, {0.985f, 3}, {0.99f, 4}, {0.997f, 4}, {0.9985f, 5}, {1.0f, 2}};
    for (const Case& c : cases) EXPECT_EQ(panel->MulFor(c.r), c.mul) << c.r;
    panel->index = 0;
    std::vector<int> shown;
    // Nine reads of a seven-value sequence, so the eighth has to wrap round to 2.
    for (int i = 0; i < 9; ++i) shown.push_back(panel->GetOrderMul());
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 7, 10, 2, 3}));
}

}  // namespace
