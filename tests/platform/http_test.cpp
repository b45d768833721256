// The engine's HTTP client against a loopback server, and the regex and MD5 helpers beside it.
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Http.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Regex.h"
#include "support/LoopbackServer.h"

namespace {

using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using lktest::LoopbackServer;

// Sends requests through the engine's HTTP client to a loopback server and compares both the
// response given to the callback and the request the server recorded; the encoding, MD5 and regex
// helpers are checked by plain calls. Fetch turns the callback style into a return value: Send
// starts the request, and WaitIdle(10) waits until the client is idle, by which time the callback
// has stored its copy. An empty optional means the callback never ran, so the tests assert on it
// before looking inside.
std::optional<HttpResponse> Fetch(HttpRequest request) {
    std::optional<HttpResponse> got;
    Http::Get().Send(std::move(request), [&got](const HttpResponse& r) { got = r; });
    // Callbacks come from Poll only, never from inside Send.
    EXPECT_FALSE(got.has_value());
    EXPECT_TRUE(Http::Get().WaitIdle(10));
    return got;
}

TEST(Http, PostsTheBodyAndHeadersAndReadsStatusAndBody) {
    LoopbackServer server([](const LoopbackServer::Request& r) {
        // The status depends on the path, so one server can serve both the successful post and the
        // missing page.
        return LoopbackServer::Reply{r.target == "/form" ? 200 : 404, "{\"ok\":true}"};
    });
    HttpRequest post;
    post.method = "POST";
    post.url = server.base() + "/form";
    post.body = "a=1&b=%E4%B8%AD";
    post.headers = {{"Authorization", "APPCODE 0123"}, {"Content-Type", "application/x-www-form-urlencoded"}};
    auto r = Fetch(post);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->completed);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "{\"ok\":true}");
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "a=1&b=%E4%B8%AD");
    // The name went out as Authorization and is looked up in lower case, the form in which the
    // server keeps header names.
    EXPECT_EQ(seen[0].headers["authorization"], "APPCODE 0123");
    // A client that sends Expect: 100-continue may hold the body back until the server agrees, so
    // no such header may go out.
    EXPECT_EQ(seen[0].headers.count("expect"), 0u);

    HttpRequest get;
    // The method is left at its default here, and the query string has to arrive as part of the
    // target.
    get.url = server.base() + "/missing?x=1";
    r = Fetch(get);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->completed);  // a status other than 200 is still a completed exchange
    EXPECT_EQ(r->status, 404);
    EXPECT_EQ(server.requests().at(1).target, "/missing?x=1");
}

TEST(Http, FailuresAreReportedNotThrown) {
    struct Case { const char* what; std::string url; double timeout; };
    // The last value delays the reply past the 0.3 second limit of the time-out row.
    LoopbackServer slow([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "{}", 5}; });
    // The rows fail at different points: connecting, waiting for the reply, the scheme, and
    // parsing the address. All must end in the same shape, with completed false, an error text and
    // an empty body.
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/", 5},
        {"time-out", slow.base() + "/", 0.3},
        {"not a web address", "file:///etc/hostname", 5},
        {"garbage", "::not a url::", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest req;
        req.url = c.url;
        req.timeoutSeconds = c.timeout;
        auto r = Fetch(req);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->completed);
        EXPECT_FALSE(r->error.empty());
        EXPECT_TRUE(r->body.empty());
    }
}

TEST(Http, EncodeLeavesOnlyUnreservedCharacters) {
    EXPECT_EQ(Http::Encode("AZaz09-._~"), "AZaz09-._~");
    // A space becomes %20 and not a plus, while a real plus becomes %2B, so a form decoder cannot
    // mix them up.
    EXPECT_EQ(Http::Encode("a b&c=d+e/?"), "a%20b%26c%3Dd%2Be%2F%3F");
    // Escapes are made per UTF-8 byte: two characters of three bytes each give six escapes.
    EXPECT_EQ(Http::Encode("张三"), "%E5%BC%A0%E4%B8%89");
    EXPECT_EQ(Http::Encode(R"({"MsgID":1})"), "%7B%22MsgID%22%3A1%7D");
}

TEST(Md5, DigestsAsLowerCaseHex) {
    EXPECT_EQ(engine::Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(engine::Md5::Hex("中文"), "a7bac2239fcdcb3a067903d8077c4a07");  // the UTF-8 bytes
}

TEST(Regex, MatchesCodePointsAndKeepsEscapesAscii) {
    // The bounds 2 and 10 count characters and not bytes; a two-character name is already six
    // bytes long.
    engine::Regex name("^[一-龥]{2,10}$");
    ASSERT_TRUE(name.ok()) << name.error();
    EXPECT_TRUE(name.IsMatch("张三"));
    EXPECT_TRUE(name.IsMatch("一二三四五六七八九十"));      // ten code points, thirty bytes
    EXPECT_FALSE(name.IsMatch("一二三四五六七八九十一"));
    EXPECT_FALSE(name.IsMatch("张三\n"));                    // $ is the very end only
    // These are the first two bytes of a three-byte character, passed with an explicit length.
    EXPECT_FALSE(name.IsMatch(std::string("\xE5\xBC", 2)));  // broken UTF-8 never matches
    EXPECT_FALSE(engine::Regex::IsMatch("１２", R"(^\d+$)"));  // full-width digits are not \d
    EXPECT_TRUE(engine::Regex::IsMatch("12", R"(^\d+$)"));
    // A bad pattern does not throw. It leaves ok() false with an error text, and IsMatch then
    // answers false even for text equal to the pattern.
    engine::Regex bad("(unclosed");
    EXPECT_FALSE(bad.ok());
    EXPECT_FALSE(bad.error().empty());
    EXPECT_FALSE(bad.IsMatch("(unclosed"));
}

}  // namespace
