// Scenarios of taps and windows through `lantern-kitchen --headless --script` (tests/scripts/interaction): what
// asks for a tap takes it, the thief's tap agrees with what he does, windows' Quit buttons can be hit, and a
// window of one kind never stacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(InteractionScripts, EveryScriptHolds) {
    for (const char* script : {"hit_order.qa", "thief_chase.qa", "quit_under_guide.qa"}) {
        SCOPED_TRACE(script);
        lktest::TempProfile profile;
        lktest::AppResult r = lktest::RunApp("--headless --seed 5 --profile '" + profile.dir +
                                             "' --clock 2025-03-05T10:00:00 --scene-settings '" +
                                             (kScripts / "gates_off.json").string() + "' --script '" +
                                             (kScripts / "interaction" / script).string() + "'");
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find("every expect held"), std::string::npos) << r.output;
    }
}

}  // namespace
