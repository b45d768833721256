// Runs the QA scripts in tests/scripts through `lantern-kitchen --headless --script` on fresh profiles, and
// checks that a failing line stops a script with exit 1 and names the line.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

using Result = lktest::AppResult;
using lktest::RunApp;

// Starts the program as a separate process and judges it by its exit code and printed output
// alone. RunScript builds the command line from a script, a start time and a profile folder, and
// every script run uses the same scene settings file. Each case gets its own temporary folder, so
// nothing stored by one run reaches the next. Exit code 1 stands for a failed script line or a
// profile in use, and 2 for an unreadable settings file.
const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

// A script written for the case, the exit code it must end with and a piece of what it must print.
struct WrittenScript {
    std::string body;
    int code;
    const char* says;
};

void ExpectEach(const std::vector<WrittenScript>& cases) {
    for (const WrittenScript& c : cases) {
        lktest::TempProfile profile;
        std::filesystem::path script = std::filesystem::path(profile.dir) / "case.qa";
        std::ofstream(script) << c.body;
        Result r = lktest::RunScript(script, profile.dir + "/p");
        EXPECT_EQ(r.code, c.code) << c.body << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.body << "\n" << r.output;
    }
}

TEST(StartupScripts, EveryScriptHoldsOnAFreshProfile) {
    struct Case {
        const char* script;
        const char* clock;
    } cases[] = {
        {"startup_paths.qa", "2025-03-05T10:00:00"},
        {"heartbeat_resume.qa", "2025-03-05T10:00:00"},
        {"daily_midnight.qa", "2025-01-31T23:50:00"},
        {"wallet_bursts_tips.qa", "2025-03-05T10:00:00"},
        {"settings_window.qa", "2025-03-05T10:00:00"},
        {"host_messages.qa", "2025-03-05T10:00:00"},
        {"ad_overlay.qa", "2025-03-05T10:00:00"},
        {"time_away.qa", "2026-03-05T10:00:00"},
        {"rooms.qa", "2025-03-05T10:00:00"},
        {"full_screen_windows.qa", "2025-03-05T10:00:00"},
    };
    for (const Case& c : cases) {
        lktest::TempProfile profile;
        Result r = lktest::RunScript(kScripts / c.script, profile.dir, {.clock = c.clock});
        EXPECT_EQ(r.code, 0) << c.script << "\n" << r.output;
        EXPECT_NE(r.output.find("every expect held"), std::string::npos) << c.script << "\n" << r.output;
    }
}

// A script no test runs proves nothing: every script under tests/scripts is named by a test's source (or a
// ctest entry of its own).
TEST(StartupScripts, EveryScriptIsRunByATest) {
    std::string sources;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(LK_SOURCE_DIR) / "tests"))
        if (e.path().extension() == ".cpp" || e.path().filename() == "CMakeLists.txt") {
            std::ifstream in(e.path());
            sources.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    for (const auto& e : std::filesystem::recursive_directory_iterator(kScripts)) {
        if (e.path().extension() != ".qa") continue;
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(sources.find("\"" + name) != std::string::npos || sources.find("/" + name) != std::string::npos)
            << std::filesystem::relative(e.path(), kScripts) << " is not run by any test";
    }
}

TEST(StartupScripts, TheDocumentedExampleRuns) {
    std::ifstream doc(std::filesystem::path(LK_SOURCE_DIR) / "docs/qa-console.md");
    std::string text((std::istreambuf_iterator<char>(doc)), std::istreambuf_iterator<char>());
    size_t example = text.find("## Example");
    ASSERT_NE(example, std::string::npos);
    size_t open = text.find("```\n", example);
    size_t close = text.find("```", open + 4);
    ASSERT_NE(close, std::string::npos);
    lktest::TempProfile profile;
    std::filesystem::path script = std::filesystem::path(profile.dir) / "example.qa";
    std::ofstream(script) << text.substr(open + 4, close - open - 4);
    Result r = lktest::RunScript(script, profile.dir + "/p");
    EXPECT_EQ(r.code, 0) << r.output;
}

TEST(StartupScripts, AFailingLineStopsTheScriptWithExitOneAndNamesIt) {
    ExpectEach({
        {"# comment\n\nexpect coins == 5000\nexpect money == 7\nexpect coins == 1\n", 1,
         ":4: expect money == 7"},
        {"frobnicate 3\n", 1, "unknown command 'frobnicate'"},
        {"print wealth\n", 1, "unknown expression 'wealth'"},
        {"tap Nowhere/AtAll\n", 1, "no object at 'Nowhere/AtAll'"},
        {"tap UIManager/UICamera/Normal\n", 1, "is not hit-testable"},
        {"pause\ntap PanelLaunch\n", 1, "the game is paused"},
        {"clock set tomorrow\n", 1, "clock set needs a local time"},
        {"expect text \"unclosed\n", 1, "a quote is not closed"},
        {"log-expect \"no such line anywhere\"\n", 1, "no log line containing"},
        {"ad sometimes\n", 1, "usage: ad success|fail|interactive"},
    });
}

