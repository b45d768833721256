// The bridge's task queue and host messages: posting from other threads, frame order, failures.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/platform/DesktopHost.h"
#include "game/platform/AndroidAgent.h"
#include "game/platform/SDK_AD_Manager.h"
#include "game/platform/SDK_CP_Manager.h"

using namespace game;

namespace {

// The queue, the two managers and the installed host are shared by the whole process, so they are
// reset on both sides of each test.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidAgent::ClearTasks();
        SDK_AD_Manager::DestroyInstance();
        SDK_CP_Manager::ResetInstance();
    }
    void TearDown() override {
        // The host goes first, so that it cannot post to the managers and the queue while they are
        // being reset.
        engine::Host::Install(nullptr);
        SDK_AD_Manager::DestroyInstance();
        SDK_CP_Manager::ResetInstance();
        AndroidAgent::ClearTasks();
    }
    // Ownership moves to engine::Host. The returned reference is valid only until another host, or
    // none, is installed.
    engine::DesktopHost& InstallHost(engine::HostConfig config = {}) {
        auto host = std::make_unique<engine::DesktopHost>(std::move(config));
        auto& ref = *host;
        engine::Host::Install(std::move(host));
        return ref;
    }
    void Frame() { engine.Step(1.0f / 60); }

    engine::Engine engine;
};

TEST_F(HostBridgeTest, TwoHostMessagesInOneFrameApplyInOrderOnTheMainThread) {
    engine::DesktopHost& host = InstallHost();
    // The bridge has to exist before the messages come, because they are addressed to it by its
    // object name.
    ASSERT_NE(AndroidAgent::Instance(), nullptr);
    engine::LogCapture log;
    // The two kinds of message alternate, so a queue that grouped them by method would show up in
    // the log order below.
    std::thread([&] {
        host.PostMessage("AndroidAgent", "SetAdSwitch", "true");
        host.PostMessage("AndroidAgent", "SetShareCode", "first");
        host.PostMessage("AndroidAgent", "SetAdSwitch", "false");
        host.PostMessage("AndroidAgent", "SetShareCode", "second");
    }).join();
    EXPECT_TRUE(log.lines().empty()) << "nothing happens on the host's thread";
    Frame();
    // The later message of each kind wins: true and then false leaves the switch off.
    EXPECT_FALSE(SDK_AD_Manager::Inst().AdSwitch());
    EXPECT_EQ(host.Clipboard(), "second");
    // The end state alone would not show that the first two messages ran. The filter keeps just
    // the bridge's own lines, so other logging cannot disturb the comparison.
    std::vector<std::string> bridge;
    for (auto& line : log.lines())
        if (line.text.starts_with("云控") && line.level == engine::LogLevel::Error) bridge.push_back(line.text);
    EXPECT_EQ(bridge, (std::vector<std::string>{"云控广告开关：true", "云控栗影口令：first", "云控广告开关：false",
                                                "云控栗影口令：second"}));
}

TEST_F(HostBridgeTest, ThrowingTaskIsLoggedAndTheNextStillRuns) {
    ASSERT_NE(AndroidAgent::Instance(), nullptr);
    engine::LogCapture log;
    std::vector<std::string> ran;
    AndroidAgent::PostTask([&] { ran.push_back("a"); });
    // The exception must stay inside its own task, or it would leave the frame and take the tasks
    // behind it along.
    AndroidAgent::PostTask([] { throw std::runtime_error("bad task"); });
    // A task may post another while the queue is being drained. The new one waits for the next
    // frame, so a task that keeps posting cannot hold up the current one.
    AndroidAgent::PostTask([&] {
        ran.push_back("c");
        AndroidAgent::PostTask([&] { ran.push_back("posted while running"); });
    });
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad task"));
    Frame();
    EXPECT_EQ(ran.back(), "posted while running") << "kept for the next frame";
}

TEST_F(HostBridgeTest, TasksPostedFromManyThreadsEachRunOnceInTheirThreadsOrder) {
    ASSERT_NE(AndroidAgent::Instance(), nullptr);
    constexpr int kThreads = 4, kEach = 2000;
    // One list per posting thread. The tasks fill them on the main thread during Frame, so they
    // need no lock.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    // Holds the threads back until all of them are created, so that they post at the same time.
    std::atomic<bool> go{false};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) AndroidAgent::PostTask([&seen, t, i] { seen[t].push_back(i); });
        });
    go = true;
    // Drain while the threads are still posting.
    auto total = [&] { return seen[0].size() + seen[1].size() + seen[2].size() + seen[3].size(); };
    // Ends when all 8000 tasks have run. The frame cap turns a lost task into a failed size check
    // instead of an endless loop.
    for (int frames = 0; total() < size_t(kThreads * kEach) && frames < 100000; ++frames) Frame();
    for (auto& th : threads) th.join();
    // One more frame after the joins gives a task that was queued twice the chance to show up as a
    // wrong size.
    Frame();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kEach));
        // Order is promised within one thread only; nothing is checked about how the threads
        // interleave.
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST_F(HostBridgeTest, BadHostMessagesAreLoggedAndDropped) {
    InstallHost();
    ASSERT_NE(AndroidAgent::Instance(), nullptr);
    engine::LogCapture log;
    // Two messages fail in different ways, an unknown object and an unknown method, ahead of a
    // good one that must not be lost with them.
    engine::Host::Get().PostMessage("Nobody", "SetAdSwitch", "true");
    engine::Host::Get().PostMessage("AndroidAgent", "SetNothing", "true");
    engine::Host::Get().PostMessage("AndroidAgent", "SetAdSwitch", "true");
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Nobody': no such object"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SetNothing to 'AndroidAgent': the object does not answer"));
    EXPECT_TRUE(SDK_AD_Manager::Inst().AdSwitch()) << "the good message after them still arrives";
}

TEST_F(HostBridgeTest, DestroyedBridgeDropsItsTasksAndIsMadeAgainWhenNeeded) {
    AndroidAgent* first = AndroidAgent::Instance();
    ASSERT_NE(first, nullptr);
    int ran = 0;
    AndroidAgent::PostTask([&] { ++ran; });
    // The destroy is carried out by FlushDestroys, so the bridge is already gone when the next
    // frame runs.
    engine::Scene::Destroy(first->gameObject());
    engine.scene().FlushDestroys();
    Frame();
    EXPECT_EQ(ran, 0);
    // Exists only looks, while Instance on the next line creates a new bridge.
    EXPECT_FALSE(AndroidAgent::Exists());
    ASSERT_NE(AndroidAgent::Instance(), nullptr);
    AndroidAgent::PostTask([&] { ++ran; });
    Frame();
    // A count of 2 would mean that the task posted to the first bridge had survived it.
    EXPECT_EQ(ran, 1) << "one drain per frame, from the new bridge's hook";
}

}  // namespace
