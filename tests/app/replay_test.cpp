// Session recording and replay, and saved games exported and imported, through the executable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "engine/core/Json.h"
#include "engine/platform/Prefs.h"
#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace fs = std::filesystem;
using lktest::RunApp;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The first 64-hex-digit word after `prefix` in the output (empty when none).
std::string DigestAfter(const std::string& output, const std::string& prefix) {
    std::smatch m;
    std::regex re(prefix + "([0-9a-f]{64})");
    return std::regex_search(output, m, re) ? m[1].str() : std::string();
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) files[e.path().filename().string()] = ReadFile(e.path());
    return files;
}

const std::string kSceneSettings = std::string(LK_SOURCE_DIR) + "/tests/scripts/all_ad.json";

// A session with taps, a drag, a rewarded ad, a host message, a pause across two minutes of wall clock and
// a restart, recorded from the console; its last lines print the digest and take a screenshot.
std::string SessionScript(const fs::path& dir) {
    return "wait 3.4\n"
           "pref set-int GuideIsComplte 1\n"
           "pref set-int isFirstLog 0\n"
           "pref set-int Guide_PassRubbish 1\n"
           "pref set-int Guide_Passchecker 1\n"
           "record start " + (dir / "session.jsonl").string() + "\n"
           "wait 3.4\n"
           "ad success\n"
           "tap PanelHome/Mall\n"
           "wait 0.5\n"
           "drag PanelGetCoin/Panel/Scroll/Viewport 0 900 0.3\n"
           "wait 1\n"
           "tap PanelGetCoin/Panel/Scroll/Viewport/Content/Pack4/Claim\n"
           "ad-settle\n"
           "frames 1\n"
           "expect pack 4 == \"0 1 0\"\n"
           "tap PanelGetCoin/Panel/Close\n"
           "wait 0.5\n"
           "host PanelHome OnPermission granted\n"
           "pause\n"
           "wait 120\n"
           "resume\n"
           "wait 1\n"
           "restart\n"
           "wait 3.4\n"
           "print digest\n"
           "screenshot " + (dir / "recorded.png").string() + "\n"
           "record stop\n";
}

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.dir;
        WriteFile(dir_ / "session.qa", SessionScript(dir_));
        lktest::AppResult r = RunApp("--headless --clock 2025-03-05T10:00:00 --scene-settings " + kSceneSettings +
                                     " --script " + (dir_ / "session.qa").string());
        ASSERT_EQ(r.code, 0) << r.output;
        recordedDigest_ = DigestAfter(r.output, "\n");
        ASSERT_FALSE(recordedDigest_.empty()) << r.output;
        recording_ = ReadFile(dir_ / "session.jsonl");
    }

    lktest::TempProfile tmp_;
    fs::path dir_;
    std::string recordedDigest_;
    std::string recording_;
};

TEST_F(ReplayTest, AScriptedSessionReplaysToTheSameDigestAndScreenshot) {
    // Everything that came from outside is in the file, each with its frame.
    for (const char* kind : {"\"t\":\"down\"", "\"t\":\"move\"", "\"t\":\"up\"", "\"t\":\"ad\"", "\"t\":\"pause\"",
                             "\"t\":\"resume\"", "\"t\":\"restart\"", "\"t\":\"host\"", "\"t\":\"clock\"",
                             "\"t\":\"dt\"", "\"t\":\"end\""})
        EXPECT_NE(recording_.find(kind), std::string::npos) << kind;
    // No scene settings on the command line: the recording carries them.
    lktest::AppResult r = RunApp("--replay " + (dir_ / "session.jsonl").string() + " --screenshot " +
                                 (dir_ / "replayed.png").string());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(DigestAfter(r.output, "replay digest "), recordedDigest_) << r.output;
    EXPECT_EQ(r.output.find("another way"), std::string::npos) << r.output;
    EXPECT_EQ(ReadFile(dir_ / "replayed.png"), ReadFile(dir_ / "recorded.png"));
}

