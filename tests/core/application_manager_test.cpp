// Application manager: the three update chains, the start-up order and the on-screen log mirror.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "game/core/ApplicationManager.h"
#include "game/core/ApplicationStatusManager.h"
#include "game/ui/InputManager.h"
#include "game/ui/ResPath.h"
#include "game/ui/Timer.h"

using namespace game;
using engine::Log;
using engine::LogLevel;

namespace {

// Runs a manager inside a real engine and reads the results from outside: hook counters, a trace
// vector, and a PanelState that the fake panel writes to. The fixture prepares a resource folder,
// a panel factory and empty chains, Make adds the manager, and a test then registers hooks or
// calls AppLaunch before stepping frames. The chains, factories, timers, states and path table are
// static and outlive a test, so they are reset both before and after each one.
struct PanelState {
    int built = 0, scrolls = 0;
    bool shown = true;
    std::string text;
};

class FakePanel : public DebugPanelView {
public:
    // The state is shared with the fixture because the factory hands the panel itself away as a
    // unique_ptr; the counts stay readable after the panel is gone.
    explicit FakePanel(std::shared_ptr<PanelState> s) : s_(std::move(s)) {}
    void SetText(const std::string& text) override { s_->text = text; }
    void SetShown(bool shown) override { s_->shown = shown; }
    void ScrollToBottom() override { ++s_->scrolls; }

private:
    std::shared_ptr<PanelState> s_;
};

// Counts the fixed steps that the scene delivers to an ordinary behaviour, as the reference for
// the s_FixedUpdate chain.
class FixedCounter : public engine::Behaviour {
public:
    int fixed = 0;

protected:
    void FixedUpdate() override { ++fixed; }
};

// Points at the running fixture's trace and is null outside a test. EnterStatus builds
// TracingStatus from its type alone, so the state has no other way to reach the fixture.
std::vector<std::string>* g_trace = nullptr;

class TracingStatus : public IApplicationStatus {
public:
    void OnUpdate() override {
        if (g_trace) g_trace->push_back("state");
    }
};

class ApplicationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetServices();
        oldRoot = engine::Resources::Root();
        dir = std::filesystem::temp_directory_path() /
              ("lk_app_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "TemplatePath") << "PanelDebug\ttemplates/PanelDebug\n";
        engine::Resources::SetRoot(dir);
        panel = std::make_shared<PanelState>();
        ApplicationManager::DebugPanelFactory() = [p = panel] {
            ++p->built;
            return std::make_unique<FakePanel>(p);
        };
        g_trace = &trace;
    }
    void TearDown() override {
        g_trace = nullptr;
        engine.scene().Clear();  // unsubscribes the log mirror
        ResetServices();
        engine::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
        Log::SetConsoleEnabled(true);
    }
    // A leftover hook would shift the sizes the launch test checks: with one stale entry in
    // s_Update it would see 2 and 3 instead of 1 and 2.
    static void ResetServices() {
        ApplicationManager::s_Update.Clear();
        ApplicationManager::s_LateUpdate.Clear();
        ApplicationManager::s_FixedUpdate.Clear();
        ApplicationManager::WindowManagerInit() = nullptr;
        ApplicationManager::DebugPanelFactory() = nullptr;
        Timer::Reset();
        ApplicationStatusManager::Reset();
        ResPath::pathDic.clear();
    }
    ApplicationManager* Make(bool isLogError) {
        auto* app = engine.scene().CreateObject("ApplicationManager")->AddComponent<ApplicationManager>();
        app->isLogError = isLogError;
        return app;
    }

    engine::Engine engine;
    std::filesystem::path oldRoot, dir;
    std::shared_ptr<PanelState> panel;
    std::vector<std::string> trace;
};

TEST_F(ApplicationManagerTest, FrameRunsTheThreeChainsAndAFailingEntryDoesNotStopTheOthers) {
    Make(false);
    auto* probe = engine.scene().CreateObject("Probe")->AddComponent<FixedCounter>();
    int update = 0, late = 0, fixed = 0, after = 0;
    ApplicationManager::s_Update.Add("count", [&] { ++update; });
    // The throwing entry stands between two counters, so the test covers entries on both sides of
    // the failure.
    ApplicationManager::s_Update.Add("bad", [] { throw std::runtime_error("broken hook"); });
    int afterId = ApplicationManager::s_Update.Add("after", [&] { ++after; });
    ApplicationManager::s_LateUpdate.Add("late", [&] { ++late; });
    ApplicationManager::s_FixedUpdate.Add("fixed", [&] { ++fixed; });
    engine::LogCapture log;
    for (int i = 0; i < 5; ++i) engine.Step(0.03f);
    EXPECT_EQ(update, 5);
    EXPECT_EQ(after, 5);
    EXPECT_EQ(late, 5);
    // Without this check the next one could pass as 0 == 0. The exact number depends on the fixed
    // step length, so the two counters are compared with each other after 5 x 0.03 = 0.15 seconds.
    EXPECT_GT(probe->fixed, 0);
    EXPECT_EQ(fixed, probe->fixed);  // once per fixed step, like any behaviour
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken hook"));
    ApplicationManager::s_Update.Remove(afterId);
    engine.Step(0.03f);
    EXPECT_EQ(after, 5);
}

