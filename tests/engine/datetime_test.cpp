// DateTime ticks and calendar fields, parsing and formatting, the injectable Clock and seeded Random.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// Ticks are 100 ns long and count from the start of year 1. DayOfWeek runs from Sunday as 0, so
// 1970-01-01, a Thursday, gives 4. The last row ends 9999 ticks below the maximum, because a
// millisecond is 10000 ticks and .999 leaves all but one of them unused.
TEST(DateTimeTest, KnownMomentsHaveTheirTicksAndWeekdays) {
    struct Case {
        int y, m, d, h, mi, s, ms;
        int64_t ticks;
        int dayOfWeek, dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, 4, 1},
        {2000, 2, 29, 12, 0, 0, 0, 630873792000000000 + 12 * TimeSpan::kTicksPerHour, 2, 60},
        {2024, 1, 1, 0, 0, 0, 0, 638396640000000000, 1, 1},
        {2024, 12, 31, 23, 59, 59, 999, 638712863999990000, 2, 366},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::kMaxTicks - 9999, 5, 365},
    };
    for (const Case& c : cases) {
        DateTime dt = DateTime::FromCalendar(c.y, c.m, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(dt.Ticks(), c.ticks) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(dt.Year(), c.y);
        EXPECT_EQ(dt.Month(), c.m);
        EXPECT_EQ(dt.Day(), c.d);
        EXPECT_EQ(dt.Hour(), c.h);
        EXPECT_EQ(dt.Minute(), c.mi);
        EXPECT_EQ(dt.Second(), c.s);
        EXPECT_EQ(dt.Millisecond(), c.ms);
        EXPECT_EQ(dt.DayOfWeek(), c.dayOfWeek) << dt.ToString();
        EXPECT_EQ(dt.DayOfYear(), c.dayOfYear) << dt.ToString();
    }
}

TEST(DateTimeTest, EveryDayRoundTripsThroughItsCalendarFields) {
    int64_t days = 0;
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= DateTime::DaysInMonth(y, m); ++d, ++days) {
                // The time of day is deliberately uneven, 13 hours and 1234567 ticks, so Date()
                // has something to strip before it can equal the calendar midnight.
                DateTime dt(days * TimeSpan::kTicksPerDay + 13 * TimeSpan::kTicksPerHour + 1234567);
                // ASSERT stops at the first bad day; EXPECT could print a message for millions of
                // them.
                ASSERT_EQ(dt.Year(), y);
                ASSERT_EQ(dt.Month(), m);
                ASSERT_EQ(dt.Day(), d);
                ASSERT_EQ(DateTime::FromCalendar(y, m, d).Ticks(), dt.Date().Ticks());
                // Day 0 is a Monday, so its weekday is (0 + 1) % 7 = 1.
                ASSERT_EQ(dt.DayOfWeek(), static_cast<int>((days + 1) % 7));
            }
    // `days` is now the number of days in years 1 to 9999, and the largest moment is the last tick
    // of the final day.
    EXPECT_EQ(days * TimeSpan::kTicksPerDay - 1, DateTime::kMaxTicks);
}

// Every row breaks a single field. 1900 has no 29 February, because a century year is a leap year
// only when divisible by 400, as 2000 is. TryFromCalendar reports the failure as an empty result,
// FromCalendar by throwing.
TEST(DateTimeTest, ImpossibleFieldsAreRefused) {
    int bad[][7] = {{0, 1, 1, 0, 0, 0, 0},    {2023, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0},
                    {2024, 13, 1, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},
                    {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 0, 1000}, {10000, 1, 1, 0, 0, 0, 0}};
    for (auto& b : bad) {
        EXPECT_FALSE(DateTime::TryFromCalendar(b[0], b[1], b[2], b[3], b[4], b[5], b[6])) << b[0] << "-" << b[1];
        EXPECT_THROW(DateTime::FromCalendar(b[0], b[1], b[2], b[3], b[4], b[5], b[6]), std::out_of_range);
    }
    EXPECT_TRUE(DateTime::TryFromCalendar(2000, 2, 29));
}

