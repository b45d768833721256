// Rewarded videos end to end: the request, the desktop provider's thread, the bridge queue and the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/platform/DesktopAdOverlay.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/UIWindowBase.h"
#include "engine/platform/DesktopAdSdk.h"
#include "engine/ui/Button.h"
#include "game/platform/AndroidAgent.h"
#include "game/platform/IAdResultReceiver.h"
#include "game/platform/KORRO_SDK_Delegate.h"
#include "game/platform/RewardedAdRequest.h"
#include "game/platform/SDK_AD_Manager.h"

using namespace game;
using engine::DesktopAdSdk;

namespace {

// Stands in for the game scene: counts results and hands them to the request, as the main controller does.
struct SceneStub : IAdResultReceiver {
    // Has to be set before a result arrives, since VideoAdDone uses it without a check.
    RewardedAdRequest* request = nullptr;
    std::vector<bool> results;
    // The thread of the latest result, kept so a test can compare it with its own.
    std::thread::id thread;
    void VideoAdDone(bool watched, bool) override {
        results.push_back(watched);
        thread = std::this_thread::get_id();
        request->Done(watched);
    }
};

// Runs the whole path of a rewarded video: Watch asks the installed provider, whose thread reports
// back through the bridge queue, and an engine step hands the result to the stub, which calls Done
// on the request. Services and actions write into one events list, so the tests can compare the
// order across all of them.
class RewardedAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager and the task queue outlive a single test, so both are emptied before the new
        // provider goes in; a result left by an earlier test would otherwise reach this one.
        SDK_AD_Manager::DestroyInstance();
        AndroidAgent::ClearTasks();
        auto sdk = std::make_unique<DesktopAdSdk>(DesktopAdSdk::Mode::Success);
        // Install takes the ownership, so this plain pointer is good only until TearDown installs
        // null.
        provider = sdk.get();
        engine::AdSdk::Install(std::move(sdk));
        request.SetServices({
            .openLoading = [this] { events.push_back("open"); },
            .closeLoading = [this] { events.push_back("close"); },
            .showTip = [this](const std::string& tip) { events.push_back("tip " + tip); },
            .delayRealSeconds = [this](float s, std::function<void()> fn) {
                events.push_back("delay " + std::to_string(static_cast<int>(s)));
                // The action is stored and not run, which lets a test check the state before the
                // delay ends and then fire it by hand.
                delayed = std::move(fn);
            },
            .getLanguage = [](const std::string& key) { return "[" + key + "]"; },
        });
        stub.request = &request;
        SDK_AD_Manager::Inst().SetResultReceiver(&stub);
    }
    void TearDown() override {
        SDK_AD_Manager::DestroyInstance();
        engine::AdSdk::Install(nullptr);
        AndroidAgent::ClearTasks();
    }
    // Lets the provider's thread deliver, then runs one frame (the bridge drains its queue).
    void Frame(float dt = 1.0f / 60) {
        // Flush has to come before Step. Otherwise the result could reach the queue after the
        // frame has drained it, and the test would depend on thread timing.
        provider->Flush();
        engine.Step(dt);
    }
    std::function<void()> Note(std::string what) {
        // The text is captured by value because the action runs long after Note has returned.
        return [this, what] { events.push_back(what); };
    }

    engine::Engine engine;
    DesktopAdSdk* provider = nullptr;
    RewardedAdRequest request;
    SceneStub stub;
    std::vector<std::string> events;
    std::function<void()> delayed;
};

