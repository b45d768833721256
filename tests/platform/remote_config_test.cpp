// Remote switches through the bridge setters and the JSON entry point: only the exact text "true" is on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/DesktopHost.h"
#include "game/platform/AndroidAgent.h"
#include "game/platform/SDK_AD_Manager.h"
#include "game/platform/SDK_CP_Manager.h"

using namespace game;

namespace {

// Feeds remote settings to two managers by two routes and checks the flags they end up with.
// AndroidAgent's setters take text and are checked after a frame, while SetRemoteConfigValue takes
// a JSON object and is checked at once. Managers, agent tasks and host are shared by the process,
// so the fixture clears them before and after each test. The host pointer is borrowed and may be
// used only while that host stays installed.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDK_AD_Manager::DestroyInstance();
        SDK_CP_Manager::ResetInstance();
        AndroidAgent::ClearTasks();
        engine::HostConfig config;
        // The version list test compares its pieces with this value.
        config.appVersion = "1.0.0";
        auto h = std::make_unique<engine::DesktopHost>(config);
        // Kept before the move, since Install takes over the ownership.
        host = h.get();
        engine::Host::Install(std::move(h));
        agent = AndroidAgent::Instance();
    }
    void TearDown() override {
        engine::Host::Install(nullptr);
        SDK_AD_Manager::DestroyInstance();
        SDK_CP_Manager::ResetInstance();
        AndroidAgent::ClearTasks();
    }
    void Frame() { engine.Step(1.0f / 60); }

    engine::Engine engine;
    engine::DesktopHost* host = nullptr;
    AndroidAgent* agent = nullptr;
};

TEST_F(RemoteConfigTest, SwitchIsOnOnlyForTheExactTextTrue) {
    SDK_AD_Manager& ads = SDK_AD_Manager::Inst();
    SDK_CP_Manager& cp = SDK_CP_Manager::Inst();
    for (const char* text : {"true", "True", "1", "TRUE", " true", "", "false", "yes"}) {
        SCOPED_TRACE(std::string("'") + text + "'");
        // Near misses such as a capital letter, a leading space or the digit 1 must all count as
        // off.
        bool on = std::string(text) == "true";
        // Start from the other state so a setter that does nothing is caught.
        ads.SetAdSwitch(!on);
        cp.SetBVerifySkipOn(!on);
        cp.BRealIDVerification = !on;
        agent->SetAdSwitch(text);
        agent->SetVerifySkipOn(text);
        agent->SetRealIDVerify(text);
        Frame();
        EXPECT_EQ(ads.AdSwitch(), on);
        EXPECT_EQ(cp.BVerifySkipOn(), on);
        EXPECT_EQ(cp.BRealIDVerification, on);

        // Flipped back again, so the JSON route cannot pass on what the setters left behind. No
        // frame is run before the checks.
        ads.SetAdSwitch(!on);
        cp.SetBVerifySkipOn(!on);
        cp.SetRemoteConfigValue(std::string(R"({"ad_switch":")") + text + R"(","verify_skip_on":")" + text +
                                R"("})");
        EXPECT_EQ(ads.AdSwitch(), on) << "the JSON entry point applies at once";
        EXPECT_EQ(cp.BVerifySkipOn(), on);
    }
}

TEST_F(RemoteConfigTest, JsonEntryPointLogsCopiesTheShareCodeAndIgnoresGarbage) {
    SDK_CP_Manager& cp = SDK_CP_Manager::Inst();
    engine::LogCapture log;
    int skipChanges = 0;
    // Starting from a freshly reset manager, the JSON call below should announce exactly one
    // change.
    cp.verifySkipChanged.Add([&](bool) { ++skipChanges; });
    cp.SetRemoteConfigValue(R"({"ad_switch":"true","verify_skip_on":"true","zimbo_kouling":"SHARE-42"})");
    EXPECT_TRUE(log.Contains("收到ios发来消息 ad_switch:true verify_skip_on:true"));
    EXPECT_EQ(host->Clipboard(), "SHARE-42");
    EXPECT_EQ(skipChanges, 1) << "the verification window hears of it";

    // Missing and non-text values read as off; an empty share code leaves the clipboard alone.
    cp.SetRemoteConfigValue(R"({"ad_switch":true})");
    // The value is a JSON boolean and not the text "true", so it counts as off even though the
    // call before had switched it on.
    EXPECT_FALSE(SDK_AD_Manager::Inst().AdSwitch());
    // The key is missing from this object, which switches the flag off and does not keep its old
    // state.
    EXPECT_FALSE(cp.BVerifySkipOn());
    EXPECT_EQ(host->Clipboard(), "SHARE-42");

    // Set to on first, so input that wrongly reset the switch to off would be noticed.
    SDK_AD_Manager::Inst().SetAdSwitch(true);
    for (const char* garbage : {"", "not json", "[1,2]", "\"true\"", "{\"ad_switch\":"}) {
        SCOPED_TRACE(garbage);
        // Each input has to log its own error and cannot pass on the one before.
        log.Clear();
        cp.SetRemoteConfigValue(garbage);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a JSON object"));
        EXPECT_TRUE(SDK_AD_Manager::Inst().AdSwitch()) << "nothing changed";
    }
}

TEST_F(RemoteConfigTest, VersionListMatchesOnePieceExactly) {
    struct Case {
        const char* list;
        bool match;
    };
    // The list is split at ASCII and full-width commas, the pieces are trimmed, and one of them
    // must equal the app version 1.0.0 in full. So 1.0.00 and 1.0 fail despite the common start,
    // and empty pieces match nothing.
    for (const Case& c : {
             Case{" 1.0.1，1.0.0,", true},  // leading space, full-width comma, trailing comma
             Case{"1.0.0", true},
             Case{"，, 1.0.0 ,，", true},
             Case{"0.9.0, 1.0.0 ", true},
             Case{"1.0.1,1.0.2", false},
             Case{"1.0.00", false},
             Case{"1.0", false},
             Case{"", false},
             Case{",", false},
         }) {
        SCOPED_TRACE(c.list);
        // Starts from the wrong answer, so a setter that does nothing fails on every row.
        SDK_CP_Manager::Inst().BVerifyCurrentVersion = !c.match;
        agent->SetVerifyVersion(c.list);
        Frame();
        EXPECT_EQ(SDK_CP_Manager::Inst().BVerifyCurrentVersion, c.match);
    }
}

}  // namespace
