// The online ID check against a fake service on loopback: the request, the reply codes, failures, the daily limit.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Http.h"
#include "game/data/SPrefStore.h"
#include "game/platform/verify/AliIDCheckAPI.h"
#include "support/HeadlessGame.h"
#include "support/LoopbackServer.h"
#include "tests/data/TempProfile.h"

namespace game {
namespace {

using lktest::LoopbackServer;
// Serves two checks: it must appear in the authorization header and must not appear in any log
// line.
constexpr const char* kAppCode = "0123456789abcdef0123456789abcdef";

class AliIDCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the date as well as the hour, because the limit on checks is counted per calendar
        // day.
        game.emplace(lk_test::HeadlessGame::Options{.clock = engine::DateTime::FromCalendar(2025, 3, 5, 10)});
        // Fetched after the game has been built. The fixture keeps a plain pointer and does not
        // own the object.
        api = AliIDCheckAPI::Inst();
        ASSERT_NE(api, nullptr);
        api->appcode = kAppCode;
    }
    // Turns the callback into a return value; an empty result means the callback never ran.
    std::optional<std::int64_t> Check(const std::string& name = "张三", const std::string& id = "11010119900307002X") {
        std::optional<std::int64_t> code;
        api->VerifyFromAliyun(name, id, [&code](std::int64_t c) { code = c; });
        // The callback writes to the local `code`, so the request has to finish before this
        // function returns.
        EXPECT_TRUE(engine::Http::Get().WaitIdle(10));
        return code;
    }
    // Declared before `game` so that it is created first and destroyed last, as members go in
    // reverse order.
    lktest::ScopedMemoryPrefs prefs;
    std::optional<lk_test::HeadlessGame> game;
    AliIDCheckAPI* api = nullptr;
};

TEST_F(AliIDCheckTest, SendsAnEncodedFormWithTheAppCodeAndReadsTheReplyCodes) {
    // The expected code depends on more than `error_code`: with 0 there, `isok` decides between 0
    // and 1. 206501 passes through unchanged, while 206502 becomes 206502 + 10000 = 216502.
    struct Case { int status; const char* body; std::int64_t code; };
    const Case cases[] = {
        {200, R"({"error_code":0,"reason":"成功","result":{"realname":"张三","isok":true}})", 0},
        {200, R"({"error_code":0,"reason":"成功","result":{"isok":false}})", 1},
        {200, R"({"error_code":206501,"reason":"库中无此身份证记录"})", 206501},
        {200, R"({"error_code":206502,"reason":"其他"})", 216502},  // unknown codes move up by 10000
        {200, "<html>busy</html>", 2},
        {500, R"({"error_code":0,"result":{"isok":true}})", 2},       // only a 200 counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Six cases run on the same day and three checks are allowed, so without this reset the
        // fourth would give 100.
        SPrefStore::SetInt("VerifyIDToday", 0);
        LoopbackServer server([&c](const LoopbackServer::Request&) { return LoopbackServer::Reply{c.status, c.body}; });
        api->host = server.base();
        EXPECT_EQ(Check("张三", "11010119900307002X"), c.code);
        auto seen = server.requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, "POST");
        EXPECT_EQ(seen[0].target, "/idcheck/lifePost");
        EXPECT_EQ(seen[0].headers["authorization"], std::string("APPCODE ") + kAppCode);
        EXPECT_EQ(seen[0].headers["content-type"], "application/x-www-form-urlencoded; charset=UTF-8");
        // The name is percent-encoded byte by byte from UTF-8: three bytes for each of the two
        // characters.
        EXPECT_EQ(seen[0].body, "cardNo=11010119900307002X&realName=%E5%BC%A0%E4%B8%89");
    }
}

TEST_F(AliIDCheckTest, NetworkTroubleIsCodeTwoAndTheAppCodeIsNeverLogged) {
    engine::LogCapture log;
    api->host = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort());
    EXPECT_EQ(Check(), 2);
    LoopbackServer slow([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "{}", 5}; });
    api->host = slow.base();
    // Shorter than the server's delay, so the wait ends before the reply arrives.
    api->timeoutSeconds = 0.3;
    EXPECT_EQ(Check(), 2);
    api->host.clear();  // a build without the service's address
    // This is the third check of the day, which just fits the limit; a fourth could give 100
    // instead of 2.
    EXPECT_EQ(Check(), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "aliyun请求地址：" + slow.base() + "/idcheck/lifePost"));
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(kAppCode), std::string::npos) << line.text;
}

// A hostile reply (huge, with NUL bytes and broken UTF-8) reaches the log clipped and escaped.
TEST_F(AliIDCheckTest, AHostileReplyIsClippedInTheLog) {
    // The length of 6 keeps the NUL inside the text. \xC3 opens a two-byte UTF-8 character, but
    // "(" cannot continue it.
    std::string body = R"({"error_code":1,"reason":")" + std::string("bad\0\xC3(", 6) + std::string(500000, 'r') + "\"}";
    LoopbackServer server([&body](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, body}; });
    api->host = server.base();
    engine::LogCapture log;
    // JSON allows no raw NUL inside a string, so the reply counts as unreadable and its
    // `error_code` of 1 plays no part.
    EXPECT_EQ(Check(), 2);
    ASSERT_FALSE(log.lines().empty());
    for (const auto& line : log.lines()) {
        EXPECT_LT(line.text.size(), 400u);
        EXPECT_EQ(line.text.find('\0'), std::string::npos);
        EXPECT_EQ(line.text.find("\xC3("), std::string::npos);
    }
    // The backslashes are doubled, so this looks for the escapes written out as text, not for the
    // raw bytes.
    EXPECT_TRUE(log.Contains("bad\\x00\\xC3("));
}

TEST_F(AliIDCheckTest, ThreeChecksADayThenCodeHundredWithoutARequest) {
    LoopbackServer server([](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{200, R"({"error_code":0,"result":{"isok":false}})"};
    });
    api->host = server.base();
    // A reply of "does not match" uses up a check just as a match would.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Check(), 1);
    EXPECT_EQ(SPrefStore::GetInt("VerifyIDToday", 0), 3);
    EXPECT_EQ(Check(), 100);
    // Still three requests: the fourth check was answered without contacting the server.
    EXPECT_EQ(server.requests().size(), 3u);
    // The limit is a daily one: the next day starts the count again.
    engine::Clock::SetManual(engine::DateTime::FromCalendar(2025, 3, 6, 0, 0, 1));
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(server.requests().size(), 4u);
    // The count is 1, not 4: the new day cleared the old count before adding this check.
    EXPECT_EQ(SPrefStore::GetInt("VerifyIDToday", 0), 1);
}

}  // namespace
}  // namespace game
