// A language change on the desktop: the game quits as it must, then starts itself again in the new language,
// in the same process.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(LanguageRestart, TheGameStartsAgainInTheNewLanguageAfterItsQuit) {
    lktest::TempProfile profile;
    lktest::AppResult r = lktest::RunScript(kScripts / "language_restart.qa", profile.dir);
    EXPECT_EQ(r.code, 0) << r.output;
    const size_t quit = r.output.find("language switched to English; quitting");
    const size_t again = r.output.find("starting the game again");
    ASSERT_NE(quit, std::string::npos) << r.output;
    ASSERT_NE(again, std::string::npos) << r.output;
    EXPECT_LT(quit, again);
    // The new start reads the stored choice and runs in English, once: the script is not played again.
    EXPECT_NE(r.output.find("language: English", again), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("starting the game again", again + 1), std::string::npos) << r.output;
}

}  // namespace
