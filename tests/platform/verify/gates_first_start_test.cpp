// The game itself, headless, with both gates on: the agreement, a refused number, the online check against a
// loopback service, the game starting, and the minors' rule on the next starts. The captured output and the
// events file must not hold any configured secret.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/AppProcess.h"
#include "support/LoopbackServer.h"
#include "tests/data/TempProfile.h"

namespace {

namespace fs = std::filesystem;
using lktest::LoopbackServer;

constexpr const char* kAppCode = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
constexpr const char* kSignKey = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GatesFirstStart, AgreementIdentityAndTheMinorsRuleOverThreeStarts) {
    LoopbackServer service([](const LoopbackServer::Request& r) {
        if (r.target != "/idcheck/lifePost") return LoopbackServer::Reply{404, ""};
        return LoopbackServer::Reply{200, R"({"error_code":0,"reason":"成功","result":{"realname":"张三","isok":true}})"};
    }, 4, 120);
    lktest::TempProfile dir;
    fs::path profile = fs::path(dir.dir) / "profile";
    fs::path hostConfig = fs::path(dir.dir) / "host.json";
    std::ofstream(hostConfig) << R"({"remote": {"real_id_verify": "true"}, "settings": {"idCheckHost": ")"
                              << service.base() << R"(", "idCheckAppCode": ")" << kAppCode
                              << R"(", "channelSignKey": ")" << kSignKey << R"("}})";
    fs::path scripts = fs::path(LK_SOURCE_DIR) / "tests/scripts/platform";
    lktest::AppResult r = lktest::RunApp("--headless --profile '" + profile.string() + "' --clock 2025-03-07T20:10:00" +
                                         " --scene-settings '" + (scripts / "gates_on.json").string() + "'" +
                                         " --host-config '" + hostConfig.string() + "'" +
                                         " --script '" + (scripts / "gates_first_start.qa").string() + "'");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("every expect held"), std::string::npos) << r.output;

    auto seen = service.requests();
    ASSERT_EQ(seen.size(), 1u);  // the refused number never left the device
    EXPECT_EQ(seen[0].headers["authorization"], std::string("APPCODE ") + kAppCode);
    EXPECT_EQ(seen[0].body, "cardNo=110101201003100014&realName=%E5%BC%A0%E4%B8%89");

    std::string events = ReadFile(profile / "events.jsonl");
    EXPECT_NE(events.find("\"event\":\"SINGIN\""), std::string::npos) << events;
    for (const char* secret : {kAppCode, kSignKey}) {
        EXPECT_EQ(r.output.find(secret), std::string::npos) << secret;
        EXPECT_EQ(events.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
