// The tutorials played through by the QA console, on a fresh profile: the first start's "Level", and the
// "Backyard" and "OutDoor" tutorials of the first two level-ups.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(GuideScripts, AFirstStartRunsThroughTheWholeLevelTutorial) {
    lktest::TempProfile profile;
    lktest::AppResult r = lktest::RunScript(kScripts / "guide_first_start.qa", profile.dir, {.seed = 3});
    EXPECT_EQ(r.code, 0) << r.output;
}

TEST(GuideScripts, TheBackyardAndStreetTutorialsLeadThroughEveryDoor) {
    lktest::TempProfile profile;
    lktest::AppResult r = lktest::RunScript(kScripts / "guide_backyard_outdoor.qa", profile.dir, {.seed = 3});
    EXPECT_EQ(r.code, 0) << r.output;
}

}  // namespace