TEST_F(RewardedAdTest, TwoRequestsBeforeOneResultRunBothActionsInOrder) {
    struct Case {
        DesktopAdSdk::Mode mode;
        std::vector<std::string> after;
    };
    // Both requests share one outcome: their actions run in the order asked, after the loading has
    // closed, and a failure adds a single tip for the two together.
    for (const Case& c : {
             Case{DesktopAdSdk::Mode::Success, {"close", "ok 1", "ok 2"}},
             Case{DesktopAdSdk::Mode::Fail, {"close", "fail 1", "fail 2", "tip [gg_sb]"}},
         }) {
        SCOPED_TRACE(DesktopAdSdk::ModeName(c.mode));
        provider->SetMode(c.mode);
        events.clear();
        stub.results.clear();
        request.Watch(0, Note("ok 1"), Note("fail 1"));
        request.Watch(3, Note("ok 2"), Note("fail 2"));
        EXPECT_TRUE(request.isAd());
        EXPECT_EQ(events, (std::vector<std::string>{"open"}));  // one overlay; nothing runs inside the request
        events.clear();
        Frame();
        // One frame is enough for the result; the second would bring out a duplicate, which the
        // count below would catch.
        Frame();
        EXPECT_EQ(stub.results.size(), 1u) << "one video on screen, one result";
        EXPECT_EQ(stub.thread, std::this_thread::get_id()) << "results arrive on the main thread";
        EXPECT_EQ(events, c.after);
        EXPECT_FALSE(request.isAd());
        EXPECT_EQ(request.pendingCount(), 0u);
    }
}

TEST_F(RewardedAdTest, WatchedAdOfUnknownTypeGrantsNothing) {
    engine::LogCapture log;
    // No reward belongs to type 42, so neither action runs although the video was watched. The
    // loading still closes and the request ends, so it isn't left waiting.
    request.Watch(42, Note("ok"), Note("fail"));
    Frame();
    EXPECT_EQ(stub.results, std::vector<bool>{true}) << "the view still reaches the game scene";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未知广告类型：42"));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
    EXPECT_FALSE(request.isAd());
}

TEST_F(RewardedAdTest, ThrowingActionIsLoggedAndTheOthersStillRunOnce) {
    engine::LogCapture log;
    int again = 0;
    // The exception must stop neither the actions queued behind it nor the clean-up of the
    // request. A null failure action is accepted as well.
    request.Watch(1, [] { throw std::runtime_error("shop refresh broke"); }, nullptr);
    request.Watch(2, Note("ok 2"), nullptr);
    // An action that asks for another ad starts a new request; the old chains are gone by then.
    request.Watch(4, [this, &again] { request.Watch(5, [&again] { ++again; }, nullptr); }, nullptr);
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "shop refresh broke"));
    EXPECT_NE(std::find(events.begin(), events.end(), "ok 2"), events.end());
    EXPECT_TRUE(request.isAd());
    // The three old requests are gone and the one left is type 5, asked for from inside the action
    // of type 4.
    EXPECT_EQ(request.pendingCount(), 1u);
    Frame();
    EXPECT_EQ(again, 1);
    // Still one after the second result, so the first chain was not kept and run again.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ok 2"), 1);
    EXPECT_FALSE(request.isAd());
}

TEST_F(RewardedAdTest, AdNotPlayableFailsAtOnceAndClosesTheLoadingLater) {
    // Overrides nothing, so the request gets the base class's answer, which it treats as no video
    // to play.
    struct NoVideo : SDK_AD_Base {};
    SDK_AD_Manager::Inst().SetSdk(std::make_unique<NoVideo>());
    request.Watch(0, Note("ok"), Note("fail"));
    // No frame has run yet: the failure happens inside Watch itself. The loading stays open for
    // now, as its closing is handed to the delay of 2 seconds.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "fail", "tip [gg_sb]", "delay 2"}));
    EXPECT_FALSE(request.isAd());
    ASSERT_TRUE(delayed);
    delayed();
    EXPECT_EQ(events.back(), "close");
}

