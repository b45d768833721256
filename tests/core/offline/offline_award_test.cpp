// The offline earnings formula: (level + 2)^3 coins a minute times (1 + bonus), minutes held at the level's
// paid hours, and amounts the wallet cannot hold kept at its edge.
#include <gtest/gtest.h>

#include <limits>

#include "game/core/offline/OfflineAward.h"

using game::OfflineAward;

TEST(OfflineAward, AmountAndClamp) {
    struct Case {
        int level;
        long long minutesAway;
        int hours;
        float bonus;
        int expected;
    } cases[] = {
        {0, 90, 2, 0, 720},          // 8 a minute
        {0, 3 * 24 * 60, 2, 0, 960},  // three days held at 120 minutes
        {1, 10, 2, 0.5f, 405},       // 27 x 10 x 1.5
        {2, 1, 2, 0, 64},
        {8, 1, 2, 0, 1000},
        {0, -30, 2, 0, 0},  // a clock set backwards pays nothing
        {0, 90, 0, 0, 0},   // a level with no paid hours
        {0, 7, 2, 0.15f, 64},  // 8 x 7 x 1.15 = 64.4, truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.minutesAway << " min");
        EXPECT_EQ(OfflineAward::Amount(c.level, OfflineAward::ClampMinutes(c.minutesAway, c.hours), c.bonus),
                  c.expected);
    }
    // Beyond the wallet's 32-bit deals the amount stays at the top instead of wrapping negative.
    EXPECT_EQ(OfflineAward::Amount(200, 24 * 60, 10.0f), std::numeric_limits<std::int32_t>::max());
}
