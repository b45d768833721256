// The god of wealth's shortcut in play: the hall's view stays with him for his whole walk, so he can be
// tapped wherever he has got to (tests/scripts/caishen_follow.qa).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(CaishenFollowScript, TheShortcutKeepsHimInViewForHisWholeWalk) {
    lktest::TempProfile profile;
    lktest::AppResult r =
        lktest::RunScript(kScripts / "caishen_follow.qa", profile.dir, {.clock = "2025-03-01T10:00:00"});
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("every expect held"), std::string::npos) << r.output;
}

}  // namespace
