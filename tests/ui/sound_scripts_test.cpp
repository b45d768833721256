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
        lktest::AppResult r = lktest::RunScript(kScripts / script, profile.dir, {.seed = 1});
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find("every expect held"), std::string::npos) << r.output;
    }
}

}  // namespace