TEST(DateTimeTest, ArithmeticCrossesMonthsAndYearsAndSaturates) {
    DateTime newYearsEve = DateTime::FromCalendar(2023, 12, 31, 23, 59, 30);
    EXPECT_EQ(newYearsEve.AddSeconds(45), DateTime::FromCalendar(2024, 1, 1, 0, 0, 15));
    EXPECT_EQ(DateTime::FromCalendar(2024, 2, 28).AddDays(1).Day(), 29);
    EXPECT_EQ(DateTime::FromCalendar(2024, 3, 1).AddDays(-1), DateTime::FromCalendar(2024, 2, 29));
    EXPECT_EQ(newYearsEve.AddMilliseconds(500).Millisecond(), 500);
    EXPECT_EQ(newYearsEve.Date(), DateTime::FromCalendar(2023, 12, 31));
    DateTime a = DateTime::FromCalendar(2024, 5, 1, 8, 0, 0);
    DateTime b = DateTime::FromCalendar(2024, 5, 3, 20, 30, 0);
    // The gap is two days and 12.5 hours: TotalHours gives 60.5, while Days drops the fraction.
    // SecondsSince is negative when its argument is later: -60.5 * 3600 = -217800.
    EXPECT_DOUBLE_EQ((b - a).TotalHours(), 60.5);
    EXPECT_EQ((b - a).Days(), 2);
    EXPECT_DOUBLE_EQ(a.SecondsSince(b), -217800.0);
    EXPECT_LT(a, b);
    // Results outside the range stop at its ends and do not wrap, and the constructor clamps
    // negative ticks in the same way.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(-5), DateTime::MinValue());
    // Spans past the tick range saturate too, whichever way they are applied.
    const TimeSpan hugeBack = TimeSpan::FromDays(-1e300);
    EXPECT_EQ(a + hugeBack, DateTime::MinValue());
    // Subtracting a huge negative span must end at the maximum. Negating the lowest int64 value
    // overflows, so subtraction cannot simply negate the span and add it.
    EXPECT_EQ(a - hugeBack, DateTime::MaxValue());
    EXPECT_EQ(a.AddTicks(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(a - TimeSpan::FromDays(1e300), DateTime::MinValue());
}

TEST(DateTimeTest, FormatsAndParses) {
    DateTime dt = DateTime::FromCalendar(2024, 3, 7, 9, 5, 0);
    // The plain form leaves month, day and hour unpadded; the ISO form pads every field. Parse
    // reads both.
    EXPECT_EQ(dt.ToString(), "2024/3/7 9:05:00");
    EXPECT_EQ(dt.ToIsoString(), "2024-03-07T09:05:00");
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    } cases[] = {
        {"2024/3/7 9:05:00", dt},
        {"2024-03-07T09:05:00", dt},
        {"2024-03-07 09:05", dt},
        {"2024/3/7", DateTime::FromCalendar(2024, 3, 7)},
        {" 2024-03-07T09:05:00.25\n", dt.AddMilliseconds(250)},
        {"2023-02-29T00:00:00", std::nullopt},
        {"2024-03-07T25:00:00", std::nullopt},
        {"2024/03-07", std::nullopt},
        {"2024-03-07T09:05:00Z", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    // Seconds and the time itself may be left out, a fraction is read (.25 is 250 ms) and outer
    // whitespace is ignored. Mixed date separators, a trailing Z and impossible fields give an
    // empty result, never a nearby date.
    for (const Case& c : cases) EXPECT_EQ(DateTime::Parse(c.text), c.expected) << c.text;
    // The text form keeps whole seconds.
    DateTime odd(638396640001234567);
    // The moment lies 1234567 ticks, about 0.12 s, past midnight, so the round trip lands on
    // midnight exactly.
    EXPECT_EQ(DateTime::Parse(odd.ToString())->Ticks(), odd.Ticks() - odd.Ticks() % TimeSpan::kTicksPerSecond);
}

// The clock source is global, so it is reset even when a test stops early, or later tests would
// run at a false time.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::Reset(); }
};

TEST_F(ClockTest, ManualClockMovesWithFramesFixedDoesNot) {
    DateTime start = DateTime::FromCalendar(2024, 6, 1, 23, 59, 59);
    Engine engine;
    Clock::SetManual(start);
    EXPECT_EQ(Clock::Now(), start);
    // 120 frames of 1/60 s add up to 2 s, which carries 23:59:59 over midnight to day 2. The
    // tolerance covers float rounding of the frame time.
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_NEAR(Clock::Now().SecondsSince(start), 2.0, 1e-4);
    EXPECT_EQ(Clock::Now().Day(), 2);

    Clock::Fixed(start);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(Clock::Now(), start);

    Clock::SetSource([] { return DateTime::FromCalendar(2030, 1, 1); });
    EXPECT_EQ(Clock::Now().Year(), 2030);
    Clock::Reset();
    EXPECT_LT((Clock::Now() - Clock::SystemNow()).TotalSeconds(), 1.0);
    EXPECT_GE(Clock::Now().Year(), 2024);
}

TEST(RandomTest, SeedsRepeatAndRangesKeepTheirBounds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // Two seeds may agree on single draws, so one difference in a hundred is enough.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);

    struct Case {
        int min, max;
    } cases[] = {{0, 1}, {0, 3}, {-2, 2}, {5, 6}, {1, 7}};
    Random r(7);
    for (const Case& cs : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) {
            int v = r.Range(cs.min, cs.max);
            ASSERT_GE(v, cs.min);
            ASSERT_LT(v, cs.max);
            seen.insert(v);
        }
        // The upper bound is exclusive, so {1, 7} must yield the six values 1 to 6. With 500 draws
        // a missing value is practically impossible, and the fixed seed keeps the outcome the same
        // on each run.
        EXPECT_EQ(static_cast<int>(seen.size()), cs.max - cs.min) << cs.min << ".." << cs.max;
    }
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(9, 3), 9);
    EXPECT_EQ(r.Range(int64_t{-5}, int64_t{-4}), -5);

    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        // Unlike the integer ranges, the float ones may include their upper bound.
        ASSERT_LE(v, 1.0f);
        sum += v;
        float f = r.Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
    }
    // The mean of 10000 uniform draws strays by about 0.003, so 0.02 leaves a wide margin.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

}  // namespace
