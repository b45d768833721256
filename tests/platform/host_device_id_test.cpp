// Device ids through the host: IMEI or MEID by Android level, the OAID later by message, the waits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopHost.h"
#include "game/platform/DeviceIDHelper.h"

using game::DeviceIDHelper;

namespace {

// Runs the device id lookup through a desktop host set up per case and checks which ids and which
// error reach the callback. A test installs a host, gives getDeviceID a callback that fills a
// Result, then steps the engine so that waits and messages can run. DeviceIDHelper and the
// installed Host are shared by the whole process, so the tests finish by installing a null host.
struct Result {
    int calls = 0;
    std::optional<std::string> error;
    std::vector<std::string> ids;
};

TEST(HostDeviceIdTest, IdsComeFromTheLevelsSourceOrTheOaid) {
    struct Case {
        const char* name;
        int level;
        bool onlyOAID;
        std::vector<std::string> imei, meid;
        std::string oaid;
        std::optional<std::string> error;
        std::vector<std::string> ids;
    };
    // Levels 25 and 28 answer with the IMEI slots, and level 27 falls back to MEID when no IMEI is
    // set. Level 29, or onlyOAID at any level tried here, gives two empty slots and the OAID
    // third. The last row has an error and still delivers one id, the deviceUniqueId.
    const std::vector<Case> cases = {
        {"old device id", 25, false, {"A", ""}, {"M", ""}, "O", std::nullopt, {"A", ""}},
        {"imei", 28, false, {"", "B"}, {"M", ""}, "O", std::nullopt, {"", "B"}},
        {"meid when no imei", 27, false, {}, {"M", "N"}, "O", std::nullopt, {"M", "N"}},
        {"newer: oaid", 29, false, {"A", ""}, {}, "O", std::nullopt, {"", "", "O"}},
        {"only oaid", 25, true, {"A", ""}, {}, "O", std::nullopt, {"", "", "O"}},
        {"no oaid support", 29, false, {}, {}, "", std::string("不支持的设备"), {"dev-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        engine::HostConfig config;
        config.sdkLevel = c.level;
        for (size_t i = 0; i < c.imei.size(); ++i) config.imei[i] = c.imei[i];
        for (size_t i = 0; i < c.meid.size(); ++i) config.meid[i] = c.meid[i];
        config.oaid = c.oaid;
        config.deviceUniqueId = "dev-1";
        auto owned = std::make_unique<engine::DesktopHost>(config);
        // Taken before the move, because ownership goes to Host and Flush is still needed below.
        engine::DesktopHost& host = *owned;
        engine::Host::Install(std::move(owned));
        Result r;
        DeviceIDHelper::inst().getDeviceID(
            [&](std::optional<std::string> e, std::vector<std::string> ids) {
                ++r.calls;
                r.error = e;
                r.ids = ids;
            },
            c.onlyOAID);
        // Ten frames are about 0.17 simulated seconds, so every row has to answer well before any
        // long wait could end.
        for (int i = 0; i < 10; ++i) {
            engine.Step(1.0f / 60);
            host.Flush();
        }
        EXPECT_EQ(r.calls, 1);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.ids, c.ids);
        // Another 400 frames, about 6.7 simulated seconds, give a late second answer time to show
        // up as calls == 2.
        for (int i = 0; i < 400; ++i) engine.Step(1.0f / 60);
        EXPECT_EQ(r.calls, 1) << "at most once";
        engine::Host::Install(nullptr);
    }
}

TEST(HostDeviceIdTest, PermissionNeverGrantedTimesOutOnce) {
    engine::Engine engine;
    engine::HostConfig config;
    config.phonePermission = false;
    config.deviceUniqueId = "dev-2";
    engine::Host::Install(std::make_unique<engine::DesktopHost>(config));
    Result r;
    DeviceIDHelper::inst().getDeviceID(
        [&](std::optional<std::string> e, std::vector<std::string> ids) {
            ++r.calls;
            r.error = e;
            r.ids = ids;
        },
        false);
    // 60 * 29 frames make 29 simulated seconds without an answer. The 120 frames after that reach
    // 31, so the timeout must fire between the two marks, and exactly once.
    for (int i = 0; i < 60 * 29; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(r.calls, 0);
    for (int i = 0; i < 60 * 2; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.error, "wait permission timeout");
    EXPECT_EQ(r.ids, std::vector<std::string>{"dev-2"});
    engine::Host::Install(nullptr);
}

}  // namespace
