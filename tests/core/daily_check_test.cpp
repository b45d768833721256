// Daily resets: the start-up calendar rule, the logout time and the midnight timer.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "game/core/GameScene.h"
#include "game/data/SPrefStore.h"
#include "tests/data/TempProfile.h"

using namespace game;
using engine::DateTime;

namespace {

// Checks when a daily reset is due and that it runs once. The calendar rule is tested as a
// function of two dates; the other tests set a manual clock, let a game scene store and read the
// logout time in memory-backed preferences, or step frames until the midnight timer fires into a
// probe's counters. The clock has to be set before the timer is armed, because the wait is worked
// out from it and then spent in frames.
TEST(DailyCheck, CalendarRule) {
    struct Case {
        DateTime last, now;
        bool due;
    };
    auto D = [](int y, int m, int d, int h = 12) { return DateTime::FromCalendar(y, m, d, h); };
    // In these cases a reset is due as soon as one date field is greater: from January 31 to
    // February 1 the day falls but the month rises.
    const Case cases[] = {
        {D(2025, 1, 31), D(2025, 2, 1), true},     // month greater
        {D(2025, 12, 31), D(2026, 1, 1), true},    // year greater
        {D(2025, 3, 5, 8), D(2025, 3, 5, 23), false},  // same day
        {D(2025, 3, 5), D(2025, 2, 10), true},     // clock set back: 10 is greater than 5
        {D(2025, 3, 5), D(2025, 3, 4), false},     // set back one day
        {D(2025, 3, 5), D(2025, 3, 6), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameScene::IsNewDay(c.last, c.now), c.due) << c.last.ToString() << " -> " << c.now.ToString();
}

class DailyTest : public ::testing::Test {
protected:
    class Probe : public GameScene {
    public:
        int daily = 0, weekly = 0;
        DateTime when;
        // Runs the base hook first and then counts, while the weekly override replaces its base
        // hook.
        void UpdateAtZeroClock(DateTime d) override {
            GameScene::UpdateAtZeroClock(d);
            ++daily;
            when = d;
        }
        void UpdateWeeklyAtZeroClock() override { ++weekly; }
    };
    void SetUp() override { probe = engine.scene().CreateObject("GameScene")->AddComponent<Probe>(); }
    void TearDown() override { engine::Clock::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
    }
    // Declared before the engine, so the in-memory preferences outlive the scene and the probe in
    // it.
    lktest::ScopedMemoryPrefs prefs;
    engine::Engine engine;
    Probe* probe = nullptr;
};

TEST_F(DailyTest, NoLogoutTimeOrAnUnreadableOneMakesAResetDue) {
    engine::Clock::SetManual(DateTime::FromCalendar(2025, 3, 5, 10));
    engine::LogCapture log;
    EXPECT_TRUE(probe->CheckDailyUpdate());
    EXPECT_TRUE(log.Contains("需要更新每日数据"));
    SPrefStore::SetString("LAST_LOGOUT_TIME", "garbage");
    EXPECT_TRUE(probe->CheckDailyUpdate());
    probe->UpdateLogoutTime();
    EXPECT_EQ(SPrefStore::GetDateTime("LAST_LOGOUT_TIME"), DateTime::FromCalendar(2025, 3, 5, 10));
    EXPECT_FALSE(probe->CheckDailyUpdate());
    EXPECT_TRUE(log.Contains("不用更新每日数据"));
}

TEST_F(DailyTest, PauseStoresTheLogoutTimeResumeDoesNot) {
    engine::Clock::SetManual(DateTime::FromCalendar(2025, 3, 5, 10));
    probe->OnApplicationPause(true);
    auto stored = SPrefStore::GetDateTime("LAST_LOGOUT_TIME");
    engine::Clock::SetManual(DateTime::FromCalendar(2025, 3, 5, 11));
    probe->OnApplicationPause(false);
    EXPECT_EQ(SPrefStore::GetDateTime("LAST_LOGOUT_TIME"), stored);
    probe->OnApplicationQuit();
    // Quitting stores 11:00, so the 10:00 seen above was not just a clock that failed to move.
    EXPECT_EQ(SPrefStore::GetDateTime("LAST_LOGOUT_TIME"), DateTime::FromCalendar(2025, 3, 5, 11));
}

TEST_F(DailyTest, MidnightStartingAMondayRunsBothHooksOnceAfterTheWait) {
    // 2025-03-09 is a Sunday; 30 seconds before the Monday.
    engine::Clock::SetManual(DateTime::FromCalendar(2025, 3, 9, 23, 59, 30));
    engine::LogCapture log;
    probe->CheckZeroClockSpan();
    probe->CheckZeroClockSpan();  // armed once per run
    EXPECT_TRUE(log.Contains("距离零点更新还有0小时0分钟30秒，共计30秒"));
    EXPECT_TRUE(probe->bUpdateWeekly);
    // 29 x 60 frames are 29 seconds, just short of the 30 to wait; the 2 seconds after that pass
    // it with room for rounding in the frame times.
    Frames(29 * 60);
    EXPECT_EQ(probe->daily, 0);
    Frames(2 * 60);
    EXPECT_EQ(probe->daily, 1);
    EXPECT_EQ(probe->weekly, 1);
    EXPECT_EQ(probe->when, DateTime::FromCalendar(2025, 3, 10));
    Frames(60);
    EXPECT_EQ(probe->daily, 1);
}

TEST_F(DailyTest, AnOrdinaryMidnightRunsOnlyTheDailyHook) {
    // A Wednesday, one second before midnight; the 90 frames below give 1.5 seconds.
    engine::Clock::SetManual(DateTime::FromCalendar(2025, 3, 5, 23, 59, 59));
    probe->CheckZeroClockSpan();
    EXPECT_FALSE(probe->bUpdateWeekly);
    Frames(90);
    EXPECT_EQ(probe->daily, 1);
    EXPECT_EQ(probe->weekly, 0);
}

}  // namespace
