// The desktop host's config file and its answers: host methods, the remote push and the OAID message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostReceiver.h"
#include "game/platform/AndroidAgent.h"
#include "game/platform/SDK_AD_Manager.h"
#include "game/platform/SDK_CP_Manager.h"

using engine::DesktopHost;
using engine::Host;
using engine::HostConfig;

namespace {

// The temporary stream closes at the end of its statement, so the text is on disk before the path
// is returned. A file of the same name is overwritten.
std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / ("lk_host_" + name);
    std::ofstream(path) << text;
    return path;
}

// Holds the awkward forms on purpose: "True" beside "true", a list beside a single text for the
// device ids, and versions with a leading space, a full-width comma and a trailing comma.
const char* kFull = R"({
  // comments are allowed, as in the other content files
  "mainChannel": "main-7", "channel": "store-3",
  "remote": {"ad_switch": "true", "verify_skip_on": "True", "zimbo_kouling": "CODE-9", "real_id_verify": "true"},
  "versions": " 0.9.0，1.0.0,",
  "deviceIds": {"imei": ["imei-0", "imei-1"], "meid": "meid-0", "oaid": "oaid-x"},
  "appVersion": "1.0.0",
  "settings": {"kpxAppKey": "0123456789abcdef0123456789abcdef"}
})";

TEST(HostConfigTest, FileAnswersTheHostMethods) {
    engine::Engine engine;
    HostConfig config = HostConfig::Load(WriteFile("full.json", kFull));
    DesktopHost host(config);
    EXPECT_EQ(host.Call(Host::kActivity, "GetMainChannel"), "main-7");
    EXPECT_EQ(host.Call(Host::kActivity, "GetChannel", {"activity"}), "store-3");
    EXPECT_EQ(host.Call(Host::kActivity, "GetRemoteConfigValue", {"zimbo_kouling"}), "CODE-9");
    // An unknown key gives an empty text, while an unknown method, further down, gives no value at
    // all and a warning.
    EXPECT_EQ(host.Call(Host::kActivity, "GetRemoteConfigValue", {"missing"}), "");
    // The slot arrives as text and counts from 0, so "1" picks the second entry.
    EXPECT_EQ(host.Call(Host::kPhone, "getImei", {"1"}), "imei-1");
    EXPECT_EQ(host.Call(Host::kPhone, "getDeviceId", {"0"}), "imei-0");
    // The file has a single meid, so slot 1 answers with an empty text.
    EXPECT_EQ(host.Call(Host::kPhone, "getMeid", {"1"}), "");
    EXPECT_EQ(host.Setting("kpxAppKey"), "0123456789abcdef0123456789abcdef");
    engine::LogCapture log;
    EXPECT_EQ(host.Call(Host::kActivity, "Nope"), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no method activity.Nope"));
}

// Each case must end with usable defaults and one logged reason that names the file, so a bad file
// does not stop the start.
TEST(HostConfigTest, MissingBrokenOrMistypedFileGivesLoggedDefaults) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* error;
    };
    for (const Case& c : {
             Case{"missing", nullptr, "cannot read the file"},
             Case{"broken", "{\"channel\": ", "not valid JSON"},
             Case{"array", "[1]", "not a JSON object"},
             Case{"typed", R"({"channel": 5, "remote": {"ad_switch": true}, "sdkLevel": "28"})", "\"channel\" must be"},
         }) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        auto path = std::filesystem::temp_directory_path() / (std::string("lk_host_") + c.name + ".json");
        // A file left by an earlier run would make the missing case find something to read.
        std::filesystem::remove(path);
        if (c.text) std::ofstream(path) << c.text;
        HostConfig config = HostConfig::Load(path);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path.string())) << "the message names the file";
        // Mistyped values are not converted: the number 5 is dropped and the channel stays at its
        // default.
        EXPECT_EQ(config.channel, "desktop");
        EXPECT_TRUE(config.remote.empty()) << "a JSON true is not the text \"true\"";
        EXPECT_EQ(config.sdkLevel, 28);
    }
}