TEST_F(ApplicationManagerTest, LaunchStartsTheServicesInOrderAndTimersRunBeforeTheState) {
    ApplicationManager* app = Make(false);
    bool inputReady = false, pathsReady = false;
    // Starts at a value the check below cannot accept, so the test fails if the hook is never
    // called.
    size_t updateHooksAtWindowManager = 99;
    // The hook runs in the middle of AppLaunch, so it samples what is ready at that moment;
    // reading the same values after the launch would not show the order.
    ApplicationManager::WindowManagerInit() = [&] {
        pathsReady = ResPath::GetPath("PanelDebug").has_value();
        inputReady = InputManager::hasInit();
        updateHooksAtWindowManager = ApplicationManager::s_Update.size();  // timers in, states not yet
    };
    app->AppLaunch();
    EXPECT_TRUE(pathsReady);
    EXPECT_TRUE(inputReady);
    EXPECT_EQ(updateHooksAtWindowManager, 1u);
    EXPECT_EQ(ApplicationManager::s_Update.size(), 2u);

    engine::LogCapture log;
    app->AppLaunch();  // a second launch must not hook anything twice
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AppLaunch"));
    EXPECT_EQ(ApplicationManager::s_Update.size(), 2u);

    // The state is entered before the timer is queued, so the expected order can only come from
    // the chain, not from the order of these two calls.
    ApplicationStatusManager::EnterStatus<TracingStatus>();
    Timer::DelayCallBack(0, [&] { trace.push_back("timer"); });
    engine.Step(1 / 60.f);
    EXPECT_EQ(trace, (std::vector<std::string>{"timer", "state"}));
}

TEST_F(ApplicationManagerTest, WithLogErrorOffNothingSubscribesAndNoPanelIsBuilt) {
    ApplicationManager* app = Make(false);
    app->AppLaunch();
    Log::Info("hello");
    Log::Error("something broke");
    engine.Step(1 / 60.f);
    EXPECT_FALSE(app->subscribedToLog());
    EXPECT_EQ(panel->built, 0);
    EXPECT_EQ(app->debugPanel(), nullptr);
    EXPECT_EQ(app->debugText(), "");
}

TEST_F(ApplicationManagerTest, WithLogErrorOnThePanelMirrorsLinesAndErrorsShowIt) {
    ApplicationManager* app = Make(true);
    app->AppLaunch();
    EXPECT_TRUE(app->subscribedToLog());
    EXPECT_EQ(panel->built, 0);  // built on the first line, not before

    Log::Info("one");
    EXPECT_EQ(panel->built, 1);
    EXPECT_FALSE(panel->shown);
    Log::Warning("two");
    EXPECT_EQ(panel->text, "one\ntwo\n");
    EXPECT_FALSE(panel->shown);
    EXPECT_EQ(panel->scrolls, 0);

    Log::Error("three");
    // The line break lies inside the colour tag, so the closing tag follows it and the next line
    // starts right after the tag.
    EXPECT_EQ(panel->text, "one\ntwo\n<color=red>three\n</color>");
    EXPECT_TRUE(panel->shown);
    EXPECT_EQ(panel->scrolls, 1);
    EXPECT_EQ(panel->built, 1);

    // A line from the host thread waits for the main thread's next frame.
    std::thread([] { Log::Info("from host"); }).join();
    // The join has already ended the host thread, so the line's absence means it is queued, not
    // that it has yet to be logged.
    EXPECT_EQ(panel->text.find("from host"), std::string::npos);
    engine.Step(1 / 60.f);
    EXPECT_NE(panel->text.find("from host\n"), std::string::npos);

    // Destroyed: the subscription goes with it.
    engine::Ref<ApplicationManager> ref(app);
    // The object is gone by the end of the next step, and app must not be used from then on; the
    // Ref is what still tells the test about it.
    engine::Scene::Destroy(app->gameObject());
    engine.Step(1 / 60.f);
    EXPECT_FALSE(ref);
    Log::Info("after");  // must not reach the dead component
    EXPECT_EQ(ApplicationManager::Instance(), nullptr);
}

TEST_F(ApplicationManagerTest, TheSceneFilePlacesItWithItsSwitches) {
    // The two switches get opposite values, so a loader that mixed them up would fail.
    const auto scene = engine::Json::parse(R"({"roots": [{"name": "Main", "components": [
        {"type": "ApplicationManager", "isLogError": true, "logEnable": false}]}]})");
    ASSERT_TRUE(engine::Resources::BuildScene(scene, "test scene", engine.scene()));
    ApplicationManager* app = ApplicationManager::Instance();
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->isLogError);
    EXPECT_FALSE(app->logEnable);
}

TEST_F(ApplicationManagerTest, InstanceIsFoundInTheScene) {
    EXPECT_EQ(ApplicationManager::Instance(), nullptr);
    ApplicationManager* app = Make(false);
    EXPECT_EQ(ApplicationManager::Instance(), app);
}

}  // namespace
