// Timer service: firing frames, same-pass additions, clocks, names, destroy/reset and guarded callbacks.
#include "game/ui/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "game/core/ApplicationManager.h"

using namespace game;
using engine::LogLevel;

namespace {

// Plays frames of chosen lengths and records which timer callbacks run, in which frame and in what
// order. The clock and the timer service are static state shared by the whole process, so both are
// reset around each test. Frame sets the clock's step and then lets the service walk its timers;
// one test goes through the application's update event instead. The callbacks write to locals of
// the test by reference, and the checks compare those with the expected runs.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        Timer::Reset();
    }
    // The locals that the callbacks refer to are gone by now, so a timer left over must not get
    // another frame.
    void TearDown() override {
        Timer::Reset();
        engine::Time::Reset();
    }
    // One frame of the given real duration, as the application manager would drive it.
    static void Frame(float dt) {
        // The clock goes first because Update advances the timers by the current frame's step; the
        // other way round they would run on the previous one.
        engine::Time::BeginFrame(dt);
        Timer::Update();
    }
};

// Binary-exact frame times keep the "reached exactly" cases honest.
struct FiringCase {
    const char* what;
    // 0 runs once, a positive number runs that many times, and -1 runs until the timer is
    // destroyed.
    int repeatCount;
    float interval;
    float frameTime;
    int frames;
    std::vector<int> firesAt;  // 1-based frame numbers
    // Whether the name is still registered after the last frame; a timer that has used up its
    // count is removed.
    bool aliveAfter;
};

