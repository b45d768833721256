// Routines: when they start and resume, the waits, nesting, cancellation with their owner, and errors.
#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

// Runs routines against a real engine stepped by hand in frames of 1/60 s and checks what they
// leave behind. The routine bodies write frame numbers into a log or a local variable, and guards
// in their frames count how often those frames are destroyed. StartRoutine only queues a body, so
// a test starts its routines, steps the engine, then compares the log, the counts and the
// scheduler's running count. Most of the tests share one world through the fixture, while the
// cancellation tests build a new world for each case so that nothing carries over.
constexpr float kFrame = 1.0f / 60.0f;

// Counts the frames freed: a local of this type lives in every routine under test.
struct FrameGuard {
    int* freed;
    ~FrameGuard() { ++*freed; }
};

// Class and object are both called Host, so the log checks for "routine of Host" don't tell which
// of the two names is printed.
class Host : public Behaviour {};

// An engine with one behaviour to own the routines.
struct RoutineWorld {
    RoutineWorld() {
        go = engine.scene().CreateObject("Host");
        host = go->AddComponent<Host>();
    }
    // The scale is set through a static call rather than on the engine, so it is put back here;
    // one test ends with it at 0, which would stall timed waits.
    ~RoutineWorld() { Time::setTimeScale(1); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Records the frame of each step it reaches.
    Routine Ticker(int steps) {
        // Built when the body first runs, not when the routine is started. It is destroyed when
        // the body ends, when an exception unwinds it, or when a suspended frame is thrown away,
        // so it counts every way out.
        FrameGuard g{&freed};
        for (int i = 0; i < steps; ++i) {
            log.push_back("tick" + std::to_string(Time::frameCount()));
            co_await NextFrame();
        }
        log.push_back("done" + std::to_string(Time::frameCount()));
    }

    Engine engine;
    GameObject* go = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
    int freed = 0;
};

class RoutineTest : public ::testing::Test, public RoutineWorld {};

TEST_F(RoutineTest, StartsOnTheNextFrameAndResumesOncePerFrame) {
    // Uses up frame 1 so that the start falls between frames. Ticker(2) then logs in frames 2 and
    // 3, leaves its loop in frame 4 and is freed in that same step.
    Step();  // frame 1
    host->StartRoutine(Ticker(2));
    EXPECT_TRUE(log.empty());
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"tick2", "tick3", "done4"}));
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineStartedInsideTheRoutinePhaseAlsoWaitsForTheNextFrame) {
    // The captures live in the lambda object, not in the routine's frame, so the lambda is a named
    // local that outlives the steps. Calling a temporary lambda would leave the routine with a
    // dangling capture after its first suspension.
    auto starter = [this]() -> Routine {
        host->StartRoutine(Ticker(0));
        log.push_back("started" + std::to_string(Time::frameCount()));
        co_return;
    };
    host->StartRoutine(starter());
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"started1", "done2"}));
}

TEST_F(RoutineTest, SecondsFollowTheTimeScaleRealSecondsDoNot) {
    int scaledAt = -1, realAt = -1;
    auto scaled = [&]() -> Routine {
        co_await Seconds(0.1);
        scaledAt = static_cast<int>(Time::frameCount());
    };
    auto real = [&]() -> Routine {
        co_await RealSeconds(0.1);
        realAt = static_cast<int>(Time::frameCount());
    };
    Time::setTimeScale(0.5f);
    host->StartRoutine(scaled());
    host->StartRoutine(real());
    Step(20);
    // Both first run in frame 1 and count the deltas of frames 2, 3, ...: 0.1 s is 6 frames, 12 at half speed.
    EXPECT_EQ(realAt, 7);
    EXPECT_EQ(scaledAt, 13);
    // With a scale of 0 the scaled delta is 0, so the wait gets no shorter; the 100 frames would
    // be about 1.67 s of real time. Resetting scaledAt to -1 makes a late resume visible.
    Time::setTimeScale(0);
    scaledAt = -1;
    host->StartRoutine(scaled());
    Step(100);
    EXPECT_EQ(scaledAt, -1);
}

TEST_F(RoutineTest, UntilIsCheckedEachFrameAndAlwaysYieldsOnce) {
    bool flag = false;
    int passes = 0;
    auto waiter = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await Until([&] { return flag; });
            ++passes;
        }
    };
    host->StartRoutine(waiter());
    Step(3);
    EXPECT_EQ(passes, 0);
    // The condition reads the flag by reference, so the next check sees the change. The three
    // passes then fall in frames 4, 5 and 6.
    flag = true;
    Step();
    EXPECT_EQ(passes, 1);  // a condition that stays true does not loop within one frame
    Step(2);
    EXPECT_EQ(passes, 3);
}