TEST_F(ReplayTest, AnotherBuildWarnsAndReplaysTheSame) {
    std::string other = std::regex_replace(recording_, std::regex("\"build\":\"[^\"]*\""), "\"build\":\"0.9.0-old\"", 
                                           std::regex_constants::format_first_only);
    WriteFile(dir_ / "other.jsonl", other);
    lktest::AppResult r = RunApp("--replay " + (dir_ / "other.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("made by build 0.9.0-old, this is build"), std::string::npos) << r.output;
    EXPECT_EQ(DigestAfter(r.output, "replay digest "), recordedDigest_);
}

TEST_F(ReplayTest, ACutRecordingReplaysUpToItsLastWholeLine) {
    // Cut in the middle of the line after the restart: everything up to the restart still plays. (What follows
    // the restart line varies: the ad service's start answer lands on a frame of its own, or after the end.)
    size_t restart = recording_.find("\"t\":\"restart\"");
    ASSERT_NE(restart, std::string::npos);
    size_t lineStart = recording_.rfind('\n', restart) + 1;
    size_t cut = recording_.find('\n', restart);
    ASSERT_NE(cut, std::string::npos);
    std::string lastWhole = recording_.substr(lineStart, cut - lineStart);
    long frame = engine::ParseJson(lastWhole)["f"].get<long>();
    WriteFile(dir_ / "cut.jsonl", recording_.substr(0, cut + 1) + "{\"f\":" + std::to_string(frame + 5) + ",\"t\":\"do");
    lktest::AppResult r = RunApp("--replay " + (dir_ / "cut.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("cut off or damaged"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("replay: " + std::to_string(frame + 1) + " frames"), std::string::npos) << r.output;
    EXPECT_FALSE(DigestAfter(r.output, "replay digest ").empty());

    // A file that is no recording at all is refused before anything runs.
    WriteFile(dir_ / "junk.jsonl", "{\"f\":1}\n");
    r = RunApp("--replay " + (dir_ / "junk.jsonl").string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("is not a session recording"), std::string::npos) << r.output;
}

// Export, play on, import: the store is the exported one again, and the old one is kept beside it.
TEST(SaveTransferTest, ImportBringsBackTheExportedStore) {
    lktest::TempProfile profile, out;
    const std::string p = " --profile " + profile.dir;
    const fs::path first = fs::path(out.dir) / "first.json", again = fs::path(out.dir) / "again.json";
    ASSERT_EQ(RunApp("--headless --frames 400 --clock 2025-03-05T10:00:00" + p).code, 0);
    lktest::AppResult r = RunApp("--export-save " + first.string() + p);
    ASSERT_EQ(r.code, 0) << r.output;
    engine::Json exported = engine::ParseJson(ReadFile(first));
    EXPECT_EQ(exported["format"], "lantern-kitchen save");
    EXPECT_EQ(exported["keys"].get<size_t>(), exported["entries"].size());
    ASSERT_EQ(RunApp("--headless --frames 400 --clock 2025-03-06T18:00:00" + p).code, 0);
    r = RunApp("--import-save " + first.string() + p);
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_EQ(RunApp("--export-save " + again.string() + p).code, 0);
    engine::Json reexported = engine::ParseJson(ReadFile(again));
    EXPECT_EQ(reexported["entries"], exported["entries"]);
    EXPECT_EQ(reexported["checksum"], exported["checksum"]);
    bool kept = false;
    for (const auto& e : fs::directory_iterator(profile.dir))
        if (e.path().filename().string().starts_with("prefs-before-import-")) {
            kept = true;
            engine::Json old = engine::ParseJson(ReadFile(e.path()));
            EXPECT_NE(old["entries"], exported["entries"]) << "the copy is of the store before the import";
        }
    EXPECT_TRUE(kept);
}

// Every kind of damage is refused with a message, and the profile stays byte for byte as it was.
TEST(SaveTransferTest, ADamagedFileIsRefusedAndChangesNothing) {
    lktest::TempProfile profile, out;
    const std::string p = " --profile " + profile.dir;
    const fs::path good = fs::path(out.dir) / "good.json";
    ASSERT_EQ(RunApp("--headless --frames 200 --clock 2025-03-05T10:00:00" + p).code, 0);
    ASSERT_EQ(RunApp("--export-save " + good.string() + p).code, 0);
    const std::string text = ReadFile(good);

    // Values the game cannot read, in files with a good checksum: a store holding them is exported as is.
    auto exportWith = [&](const std::string& name, auto write) {
        lktest::TempProfile store;
        {
            auto opened = engine::Prefs::Open(store.dir);
            write(*opened.prefs);
        }
        fs::path file = fs::path(out.dir) / name;
        EXPECT_EQ(RunApp("--export-save " + file.string() + " --profile " + store.dir).code, 0);
        return ReadFile(file);
    };
    auto replaceFirst = [&](const std::string& from, const std::string& to) {
        std::string s = text;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    struct Case {
        std::string name, content, says;
    } cases[] = {
        {"empty", "", "not a JSON document"},
        {"cut", text.substr(0, text.size() / 2), "not a JSON document"},
        {"garbage", "\x89PNG\r\n\x1a\n\x00\x01", "not a JSON document"},
        {"flipped", replaceFirst("\"OnLineAward\": -1", "\"OnLineAward\": -3"), "checksum does not match"},
        {"no checksum", replaceFirst("\"checksum\"", "\"checksun\""), "lacks its entries or its checksum"},
        {"other format", replaceFirst("lantern-kitchen save", "some other save"), "not a saved game of this game"},
        {"newer", replaceFirst("\"version\": 1", "\"version\": 2"), "made by a newer game"},
        {"blob", replaceFirst("\"OnLineAward\": -1", "\"OnLineAward\": [1]"), "neither a whole number nor a text"},
        {"text flag", exportWith("t.json", [](engine::Prefs& s) { s.SetString("GuideIsComplte", "1"); }),
         "'GuideIsComplte' must be a whole number"},
        {"flag range", exportWith("f.json", [](engine::Prefs& s) { s.SetInt("G_hasAgreement", 7); }),
         "'G_hasAgreement' must be 0 or 1"},
        {"bad long", exportWith("l.json", [](engine::Prefs& s) { s.SetString("G_Coin_Index", "12abc"); }),
         "'G_Coin_Index' holds '12abc', not a number"},
        {"bad date", exportWith("d.json", [](engine::Prefs& s) { s.SetString("outTime", "-5"); }),
         "outside the calendar"},
        {"bad record", exportWith("r.json", [](engine::Prefs& s) { s.SetString("Land3", "{\"seedType\":"); }),
         "'Land3' is not a JSON record"},
    };
    const auto before = Snapshot(profile.dir);
    for (const Case& c : cases) {
        fs::path file = fs::path(out.dir) / "damaged.json";
        WriteFile(file, c.content);
        lktest::AppResult r = RunApp("--import-save " + file.string() + p);
        EXPECT_EQ(r.code, 2) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find("the save was not imported: "), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_EQ(Snapshot(profile.dir), before) << c.name;
    }
}

}  // namespace