TEST_F(RewardedAdTest, InteractiveVideoRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        float watchSeconds;
        bool pressClose;
        const char* expect;
    };
    provider->SetMode(DesktopAdSdk::Mode::Interactive);
    // The first viewer presses Close after 2 seconds; the second lets about 5.2 seconds pass in
    // steps of 0.1 and presses nothing, so the video has to end by itself.
    for (const Case& c : {Case{"closed early", 2.0f, true, "fail"}, Case{"watched", 5.2f, false, "ok"}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        request.Watch(0, Note("ok"), Note("fail"));
        Frame();
        auto* overlay = provider->overlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_NE(engine.scene().Find(engine::DesktopAdOverlay::kObjectName), nullptr);
        for (float t = 0; t < c.watchSeconds; t += 0.1f) Frame(0.1f);
        if (c.pressClose) {
            auto* close = engine.scene().Find(std::string(engine::DesktopAdOverlay::kObjectName) + "/Close");
            ASSERT_NE(close, nullptr);
            close->GetComponent<engine::Button>()->Click();
        }
        // Leaves frames for the result to pass through the queue and for the overlay to leave the
        // scene before both are checked.
        Frame();
        Frame();
        EXPECT_EQ(provider->overlay(), nullptr);
        EXPECT_EQ(engine.scene().Find(engine::DesktopAdOverlay::kObjectName), nullptr);
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string(c.expect)), 1);
        // Counts the opposite action, which must not have run: "fail" when "ok" is expected, and
        // the other way round.
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string(c.expect) == "ok" ? "fail" : "ok"), 0);
        EXPECT_FALSE(request.isAd());
    }
}

TEST_F(RewardedAdTest, VendorVideoEventsFinishTheRequest) {
    struct Case {
        const char* callback;
        const char* expect;
    };
    // Vendor events are addressed by object name, so this name has to match the one given to
    // Deliver below.
    auto* go = engine.scene().CreateObject("KorroDelegate");
    go->AddComponent<KORRO_SDK_Delegate>();
    for (const Case& c : {Case{"onVideoCloseAfterComplete_video", "ok"}, Case{"onVideoError_video", "fail"}}) {
        SCOPED_TRACE(c.callback);
        struct Quiet : SDK_AD_Base {
            bool IsVideoAdPlayable() override { return true; }
        };
        // Claims a playable video but never reports a result, so whatever finishes the request
        // must have come from the vendor callback.
        SDK_AD_Manager::Inst().SetSdk(std::make_unique<Quiet>());  // only the vendor reports
        events.clear();
        request.Watch(2, Note("ok"), Note("fail"));
        ASSERT_TRUE(engine::HostReceiver::Deliver(engine.scene(), "KorroDelegate", c.callback, "{}"));
        EXPECT_TRUE(request.isAd()) << "the result waits for the next frame";
        Frame();
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string(c.expect)), 1);
        EXPECT_EQ(events.size(), std::string(c.expect) == "ok" ? 3u : 4u);  // open, close, action[, tip]
        EXPECT_FALSE(request.isAd());
    }
}

// The loading window blocks the game while a video is asked for: a pop-up over everything, taking taps,
// with a visible waiting cue.
TEST(PanelLoadingTemplate, IsAPopUpThatTakesTapsAndShowsItIsWaiting) {
    engine::Engine engine;
    auto oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(LK_RES_DIR);
    engine::GameObject* go = engine::Resources::Instantiate("templates/PanelLoading");
    // The resource root is shared by the whole process, so it is put back before the first
    // assertion that could leave the test early.
    engine::Resources::SetRoot(oldRoot);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "PanelLoading");
    auto* window = go->GetComponent<UIWindowBase>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->UIType, UIType::PopUp);
    auto* image = go->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // Without this the image would let taps through to the windows below.
    EXPECT_TRUE(image->raycastTarget);
    auto* loading = go->GetComponent<PanelLoading>();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->spinner);
    // The ring turns while open and stops with the window.
    loading->OnOpen();
    engine.Step(0.3f);
    EXPECT_NE(loading->spinner->rect().localRotation, 0.0f);
    loading->OnClose();
    // The angle is read after closing and compared exactly, since another 0.3 seconds must not
    // turn the ring at all.
    float stopped = loading->spinner->rect().localRotation;
    engine.Step(0.3f);
    EXPECT_EQ(loading->spinner->rect().localRotation, stopped);
}

}  // namespace