// Not every throw is a std::exception: whatever it is, it ends only its own routine or tween and the frame goes on.
TEST_F(RoutineTest, ANonStandardThrowInAWaitOrATweenEndsOnlyThatOne) {
    LogCapture capture;
    auto badWait = [&]() -> Routine {
        FrameGuard g{&freed};
        co_await Until([]() -> bool { throw 42; });
    };
    host->StartRoutine(badWait());
    host->StartRoutine(Ticker(4));
    // The setter throws on its first call. Left running, this 1 s tween would need 60 frames, so
    // an active count of 0 after 8 frames shows that the throw ended it.
    DOValue<float>(nullptr, [] { return 0.0f; }, [](const float&) { throw 7; }, 1.0f, 1);
    TweenHandle good = DOAnchorPosX(go->rect(), 10, 0.1f);
    for (int i = 0; i < 8; ++i) ASSERT_NO_THROW(Step()) << i;
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(log.back(), "done5");
    EXPECT_EQ(go->rect().anchoredPosition.x, 10);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "routine of Host"));
    EXPECT_FALSE(good);
}

TEST_F(RoutineTest, NestedRoutinesRunAsChildrenAndPassTheirErrorsUp) {
    // The name is taken by value so that the frame owns its copy; a reference would dangle once
    // the caller's temporary is gone.
    auto child = [this](std::string name) -> Routine {
        log.push_back(name + "-in" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back(name + "-out" + std::to_string(Time::frameCount()));
    };
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("child broke");
    };
    auto parent = [&]() -> Routine {
        // A child starts in the frame that awaits it, and the parent goes on in the frame the
        // child ends, so a-out2 and b-in2 share frame 2. The failing child starts in frame 3 and
        // throws in frame 4, where the parent catches it.
        co_await child("a");
        co_await child("b");
        try {
            co_await failing();
        } catch (const std::exception& e) {
            log.push_back(std::string("caught ") + e.what());
        }
        log.push_back("parent-end" + std::to_string(Time::frameCount()));
    };
    host->StartRoutine(parent());
    Step(6);
    EXPECT_EQ(log, (std::vector<std::string>{"a-in1", "a-out2", "b-in2", "b-out3", "caught child broke",
                                             "parent-end4"}));
}

