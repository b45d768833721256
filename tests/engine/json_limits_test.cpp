// Files we read that nest too deep are refused with their name instead of overflowing the stack, and the
// screenshot and QA console report failures instead of claiming success.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/HostConfig.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/Resources.h"
#include "game/core/CPlayerSetting.h"
#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Feeds oversized, deeply nested or out-of-range input to the JSON helpers, the template and host
// config loaders, the player settings and the app's command line, and expects a refusal, a default
// value or a clipped log line. Nested builds the deep text by repeating an opening and a closing
// string around a core, so Nested(2, "[", "]", "1") gives [[1]]. The in-process tests read
// messages through a LogCapture, while the runner test starts the app and looks at its exit code
// and output.
std::string Nested(int depth, const std::string& open, const std::string& close, const std::string& core) {
    std::string s;
    s.reserve(depth * (open.size() + close.size()) + core.size());
    for (int i = 0; i < depth; ++i) s += open;
    s += core;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

TEST(JsonLimits, DepthIsCheckedWithoutRecursion) {
    EXPECT_TRUE(engine::JsonDepthWithin(engine::Json::parse(Nested(256, "[", "]", "1"))));
    EXPECT_FALSE(engine::JsonDepthWithin(engine::Json::parse(Nested(257, "[", "]", "1"))));
    EXPECT_TRUE(engine::JsonDepthWithin(engine::Json::parse("5")));
    // 200,000 levels: parsing, checking and freeing all run in loops, never in recursion.
    EXPECT_TRUE(engine::ParseJsonOrDiscard(Nested(200000, R"({"a":)", "}", "1")).is_discarded());
    // An empty core leaves 300 pairs of brackets, which is valid JSON, so the exception comes from
    // the depth limit and not from the syntax.
    EXPECT_THROW(engine::ParseJson(Nested(300, "[", "]", "")), std::runtime_error);
}

TEST(JsonLimits, DeepTemplatesAndHostConfigsAreRefusedByName) {
    lktest::TempProfile res;
    fs::create_directories(fs::path(res.dir) / "templates");
    // A real deep template: each level a child list holding one object.
    std::string deep = Nested(20000, R"({"name":"n","children":[)", "]}", R"({"name":"leaf"})");
    // Each repeat adds two levels, an object and its children array: 20,000 repeats go far past
    // 256, while Fine's 100 repeats plus the inner object make 201 and load.
    std::ofstream(fs::path(res.dir) / "templates/Deep.json") << deep;
    std::ofstream(fs::path(res.dir) / "templates/Fine.json") << Nested(100, R"({"name":"n","children":[)", "]}", "{}");
    auto oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(res.dir);
    {
        LogCapture log;
        EXPECT_EQ(engine::Resources::LoadTemplate("templates/Deep"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/Deep")) << "the error names the file";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nests deeper than 256 levels"));
        EXPECT_NE(engine::Resources::LoadTemplate("templates/Fine"), nullptr);
    }
    // The root is process-wide; left as it is, later tests would look for their resources in this
    // test's directory.
    engine::Resources::SetRoot(oldRoot);

    fs::path host = fs::path(res.dir) / "host.json";
    std::ofstream(host) << R"({"appVersion":)" << Nested(1000, "[", "]", "") << "}";
    {
        LogCapture log;
        engine::HostConfig::Load(host);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "host.json"));
    }
    // 2 << 20 spaces are 2,097,152 bytes in front of a valid {}, so just the size can cause the
    // refusal; trunc replaces the nested text written before.
    std::ofstream(host, std::ios::trunc) << std::string(2 << 20, ' ') << "{}";
    {
        LogCapture log;
        engine::HostConfig::Load(host);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "larger than 1 MB"));
    }
}

TEST(JsonLimits, StoredPlayerSettingsRangeCheckNumbersAndClipTheirLogLine) {
    struct Case {
        std::string text;
        int icon;
    };
    // 4294967297 is 2^32 + 1 and would come out as 1 if its upper bits were dropped; -2147483648
    // is the lowest 32-bit int and still passes.
    const Case cases[] = {
        {R"({"iRoleIconIndex":3})", 3},
        {R"({"iRoleIconIndex":1e300})", 0},            // would be undefined as an int
        {R"({"iRoleIconIndex":4294967297})", 0},       // does not fit in 32 bits
        {R"({"iRoleIconIndex":-2147483648})", -2147483648},
        {R"({"iRoleIconIndex":2.0})", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        game::CPlayerSetting s;
        game::CPlayerSetting::Decode(c.text, s);
        EXPECT_EQ(s.iRoleIconIndex, c.icon);
    }
    LogCapture log;
    game::CPlayerSetting s;
    game::CPlayerSetting::Decode("{" + std::string(1 << 20, 'x'), s);
    // Without this check the loop below would pass on an empty log.
    ASSERT_FALSE(log.lines().empty());
    for (const auto& line : log.lines()) EXPECT_LT(line.text.size(), 400u) << "a 1 MB value stays out of the log";
}

TEST(JsonLimits, RunnerRefusesBadSettingsScreenshotsThatCannotBeWrittenAndHugeWaits) {
    lktest::TempProfile dir;
    fs::path settings = fs::path(dir.dir) / "settings.json";
    // The bad switch comes first: before, it stopped every later switch from being read.
    std::ofstream(settings) << R"({"isAgreement": "yes", "isAllAD": true})";
    lktest::AppResult r = lktest::RunApp("--headless --frames 1 --scene-settings " + settings.string());
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("'isAgreement' must be true or false"), std::string::npos) << r.output;

    // On Linux /dev/full opens normally and fails writes with a no-space error, so the run must
    // notice a failed write and not just a failed open.
    r = lktest::RunApp("--headless --frames 2 --screenshot /dev/full");
    EXPECT_NE(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("/dev/full"), std::string::npos) << r.output;

    fs::path script = fs::path(dir.dir) / "wait.qa";
    const std::pair<const char*, const char*> huge[] = {
        {"wait 1e300\n", "at most 604800"},
        {"frames 2147483648\n", "at most 36288000"},
    };
    for (const auto& [line, says] : huge) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the app reads the script.
        std::ofstream(script) << line;
        r = lktest::RunApp("--headless --script " + script.string());
        EXPECT_NE(r.code, 0) << line << r.output;
        EXPECT_NE(r.output.find(says), std::string::npos) << line << r.output;
    }
}

}  // namespace