TEST(HostConfigTest, SecretSettingsNeverReachTheLog) {
    // Declared outside the block, so it also captures what is logged while the manager, the host
    // and the engine are taken down.
    engine::LogCapture log;
    {
        engine::Engine engine;
        // The host that holds the key is installed before the manager is made anew and starts its
        // provider.
        Host::Install(std::make_unique<DesktopHost>(HostConfig::Load(WriteFile("secret.json", kFull))));
        game::SDK_AD_Manager::DestroyInstance();
        game::SDK_AD_Manager::Inst().Init();
        game::SDK_AD_Manager::Inst().ShowVideoAd(-1);
        // 90 frames are 1.5 seconds, enough to pass the one-second delay before the provider
        // starts.
        for (int i = 0; i < 90; ++i) engine.Step(1.0f / 60);
        // Lets the ad SDK finish its pending work, so that its lines are in the log before the
        // check.
        engine::AdSdk::Get().Flush();
        EXPECT_TRUE(log.Contains("KELPIE初始化成功！")) << "the provider starts a second after Init";
        game::SDK_AD_Manager::DestroyInstance();
        game::AndroidAgent::ClearTasks();
        Host::Install(nullptr);
    }
    // Only the first half of the key is searched for, so a shortened key in a line is found as
    // well.
    for (auto& line : log.lines()) EXPECT_EQ(line.text.find("0123456789abcdef"), std::string::npos) << line.text;
}

// The host pushes its remote configuration from its own thread once the bridge is there.
TEST(HostConfigTest, RemoteConfigReachesTheGameOnceTheBridgeExists) {
    game::SDK_AD_Manager::DestroyInstance();
    game::SDK_CP_Manager::ResetInstance();
    {
        engine::Engine engine;
        auto owned = std::make_unique<DesktopHost>(HostConfig::Load(WriteFile("push.json", kFull)));
        // The reference is taken before ownership moves away, and is valid until the host is
        // uninstalled below.
        DesktopHost& host = *owned;
        Host::Install(std::move(owned));
        // One frame passes without a bridge, so the configuration has to wait for it and not get
        // lost.
        engine.Step(1.0f / 60);
        ASSERT_NE(game::AndroidAgent::Instance(), nullptr);
        // The push crosses threads: a frame lets the host notice the bridge, and Flush waits for
        // what it posts. The Step after the loop applies the messages of the last Flush.
        for (int i = 0; i < 3; ++i) {
            engine.Step(1.0f / 60);
            host.Flush();
        }
        engine.Step(1.0f / 60);
        EXPECT_TRUE(game::SDK_AD_Manager::Inst().AdSwitch());
        EXPECT_FALSE(game::SDK_CP_Manager::Inst().BVerifySkipOn()) << "\"True\" is off";
        // This one is written "true" in the file and counts as on, unlike the "True" above.
        EXPECT_TRUE(game::SDK_CP_Manager::Inst().BRealIDVerification);
        // The version 1.0.0 is found in the list although a full-width comma stands before it and
        // a plain one after it.
        EXPECT_TRUE(game::SDK_CP_Manager::Inst().BVerifyCurrentVersion);
        // The remote code ends up on the clipboard, the same result as a SetShareCode message.
        EXPECT_EQ(host.Clipboard(), "CODE-9");
        // The pushed text stays readable by its key, besides the switch that was set from it.
        EXPECT_EQ(game::SDK_CP_Manager::Inst().GetConfigValueForKey("ad_switch"), "true");
        // Uninstalled while the engine still exists; from here on the host reference must not be
        // used.
        Host::Install(nullptr);
    }
    game::SDK_AD_Manager::DestroyInstance();
    game::SDK_CP_Manager::ResetInstance();
    game::AndroidAgent::ClearTasks();
}

}  // namespace
