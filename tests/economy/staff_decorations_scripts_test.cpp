// Runs the staff and decoration QA scripts through `lantern-kitchen --headless --script` on fresh profiles:
// hires, upgrades, outfits, purchases and uses by taps on the real screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(StaffDecorationsScripts, EveryScriptHoldsOnAFreshProfile) {
    for (const char* script : {"staff_decorations/staff.qa", "staff_decorations/decorations.qa"}) {
        lktest::TempProfile profile;
        lktest::AppResult r = lktest::RunScript(kScripts / script, profile.dir);
        EXPECT_EQ(r.code, 0) << script << "\n" << r.output;
        EXPECT_NE(r.output.find("every expect held"), std::string::npos) << script << "\n" << r.output;
    }
}

}  // namespace
