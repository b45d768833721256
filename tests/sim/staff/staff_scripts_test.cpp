// The staff, rubbish and visitor QA rows through `lantern-kitchen --headless --script`: the script in
// tests/scripts, and the reasons the commands give when a thing cannot be done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

// Passing takes both an exit code of 0 and the closing phrase in the output; on failure the run's
// whole output is printed.
TEST(StaffScripts, TheStaffAndVisitorScriptHolds) {
    lktest::TempProfile profile;
    lktest::AppResult r = lktest::RunScript(kScripts / "staff_visitors.qa", profile.dir);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("every expect held"), std::string::npos) << r.output;
}

TEST(StaffScripts, CommandsSayWhyTheyCannotBeDone) {
    struct Case {
        // May hold several commands split by newlines: in "visit thief\nvisit thief" the first
        // brings the thief in, so that the second is refused.
        const char* line;
        const char* says;
    } cases[] = {
        {"visit thief\nvisit thief", "the thief is already here"},
        {"visit seed\nvisit seed", "the seed seller is already here"},
        {"visit dragon", "no visitor called 'dragon'"},
        {"poke staff fwy_xm", "'fwy_xm' is not hired"},
        {"poke staff nobody", "no staff member 'nobody'"},
        {"poke visitor caishen", "the god of wealth is not here"},
        {"poke visitor checker", "the inspector cannot be tapped"},
        {"poke rubbish 0", "no rubbish lies at spot 0"},
        {"poke rubbish 99", "no rubbish spot 99"},
        {"poke bill HouseIn 0", "table 0 has no bill waiting"},
        {"poke", "usage: poke staff ID"},
        // A member who is not slacking cannot be tapped.
        {"pref set-int Staff_Levelfwy_lw 0\nrestart\nwait 4\npoke staff fwy_lw", "'fwy_lw' cannot be tapped now"},
        {"visit caishen\nvisit checker", "a visitor is already in the hall"},
    };
    for (const Case& c : cases) {
        // A new profile for each case, so a visitor or a hired member from one case cannot change
        // the answer in the next.
        lktest::TempProfile profile;
        std::filesystem::path script = std::filesystem::path(profile.dir) / "case.qa";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before RunScript reads it. The prefs are set ahead of the restart, and the
        // case's own commands come last.
        std::ofstream(script) << "pref set-int GuideIsComplte 1\npref set-int isFirstLog 0\nrestart\nwait 4\n"
                              << c.line << "\n";
        lktest::AppResult r = lktest::RunScript(script, profile.dir + "/p");
        // The code must be exactly 1, and the text check below ties the failure to the expected
        // reason.
        EXPECT_EQ(r.code, 1) << c.line << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.line << "\n" << r.output;
    }
}

}  // namespace
