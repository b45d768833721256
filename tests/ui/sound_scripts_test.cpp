// Every sound the game plays is heard in play: the hall's and the backyard's sound scripts through
// `lantern-kitchen --headless --script`, each sound right after the tap or visit that plays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(SoundScripts, EverySoundIsHeardWhereTheGamePlaysIt) {
    for (const char* script : {"sounds_hall.qa", "sounds_yard.qa"}) {
        SCOPED_TRACE(script);
        lktest::TempProfile profile;
        lktest::AppResult r = lktest::RunApp("--headless --seed 1 --profile '" + profile.dir +
                                             "' --clock 2025-03-05T10:00:00 --scene-settings '" +
                                             (kScripts / "gates_off.json").string() + "' --script '" +
                                             (kScripts / script).string() + "'");
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find("every expect held"), std::string::npos) << r.output;
    }
}

}  // namespace
