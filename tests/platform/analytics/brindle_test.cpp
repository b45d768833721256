// The channel platform's reporter: query texts, signatures, unknown types, and the verification messages
// against a fake platform on loopback.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/LogCapture.h"
#include "engine/platform/Host.h"
#include "engine/platform/Http.h"
#include "engine/platform/Md5.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/platform/analytics/SDK_GA_BRINDLE.h"
#include "support/HeadlessGame.h"
#include "support/LoopbackServer.h"
#include "tests/data/TempProfile.h"

namespace game {
namespace {

using lktest::LoopbackServer;
// Goes in front of the raw query text before hashing: the sign is MD5 of this key followed
// directly by the query. It differs from kVerifyKey, so a request that used the wrong key would
// fail its comparison.
constexpr const char* kSignKey = "fedcba9876543210fedcba9876543210";
// Sent as it is in the "key" header of the verification requests, whose addresses carry no sign.
constexpr const char* kVerifyKey = "00112233445566778899aabbccddeeff";

// Member order matters: prefs is constructed before game and destroyed after it, so the memory
// store outlives the game. The game is built in SetUp, and only then is the reporter fetched; b is
// a borrowed pointer, never deleted here.
class BrindleTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.emplace(lk_test::HeadlessGame::Options{});
        b = SDK_GA_BRINDLE::Inst();
        ASSERT_NE(b, nullptr);
        b->imeiID = "dev42";
        b->key = kSignKey;
        b->verifyKey = kVerifyKey;
    }
    // Requests finish in the background, so call this before reading the server's list, the log or
    // a callback's result. A wait that runs out fails the test but does not stop it.
    void Settle() { EXPECT_TRUE(engine::Http::Get().WaitIdle(10)); }
    lktest::ScopedMemoryPrefs prefs;
    std::optional<lk_test::HeadlessGame> game;
    SDK_GA_BRINDLE* b = nullptr;
};