// A script never passes with lines it did not run: the game quitting by itself (the language switch) must be
// followed by `quit` or `restart`, and nothing may follow `quit`.
TEST(StartupScripts, AScriptEndedEarlyFailsAndNamesTheFirstLineNotRun) {
    const std::string quits =
        "wait 3.4\nclose PanelOpen\nopen PanelSetting\ntap PanelSetting/Panel/LanguageRow/Language\n"
        "tap PanelSetting/panelConfirm/Box/Confirm\n";
    ExpectEach({
        {quits + "\n# still to check\nexpect coins == 5000\n", 1,
         ":8: expect coins == 5000\n  -> not run: the game quit during line 5"},
        {quits, 1, ":5: tap PanelSetting/panelConfirm/Box/Confirm\n  -> the game quit here"},
        {quits + "# meant to\nquit\n", 0, "every expect held"},
        {quits + "restart\nexpect launch-path == none\n", 0, "every expect held"},
        {"quit\n\nexpect coins == 1\n", 1, ":3: expect coins == 1\n  -> not run: the script quit at line 1"},
    });
}

// An error line in the game's log fails a script that passes otherwise, unless a line checks it; the notes the
// game writes at error level on purpose (every start has some) do not.
TEST(StartupScripts, AnErrorTheScriptDoesNotCheckFailsIt) {
    const std::string bad = "wait 1\nhost GameScene SetRemoteConfigValue {broken\n";
    ExpectEach({
        {bad, 1,
         "no line checks (log-expect it if it is meant):\n  remote config: the message is not a JSON object"},
        {bad + "log-expect \"not a JSON object\"\n", 0, "every expect held"},
        {bad + "expect logged \"not a JSON object\" == 1\n", 0, "every expect held"},
    });
}

TEST(StartupScripts, AProfileInUseIsRefusedAndABadSettingsFileIsAnError) {
    lktest::TempProfile profile;
    // Holding the store open in this process is what makes the profile busy for the child, so it
    // has to stay alive across the RunApp call.
    auto held = engine::Prefs::Open(profile.dir);
    ASSERT_TRUE(held.prefs);
    Result locked = RunApp("--headless --frames 1 --profile '" + profile.dir + "'");
    EXPECT_EQ(locked.code, 1) << locked.output;
    std::filesystem::path bad = std::filesystem::path(profile.dir) / "bad.json";
    // Cut off in the middle of an array, this is neither complete JSON nor an object.
    std::ofstream(bad) << "[1, 2";
    Result r = RunApp("--headless --frames 1 --scene-settings '" + bad.string() + "'");
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("is not a JSON object"), std::string::npos) << r.output;
}

// One damaged value must never wipe a game: only a stored 0 (or none) means the tutorial is unfinished, and a
// store that is cleared for it is copied first.
TEST(StartupScripts, ADamagedTutorialFlagKeepsTheGameAndAClearKeepsACopy) {
    namespace fs = std::filesystem;
    struct Case {
        const char* flagSql;  // the stored GuideIsComplte, as SQL
        bool kept;
    } cases[] = {
        {"'1'", true}, {"4294967297", true}, {"7", true}, {"X'01'", true}, {"0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flagSql);
        lktest::TempProfile profile;
        {
            auto opened = engine::Prefs::Open(profile.dir);
            ASSERT_TRUE(opened.prefs);
            opened.prefs->SetString("G_Coin_Index", "42000");
            opened.prefs->SetInt("isFirstLog", 0);
            for (int i = 0; i < 30; ++i) opened.prefs->SetInt("Dish_Level" + std::to_string(i), 3);
        }
        sqlite3* db = nullptr;
        sqlite3_open((fs::path(profile.dir) / engine::Prefs::kFileName).c_str(), &db);
        std::string sql = std::string("INSERT INTO prefs VALUES('GuideIsComplte', ") + c.flagSql + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        Result r = RunApp("--headless --frames 5 --profile '" + profile.dir + "' --scene-settings '" +
                          (kScripts / "gates_off.json").string() + "'");
        EXPECT_EQ(r.code, 0) << r.output;
        auto after = engine::Prefs::Open(profile.dir);
        ASSERT_TRUE(after.prefs);
        if (c.kept) {
            EXPECT_EQ(after.prefs->GetString("G_Coin_Index"), "42000");
            EXPECT_EQ(after.prefs->GetInt("Dish_Level29"), 3);
            EXPECT_NE(r.output.find("counting the tutorial as finished"), std::string::npos) << r.output;
            continue;
        }
        EXPECT_NE(after.prefs->GetString("G_Coin_Index"), "42000") << "an unfinished tutorial starts over";
        size_t at = r.output.find("kept a copy as ");
        ASSERT_NE(at, std::string::npos) << r.output;
        std::string copyPath = r.output.substr(at + 15, r.output.find_first_of("\n ", at + 15) - at - 15);
        ASSERT_TRUE(fs::exists(copyPath)) << copyPath;
        sqlite3* copy = nullptr;
        sqlite3_open(copyPath.c_str(), &copy);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(copy, "SELECT value FROM prefs WHERE key = 'G_Coin_Index'", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "42000");
        sqlite3_finalize(st);
        sqlite3_close(copy);
    }
}

}  // namespace

namespace {

// A run that drew (a window open, frames, a screenshot) ends with the exit code the script asked for: the
// textures still held at exit go before the render devices do.
TEST(StartupScripts, ARunThatDrewExitsCleanly) {
    lktest::TempProfile profile;
    std::filesystem::path script = std::filesystem::path(profile.dir) / "drew.qa";
    std::ofstream(script) << "wait 4\nopen PanelStaff\nframes 2\nclose PanelStaff\nscreenshot " << profile.dir
                          << "/shot.png\nquit\n";
    Result r = lktest::RunScript(script, profile.dir + "/p");
    EXPECT_EQ(r.code, 0) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
    EXPECT_TRUE(std::filesystem::exists(profile.dir + "/shot.png"));
}

}  // namespace