TEST(RoutineCancelTest, TheOwnerEndingItsActivityFreesTheRoutineWithoutResumingIt) {
    using RoutineTest = RoutineWorld;
    struct Case {
        const char* what;
        std::function<void(RoutineTest&, RoutineHandle)> act;
    } cases[] = {
        {"behaviour disabled", [](RoutineTest& t, RoutineHandle) { t.host->setEnabled(false); }},
        {"disabled and enabled again",
         [](RoutineTest& t, RoutineHandle) {
             // Enabling again before the next step must not revive the routine: the disable alone
             // has already ended it.
             t.host->setEnabled(false);
             t.host->setEnabled(true);
         }},
        {"object deactivated", [](RoutineTest& t, RoutineHandle) { t.go->SetActive(false); }},
        {"parent deactivated",
         [](RoutineTest& t, RoutineHandle) {
             // Reparenting comes first, so the object is switched off only through its ancestor.
             t.go->SetParent(t.engine.scene().CreateObject("Parent"));
             t.go->parent()->SetActive(false);
         }},
        {"object destroyed", [](RoutineTest& t, RoutineHandle) { Scene::Destroy(t.go); }},
        {"behaviour destroyed", [](RoutineTest& t, RoutineHandle) { Scene::Destroy(t.host); }},
        {"StopRoutine", [](RoutineTest& t, RoutineHandle h) { t.host->StopRoutine(h); }},
        {"StopAllRoutines", [](RoutineTest& t, RoutineHandle) { t.host->StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        RoutineWorld t;
        int childFreed = 0;
        auto child = [&]() -> Routine {
            FrameGuard g{&childFreed};
            // Never ends by itself, so a freed frame can only come from the cancellation.
            for (;;) co_await NextFrame();
        };
        auto parent = [&]() -> Routine {
            FrameGuard g{&t.freed};
            t.log.push_back("run");
            co_await child();
        };
        RoutineHandle h = t.host->StartRoutine(parent());
        // Frame 1 takes the parent into the child's wait and frame 2 resumes the child once, so
        // the cancellation meets a nested routine that is suspended.
        t.Step(2);
        ASSERT_EQ(t.log.size(), 1u) << c.what;
        ASSERT_TRUE(t.engine.routines().IsRunning(h)) << c.what;
        c.act(t, h);
        t.Step(3);
        EXPECT_EQ(t.log.size(), 1u) << c.what;
        EXPECT_FALSE(t.engine.routines().IsRunning(h)) << c.what;
        EXPECT_EQ(t.freed, 1) << c.what;
        EXPECT_EQ(childFreed, 1) << c.what;
        EXPECT_EQ(t.engine.routines().RunningCount(), 0u) << c.what;
    }
}

// A routine's locals often point back at its owner; their destructors must run while the owner still exists,
// the nested child's too, whether the object or only the behaviour goes.
TEST(RoutineCancelTest, ADestroyedOwnersFramesAreFreedBeforeTheOwnerIs) {
    struct OwnerCheck {
        Ref<Behaviour> owner;
        std::vector<bool>* seen;
        // Records whether the reference still resolves at the moment the frame is destroyed. The
        // vector gets one entry from the child and one from the parent.
        ~OwnerCheck() { seen->push_back(static_cast<bool>(owner)); }
    };
    for (bool objectGoes : {true, false}) {
        RoutineWorld t;
        std::vector<bool> ownerAliveAtFree;
        auto child = [&]() -> Routine {
            OwnerCheck c{Ref<Behaviour>(t.host), &ownerAliveAtFree};
            for (;;) co_await NextFrame();
        };
        auto parent = [&]() -> Routine {
            OwnerCheck c{Ref<Behaviour>(t.host), &ownerAliveAtFree};
            co_await child();
        };
        t.host->StartRoutine(parent());
        t.Step(2);
        if (objectGoes) Scene::Destroy(t.go);
        else Scene::Destroy(t.host);
        t.Step(2);
        EXPECT_EQ(ownerAliveAtFree, (std::vector<bool>{true, true})) << (objectGoes ? "object" : "behaviour");
        EXPECT_EQ(t.engine.routines().RunningCount(), 0u);
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerIsRefused) {
    LogCapture capture;
    go->SetActive(false);
    RoutineHandle h = host->StartRoutine(Ticker(1));
    EXPECT_FALSE(h);
    // Activating the object later must not start the refused routine after all.
    go->SetActive(true);
    Step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "routine not started: Host"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndNamesTheOwner) {
    LogCapture capture;
    auto bad = [&]() -> Routine {
        FrameGuard g{&freed};
        co_await NextFrame();
        throw std::runtime_error("kaboom");
    };
    host->StartRoutine(bad());
    host->StartRoutine(Ticker(4));
    Step(6);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "routine of Host"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "kaboom"));
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(log.back(), "done5");
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndTheFramesGoWithTheEngine) {
    RoutineHandle self;
    auto stopper = [&]() -> Routine {
        FrameGuard g{&freed};
        // Stopping the running routine doesn't cut its body short: it carries on to the next
        // co_await and is not resumed from there. The handle is already set, because the body
        // first runs in the step after StartRoutine returns.
        host->StopRoutine(self);
        log.push_back("after stop");
        co_await NextFrame();
        log.push_back("never");
    };
    self = host->StartRoutine(stopper());
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
    EXPECT_EQ(freed, 1);
    // Declared outside the block because the guard writes to it while the engine is being
    // destroyed.
    int pending = 0;
    {
        auto own = std::make_unique<Engine>();
        auto* h = own->scene().CreateObject("X")->AddComponent<Host>();
        auto forever = [&]() -> Routine {
            FrameGuard g{&pending};
            for (;;) co_await NextFrame();
        };
        h->StartRoutine(forever());
        own->Step(kFrame);
        own->Step(kFrame);
        EXPECT_EQ(pending, 0);
    }
    EXPECT_EQ(pending, 1);
}

}  // namespace

namespace {

TEST_F(RoutineTest, TheNextWakeIsTheSoonestTimedWait) {
    // The window's idle sleep stops short of it; frame and condition waits do not count.
    EXPECT_TRUE(std::isinf(engine.routines().SecondsUntilNextWake()));
    auto waitFor = [](double s) -> Routine { co_await Seconds(s); };
    auto untilNever = []() -> Routine { co_await Until([] { return false; }); };
    host->StartRoutine(untilNever());
    host->StartRoutine(waitFor(0.5));
    host->StartRoutine(waitFor(2));
    Step();  // the routines run to their waits
    EXPECT_NEAR(engine.routines().SecondsUntilNextWake(), 0.5, 1e-6);
    Step(6);  // 0.1 s
    EXPECT_NEAR(engine.routines().SecondsUntilNextWake(), 0.4, 1e-3);
    // 36 frames have now been counted, 0.6 s, so the 0.5 s wait is gone and the 2 s wait has 1.4 s
    // left.
    Step(30);  // the short wait is over
    EXPECT_NEAR(engine.routines().SecondsUntilNextWake(), 2 - 36 * kFrame, 1e-3);
}

}  // namespace