TEST_F(BrindleTest, QueriesAreSignedWithTheKeyAndSentToTheirEndpoints) {
    // Fields come out in name order, not in the order they are given, and positional parameters
    // become param1, param2 and so on. The signed text depends on that order.
    EXPECT_EQ(b->CustomQuery(9003, {}).Raw(), "openid=dev42&type=9003");
    EXPECT_EQ(b->CustomQuery(8001, {"5", "a"}).Raw(), "openid=dev42&param1=5&param2=a&type=8001");
    EXPECT_EQ(b->CustomQuery(8001, {"a&type=1"}).Encoded(), "openid=dev42&param1=a%26type%3D1&type=8001");  // stays one value
    // Empty arguments leave no field at all: of the four ids only imei1 and oaid appear.
    EXPECT_EQ(b->RegisterQuery("i1", "", "", "o9").Raw(), "channel=1000&imei1=i1&oaid=o9&openid=dev42");
    // The comparison ignores the case of the hex digits: this is the digest of "abc" in capitals,
    // while the next line pairs the lower-case one with another text.
    EXPECT_TRUE(SDK_GA_BRINDLE::MD5Manager::Inst().VerifyMD5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(SDK_GA_BRINDLE::MD5Manager::Inst().VerifyMD5Hash("abd", "900150983cd24fb0d6963f7d28e17f72"));

    LoopbackServer server([](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{200, R"({"code":0,"message":"ok"})"};
    });
    // The endpoint's name is appended directly, so the base has to end in a slash.
    b->serverUrl = server.base() + "/report/";
    engine::LogCapture log;
    b->OnCustomEvent(9003, {});
    b->OnLogin();
    b->OnVideoReward(3, "slot7");
    b->OnAdShow(EBRINDLE_AD_TYPE::Banner, "ad1");
    b->OnCustomEvent(4242, {"x"});  // not a type the platform knows: nothing goes out
    Settle();
    auto seen = server.requests();
    // Five calls, four requests: the unknown type is dropped. The checks below go by index and so
    // also fix the order of sending.
    ASSERT_EQ(seen.size(), 4u);
    // The question mark is part of the endpoint, not of the query, so the hashed text starts at
    // the first field's name.
    auto signedTarget = [](const std::string& endpoint, const std::string& query) {
        return "/report/" + endpoint + query + "&sign=" + engine::Md5::Hex(std::string(kSignKey) + query);
    };
    EXPECT_EQ(seen[0].target, signedTarget("Event?", "openid=dev42&type=9003"));
    EXPECT_EQ(seen[1].target, signedTarget("Login?", "openid=dev42"));
    EXPECT_EQ(seen[2].target, signedTarget("Video?", "openid=dev42&type=3&videoid=slot7"));
    EXPECT_EQ(seen[3].target, signedTarget("Ad?", "adid=ad1&openid=dev42&type=2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "斑鸠SDK-自定义事件-启动APP：" + server.base()));
    EXPECT_TRUE(log.Contains("斑鸠自定义事件type异常：4242"));
    EXPECT_TRUE(log.Contains("brindleSDK返回---code:0 message:ok"));
    // The sign key must not show up in any captured line, although the reporter logs the address
    // it sends to.
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(kSignKey), std::string::npos) << line.text;
}

// The platform's server decodes each value of the address and checks the sign over the values as they
// are: values that are not safe in an address travel encoded and still pass that check.
TEST_F(BrindleTest, TheSignCoversTheValuesAsTheyAreAndTheAddressCarriesThemEncoded) {
    auto decode = [](std::string_view s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            // An escape needs both digits after the percent sign; a cut-off one is copied as it
            // stands. For "%26" the digits give 38, which is '&', and the extra step of 2 plus the
            // loop's own skips them.
            if (s[i] == '%' && i + 2 < s.size()) {
                out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += s[i] == '+' ? ' ' : s[i];
            }
        }
        return out;
    };
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "{}"}; });
    b->serverUrl = server.base() + "/";
    b->imeiID = "dev 42";
    const std::string odd = "a b&c=d";
    b->OnCustomEvent(8001, {odd, "5"});
    b->OnVideoReward(3, odd);
    b->OnAdShow(EBRINDLE_AD_TYPE::Banner, odd);
    b->OnRegister("", "", odd, "");
    Settle();
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 4u);
    // The texts before encoding, in the order of the four calls above. The sign is computed over
    // these, spaces and ampersands included.
    const char* raw[] = {"openid=dev 42&param1=a b&c=d&param2=5&type=8001", "openid=dev 42&type=3&videoid=a b&c=d",
                         "adid=a b&c=d&openid=dev 42&type=2", "channel=desktop&mac=a b&c=d&openid=dev 42"};
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(seen[i].target);
        std::string_view target = seen[i].target;
        target = target.substr(target.find('?') + 1);
        // The sign is the last field, so the search runs from the end; 6 below is the length of
        // "&sign=".
        size_t at = target.rfind("&sign=");
        ASSERT_NE(at, std::string::npos);
        std::string_view query = target.substr(0, at), sign = target.substr(at + 6);
        // Every field is one name=value pair: nothing of a value leaks into the address's structure.
        std::string rebuilt;
        size_t fields = 0;
        // The last field has no '&' after it, so end becomes the query's size and from one more,
        // which ends the loop. With "a=1&b=2", from goes 0, 4, 8 against a size of 7.
        for (size_t from = 0; from <= query.size(); ++fields) {
            size_t end = std::min(query.find('&', from), query.size());
            std::string_view field = query.substr(from, end - from);
            size_t eq = field.find('=');
            ASSERT_NE(eq, std::string_view::npos);
            EXPECT_EQ(field.find(' '), std::string_view::npos);
            // Splitting comes before decoding. Decoding the whole query first would turn an
            // encoded '&' or '=' inside a value into a separator.
            rebuilt += (rebuilt.empty() ? "" : "&") + std::string(field.substr(0, eq + 1)) + decode(field.substr(eq + 1));
            from = end + 1;
        }
        EXPECT_EQ(rebuilt, raw[i]);
        EXPECT_EQ(sign, engine::Md5::Hex(std::string(kSignKey) + raw[i]));
    }
}

TEST_F(BrindleTest, TheHostCallsTheOperationsByName) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "{}"}; });
    b->serverUrl = server.base() + "/";
    auto& host = engine::Host::Get();
    // The host passes one string, split at the commas: the first piece is the type, the rest are
    // the parameters.
    host.PostMessage("SDK_GA_BRINDLE", "OnCustomEvent", "8001,5,a");
    host.PostMessage("SDK_GA_BRINDLE", "OnVideoReward", "3,slot7");
    host.PostMessage("SDK_GA_BRINDLE", "OnAdShow", "banner,ad1");  // not a number: refused, nothing sent
    // The messages are flushed and a frame is stepped before Settle, which can only wait for
    // requests that have already been started.
    host.Flush();
    game->Step();
    Settle();
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    // rfind with position 0 is a "starts with" test; the sign's value is left open here.
    EXPECT_EQ(seen[0].target.rfind("/Event?openid=dev42&param1=5&param2=a&type=8001&sign=", 0), 0u) << seen[0].target;
    EXPECT_EQ(seen[1].target.rfind("/Video?openid=dev42&type=3&videoid=slot7&sign=", 0), 0u) << seen[1].target;
}

TEST_F(BrindleTest, RegisterTakesTheChannelFromTheHost) {
    // Even with an error as the answer the request is recorded, and the count below shows that it
    // went out once.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{500, ""}; });
    b->serverUrl = server.base() + "/";
    b->OnRegister("", "", "m1", "");
    Settle();
    ASSERT_EQ(server.requests().size(), 1u);
    // The desktop host answers "desktop" for the main channel.
    std::string query = "channel=desktop&mac=m1&openid=dev42";
    EXPECT_EQ(server.requests()[0].target, "/Register?" + query + "&sign=" + engine::Md5::Hex(kSignKey + query));
}

