// The farm's QA rows through `lantern-kitchen --headless --script`: the script in tests/scripts, and the
// reasons planting and harvesting give when a plot or a seed does not allow it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

// Plays QA scripts through the game program and judges each run by its exit code and its output.
// One test plays a stored script; the other writes a short script per case, with a shared opening
// that unlocks the backyard, and looks for the stated reason. Each run has its own temporary
// profile, so plots and seeds never carry over.
const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(FarmScripts, TheFarmScriptHolds) {
    lktest::TempProfile profile;
    lktest::AppResult r = lktest::RunScript(kScripts / "farm.qa", profile.dir);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("every expect held"), std::string::npos) << r.output;
}

TEST(FarmScripts, PlantingAndHarvestingSayWhyNot) {
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"plant 9 0", "no plot 9 (the backyard has 7)"},
        {"plant 0 42", "no crop 42"},
        {"plant 0 3", "crop 3 is locked until restaurant level 4"},
        {"plant 0 1", "no seeds of crop 1 are held"},
        {"plant 0 0\nplant 0 0", "plot 0 is not empty (Grow)"},
        {"harvest 0", "plot 0 is not ripe (Seed)"},
        {"plant 0 0\nharvest 0", "plot 0 is not ripe (Grow)"},
        {"print land seven", "no plot seven"},
        {"pref set-int Restaurant 0\nrestart\nwait 4\nplant 0 0", "the backyard is still locked"},
    };
    for (const Case& c : cases) {
        lktest::TempProfile profile;
        std::filesystem::path script = std::filesystem::path(profile.dir) / "case.qa";
        // The restart makes the game load the stored values before the case's own lines run. Two
        // seeds of crop 0 are needed: with one, the second planting on plot 0 could fail for lack
        // of seeds instead of for the taken plot.
        std::ofstream(script) << "pref set-int GuideIsComplte 1\npref set-int isFirstLog 0\npref set-int Restaurant 1\n"
                                 "pref set-int Seed_Num0 2\nrestart\nwait 4\n"
                              << c.line << "\n";
        lktest::AppResult r = lktest::RunScript(script, profile.dir + "/p");
        EXPECT_EQ(r.code, 1) << c.line << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.line << "\n" << r.output;
    }
}

}  // namespace