// Time past the interval is not carried over. With an interval of 0.5 and frames of 0.375 the
// timer stands at 0.75 in frame 2, fires and starts from 0, so it fires next in frame 4. Carrying
// the extra 0.25 over would make it fire in frame 3.
TEST_F(TimerTest, FiresInTheFirstFrameThatReachesTheIntervalAndDropsTheOvershoot) {
    const FiringCase cases[] = {
        {"zero delay fires at the first step", 0, 0.0f, 0.125f, 3, {1}, false},
        {"reaching the delay exactly fires", 0, 0.5f, 0.25f, 4, {2}, false},
        {"one-shot runs once only", 0, 0.25f, 0.5f, 4, {1}, false},
        {"counted timer runs N times then ends", 3, 0.25f, 0.125f, 8, {2, 4, 6}, false},
        {"overshoot dropped: period rounds up to whole frames", -1, 0.5f, 0.375f, 6, {2, 4, 6}, true},
        {"at most once per frame even when the frame spans two intervals",
         -1,
         0.125f,
         0.25f,
         3,
         {1, 2, 3},
         true},
        {"forever keeps going", -1, 0.25f, 0.25f, 5, {1, 2, 3, 4, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Forever timers survive their case, and their callbacks refer to variables of an
        // iteration that has ended, so the list is emptied first.
        Timer::Reset();
        std::vector<int> fired;
        int frame = 0;
        TimerPtr t = Timer::AddTimer(c.interval, false, c.repeatCount, "", [&] { fired.push_back(frame); });
        // The callback captures this same variable, so each run records the number of the current
        // frame.
        for (frame = 1; frame <= c.frames; ++frame) Frame(c.frameTime);
        EXPECT_EQ(fired, c.firesAt);
        // The handle stays usable after the timer has left the service, so its name can still be
        // read.
        EXPECT_EQ(Timer::IsContainsTimer(t->m_timerName), c.aliveAfter);
    }
}

TEST_F(TimerTest, ZeroDelayNeverFiresInsideTheAddingCall) {
    int runs = 0;
    Timer::DelayCallBack(0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frame(0);  // even a zero-length frame reaches a zero delay
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, TimerAddedInsideACallbackAdvancesInTheSamePass) {
    std::vector<std::string> order;
    Timer::DelayCallBack(0.25f, [&] {
        order.push_back("outer");
        Timer::DelayCallBack(0.125f, [&] { order.push_back("short, same frame"); });
        Timer::DelayCallBack(0.5f, [&] { order.push_back("long, later"); });
        Timer::DelayCallBack(0, [&] {
            order.push_back("zero, same frame");
            // Nested again: still the same walk.
            Timer::DelayCallBack(0, [&] { order.push_back("zero in zero"); });
        });
    });
    // Timers added during the walk are reached by it and get the full step of 0.25. That is enough
    // for the delays of 0.125 and 0, while the one of 0.5 is left halfway.
    Frame(0.25f);
    EXPECT_EQ(order,
              (std::vector<std::string>{"outer", "short, same frame", "zero, same frame", "zero in zero"}));
    Frame(0.25f);  // the long one has 0.25 + 0.25 = 0.5 now
    EXPECT_EQ(order.back(), "long, later");
    EXPECT_EQ(Timer::Count(), 0u);
}

TEST_F(TimerTest, ScaledTimersStopAtTimeScaleZeroUnscaledOnesDoNot) {
    int scaled = 0, unscaled = 0;
    Timer::DelayCallBack(0.5f, [&] { ++scaled; });
    Timer::DelayCallBack(0.5f, true, [&] { ++unscaled; });
    engine::Time::setTimeScale(0);
    // Ten frames make 2.5 s of real time, but the unscaled timer is a one-shot and still runs only
    // once.
    for (int i = 0; i < 10; ++i) Frame(0.25f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    engine::Time::setTimeScale(2);  // scaled time now runs twice as fast
    // A frame of 0.25 at scale 2 counts as 0.5, which covers the whole delay, as the scaled timer
    // had not moved until now.
    Frame(0.25f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TimerTest, ArgumentsComeBackOnEveryRun) {
    std::vector<int> seen;
    // The argument list stays with the timer and arrives as std::any values. The cast must name
    // the stored type exactly, here int, or it throws.
    Timer::CallBackOfIntervalTimer(
        0.25f, 2, [&](const Parames& p) { seen.push_back(std::any_cast<int>(p.at(0))); }, {42});
    // The third frame shows that no run follows the two asked for.
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    EXPECT_EQ(seen, (std::vector<int>{42, 42}));
}

TEST_F(TimerTest, IntervalFormsStoreTheirClockCountAndName) {
    auto fn = [] {};
    // The timers are created while the table is filled, one per row, and no frame runs, so all
    // eight are still registered at the end.
    struct Case {
        const char* what;
        TimerPtr t;
        bool ignoreScale;
        int repeat;
        const char* name;  // nullptr: named by serial
    } cases[] = {
        {"delay", Timer::DelayCallBack(1, fn), false, 0, nullptr},
        {"delay, real clock", Timer::DelayCallBack(1, true, fn), true, 0, nullptr},
        {"forever", Timer::CallBackOfIntervalTimer(1, fn), false, -1, nullptr},
        {"forever, real clock", Timer::CallBackOfIntervalTimer(1, true, fn), true, -1, nullptr},
        {"forever, named", Timer::CallBackOfIntervalTimer(1, true, std::string("tick"), fn), true, -1,
         "tick"},
        {"counted", Timer::CallBackOfIntervalTimer(1, 4, fn), false, 4, nullptr},
        {"counted, scaled flag", Timer::CallBackOfIntervalTimer(1, false, 4, fn), false, 4, nullptr},
        {"counted, named", Timer::CallBackOfIntervalTimer(1, true, 4, std::string("n"), fn), true, 4, "n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.t->m_isIgnoreTimeScale, c.ignoreScale);
        EXPECT_EQ(c.t->m_repeatCount, c.repeat);
        EXPECT_EQ(c.t->m_timerName, c.name ? std::string(c.name) : std::to_string(c.t->serial()));
    }
    EXPECT_EQ(Timer::Count(), 8u);
}

TEST_F(TimerTest, AFailingCallbackIsLoggedAndTheServiceGoesOn) {
    engine::LogCapture log;
    int runs = 0, other = 0;
    Timer::CallBackOfIntervalTimer(0.25f, false, 3, std::string("bad"), [&] {
        ++runs;
        throw std::runtime_error("boom");
    });
    Timer::CallBackOfIntervalTimer(0.25f, [&] { ++other; });
    // The throwing timer uses frames 1 to 3 and is then removed; the endless one after it runs in
    // all four.
    for (int i = 0; i < 4; ++i) Frame(0.25f);
    EXPECT_EQ(runs, 3);   // carried on as if the callback had returned, and finished its count
    EXPECT_EQ(other, 4);  // the timer after it was never skipped
    // The logged line has the timer's name in front of the fixed words and the exception's text
    // behind them.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad回调boom"));
    EXPECT_FALSE(Timer::IsContainsTimer("bad"));
}

TEST_F(TimerTest, NameLookupsFindTheEarlierTimerAndMissingNamesThrow) {
    TimerPtr first = Timer::CallBackOfIntervalTimer(1, false, std::string("dup"), [] {});
    Timer::CallBackOfIntervalTimer(1, false, std::string("dup"), [] {});
    EXPECT_EQ(Timer::GetTimer("dup"), first);
    // Removes one timer per call, not every timer of that name; the lookup below would throw if
    // both had gone.
    Timer::DestoryTimer(std::string("dup"));
    EXPECT_NE(Timer::GetTimer("dup"), first);  // the second one is left

    const std::string expected = "Get Timer  Exception not find ->nope<-";
    // The unary plus turns each lambda into a plain function pointer, which gives the three of
    // them one common type to loop over.
    for (auto op : {+[] { Timer::GetTimer("nope"); }, +[] { Timer::DestoryTimer(std::string("nope")); },
                    +[] { Timer::ResetTimer(std::string("nope")); }}) {
        try {
            op();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
}

TEST_F(TimerTest, DestroyRunsTheCallbackOnlyWhenAskedAndLogsForAGoneTimer) {
    engine::LogCapture log;
    int a = 0, b = 0;
    TimerPtr ta = Timer::DelayCallBack(5, [&] { ++a; });
    TimerPtr tb = Timer::DelayCallBack(5, [&] { ++b; });
    Timer::DestoryTimer(ta, true);
    Timer::DestoryTimer(tb, false);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Timer::Count(), 0u);

    // A handle to a timer that is gone only logs an error, and the callback does not run again.
    // The calls by name throw instead.
    Timer::DestoryTimer(ta, true);
    Timer::ResetTimer(tb);
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "timer destory not exist -> " + ta->m_timerName));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "timer reset not exist -> " + tb->m_timerName));
}

TEST_F(TimerTest, DestroyAllRunsEveryCallbackOnceInListOrderEvenThoseNotDue) {
    std::vector<int> order;
    Timer::DelayCallBack(100, [&] { order.push_back(1); });
    Timer::CallBackOfIntervalTimer(0.5f, [&] { order.push_back(2); });
    Timer::DelayCallBack(0, [&] { order.push_back(3); });
    Timer::DestoryAllTimer(true);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Timer::Count(), 0u);
    // One second would be enough for the 0.5 and 0 timers if either were still registered.
    Frame(1);
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(TimerTest, DestroyAllLeavesNoTimerEvenOneACallbackAddsWhileItRuns) {
    int rearmed = 0;
    // Stored in a named std::function so that the body can schedule itself again by reference.
    std::function<void()> rearm = [&] {
        ++rearmed;
        Timer::DelayCallBack(0.25f, rearm);  // a chain that schedules its next step
    };
    Timer::DelayCallBack(0.25f, rearm);
    // The callback adds a new timer during this call. That one must be dropped without being run,
    // or a chain like this would never come to an end.
    Timer::DestoryAllTimer(true);
    EXPECT_EQ(rearmed, 1);
    EXPECT_EQ(Timer::Count(), 0u);
    Frame(1);
    EXPECT_EQ(rearmed, 1);
}

TEST_F(TimerTest, CallbacksMayDestroyTimersDuringThePassWithoutSkippingOthers) {
    std::vector<std::string> fired;
    // Declared first because the callback captures them by reference; both are assigned before the
    // first frame runs it.
    TimerPtr self, later;
    // An earlier timer destroys itself; a later one is destroyed before its turn; the rest still run once.
    self = Timer::CallBackOfIntervalTimer(0.25f, [&] {
        fired.push_back("self");
        Timer::DestoryTimer(self);
        Timer::DestoryTimer(later);
    });
    Timer::CallBackOfIntervalTimer(0.25f, [&] { fired.push_back("middle"); });
    later = Timer::CallBackOfIntervalTimer(0.25f, [&] { fired.push_back("later"); });
    Timer::CallBackOfIntervalTimer(0.25f, [&] { fired.push_back("last"); });
    Frame(0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"self", "middle", "last"}));
    EXPECT_EQ(Timer::Count(), 2u);
    Frame(0.25f);
    // Three runs from the first frame and two from this one, by middle and last.
    EXPECT_EQ(fired.size(), 5u);
}

TEST_F(TimerTest, ResetStartsTheIntervalAndTheCountAgain) {
    int runs = 0;
    TimerPtr t = Timer::CallBackOfIntervalTimer(0.5f, false, 2, std::string("r"), [&] { ++runs; });
    Frame(0.5f);  // run 1
    Frame(0.25f);
    // Clears one counted run and 0.25 s of waiting. Without it the next frame would reach 0.5 and
    // fire.
    Timer::ResetTimer(std::string("r"));
    EXPECT_EQ(t->m_currentRepeat, 0);
    EXPECT_EQ(t->m_timer, 0);
    Frame(0.25f);  // 0.25 only since the reset
    EXPECT_EQ(runs, 1);
    // The timer already stands at 0.25, so it fires in the first and third of these frames, which
    // ends its new count of two.
    for (int i = 0; i < 4; ++i) Frame(0.25f);
    EXPECT_EQ(runs, 3);  // two more after the reset
    EXPECT_FALSE(Timer::IsContainsTimer("r"));
}

// A second hook would make one Invoke update the timers twice, and an interval of 0 would then
// fire twice.
TEST_F(TimerTest, InitHooksTheUpdateOnce) {
    Timer::Init();
    Timer::Init();
    int runs = 0;
    Timer::CallBackOfIntervalTimer(0, [&] { ++runs; });
    engine::Time::BeginFrame(0.1f);
    ApplicationManager::s_Update.Invoke();
    EXPECT_EQ(runs, 1);
}

}  // namespace

namespace {

// Infinity is the answer when no timer is waiting.
TEST_F(TimerTest, TheNextDueTimeIsTheSoonestLiveTimersRemainder) {
    // The window's idle sleep stops short of this, so a timer never fires late on a still screen.
    EXPECT_TRUE(std::isinf(Timer::SecondsUntilNextDue()));
    auto slow = Timer::DelayCallBack(2.0f, [] {});
    Timer::DelayCallBack(0.5f, [] {});
    EXPECT_FLOAT_EQ(Timer::SecondsUntilNextDue(), 0.5f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(Timer::SecondsUntilNextDue(), 0.25f);
    Frame(0.25f);  // the short one fires and goes
    // The long timer has used 0.5 of its 2 seconds and is now the soonest.
    EXPECT_FLOAT_EQ(Timer::SecondsUntilNextDue(), 1.5f);
    Timer::DestoryTimer(slow);
    EXPECT_TRUE(std::isinf(Timer::SecondsUntilNextDue()));
}

}  // namespace
