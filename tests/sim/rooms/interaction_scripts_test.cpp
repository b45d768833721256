// Scenarios of taps and windows through `lantern-kitchen --headless --script` (tests/scripts/interaction): what
// asks for a tap takes it, the thief's tap agrees with what he does, windows' Quit buttons can be hit, and a
// window of one kind never stacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(InteractionScripts, EveryScriptHolds) {
    for (const char* script : {"hit_order.qa", "thief_chase.qa", "quit_under_guide.qa"}) {
        SCOPED_TRACE(script);
        lktest::TempProfile profile;
        lktest::AppResult r = lktest::RunScript(kScripts / "interaction" / script, profile.dir, {.seed = 5});
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find("every expect held"), std::string::npos) << r.output;
    }
}

// A task's Go button cannot be pressed under the tutorial's screen, so the shortcut that stands for it refuses.
TEST(InteractionScripts, RenovateSaysWhenATutorialStepCoversTheGoButton) {
    lktest::TempProfile profile;
    std::filesystem::path script = std::filesystem::path(profile.dir) / "case.qa";
    std::ofstream(script) << "pref set-int GuideIsComplte 1\npref set-int isFirstLog 0\npref set-int Restaurant 3\n"
                             "restart\nwait 4\nvisit checker\nwait 2\nrenovate hall_fan_2\n";
    lktest::AppResult r = lktest::RunScript(script, profile.dir + "/p", {.seed = 5});
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("a tutorial step is showing (checker 0)"), std::string::npos) << r.output;
}

}  // namespace