TEST_F(BrindleTest, NeedVerifyAsksOnlyWhileUnverifiedAndStoresTheLimit) {
    // called says whether the callback ran at all, need and limit are what it received, and
    // verifyStr is the value left in the store.
    struct Case { const char* reply; bool called; bool need; int limit; int verifyStr; };
    // RetCode 1 means verification is needed and passes VerifyIdTime on as the limit. With RetCode
    // 0 the callback gets limit 0, even though the reply says 4.
    const Case cases[] = {
        {R"({"MsgID":10000,"RetCode":1,"VerifyIdTime":5})", true, true, 5, 0},
        {R"({"MsgID":10000,"RetCode":0,"VerifyIdTime":4})", true, false, 0, 2},  // not needed: stored as 2
        {R"({"MsgID":10001,"RetCode":1,"VerifyIdTime":5})", false, false, 0, 0},  // not our message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Each row starts from 0, because an earlier row may have stored 2.
        SPrefStore::SetInt(PrefKeys::bVerifyStr, 0);
        LoopbackServer server([&c](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, c.reply}; });
        b->verifyUrl = server.base() + "/v/";
        b->channel = "1234";
        std::optional<std::pair<bool, int>> got;
        // The callback writes to a local of this loop pass, so Settle has to run before the pass
        // ends.
        b->RequestNeedVerify([&got](bool need, int limit) { got = {need, limit}; });
        Settle();
        ASSERT_EQ(server.requests().size(), 1u);
        auto req = server.requests()[0];
        // The channel is kept as text but travels as a bare JSON number.
        EXPECT_EQ(req.target, "/v/VerifyId?param=" + engine::Http::Encode(R"({"MsgID":10000,"ChannelID":1234})"));
        EXPECT_EQ(req.headers["gameid"], "23");
        EXPECT_EQ(req.headers["key"], kVerifyKey);
        EXPECT_EQ(got.has_value(), c.called);
        if (got) {
            EXPECT_EQ(*got, std::make_pair(c.need, c.limit));
        }
        EXPECT_EQ(SPrefStore::GetInt(PrefKeys::bVerifyStr, 0), c.verifyStr);
    }
    // Already verified: answered at once, nothing sent.
    SPrefStore::SetInt(PrefKeys::bVerifyStr, 1);
    // Starts as true, so only a callback that passes false can satisfy the check. There is no
    // Settle: the answer must come before the call returns.
    bool asked = true;
    b->RequestNeedVerify([&asked](bool need, int) { asked = need; });
    EXPECT_FALSE(asked);
}

TEST_F(BrindleTest, VerifyIdCountsFailuresUpToTheLimit) {
    LoopbackServer server([](const LoopbackServer::Request& r) {
        // The fake platform accepts a single name, looked up in its encoded form because the
        // target is not decoded; any other name gets RetCode 3.
        bool ok = r.target.find(engine::Http::Encode("\"PeopleName\":\"张三\"")) != std::string::npos;
        return LoopbackServer::Reply{200, ok ? R"({"MsgID":10001,"RetCode":0,"Age":30})"
                                             : R"({"MsgID":10001,"RetCode":3,"Age":0})"};
    });
    b->verifyUrl = server.base() + "/";
    b->channel = "1000";
    // A call is refused once the failure count is above the limit, not when it equals it. With
    // limit 1 the first two calls go out at counts 0 and 1, and the third stops at 2.
    SPrefStore::SetInt(PrefKeys::verifyLimit, 1);
    std::vector<std::pair<int, int>> results;
    auto note = [&results](int ret, int age) { results.emplace_back(ret, age); };
    b->VerifyID("李\"四", "1", note);  // quotes inside a name stay inside its JSON text
    Settle();
    b->VerifyID("李四", "1", note);
    Settle();
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::verifyToday, 0), 2);
    b->VerifyID("张三", "11010119900307002X", note);  // 1 < 2: over the limit, nothing sent
    Settle();
    EXPECT_EQ(server.requests().size(), 2u);
    // With the limit at 5 the count of 2 no longer blocks, so the same call now goes out.
    SPrefStore::SetInt(PrefKeys::verifyLimit, 5);
    b->VerifyID("张三", "11010119900307002X", note);
    Settle();
    // Three results for four calls: the refused one never reached the callback.
    EXPECT_EQ(results, (std::vector<std::pair<int, int>>{{3, 0}, {3, 0}, {0, 30}}));
    // Success stores 1, the value at which RequestNeedVerify answers without asking the platform.
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::bVerifyStr, 0), 1);
    EXPECT_EQ(server.requests()[0].target,
              "/VerifyId?param=" +
                  engine::Http::Encode(R"({"PeopleName":"李\"四","PeopleID":"1","MsgID":10001,"ChannelID":1000})"));
}

}  // namespace
}  // namespace game
