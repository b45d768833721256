// The mini-games' QA script (tests/scripts/minigames.qa) through the real executable on a fresh profile, twice
// with one seed: a seeded headless run plays the same way every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

lktest::AppResult RunScript() {
    lktest::TempProfile profile;
    const std::filesystem::path scripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";
    return lktest::RunScript(scripts / "minigames.qa", profile.dir, {.seed = 7});
}

// The lines the script printed (`print` and the verdict), without the log, whose ad-service lines come from
// another thread in their own time.
std::string Printed(const std::string& output) {
    std::string out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '[') out += line + "\n";
    return out;
}

TEST(MiniGameScript, HoldsAndPlaysTheSameWithTheSameSeed) {
    lktest::AppResult first = RunScript();
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_NE(first.output.find("every expect held"), std::string::npos) << first.output;
    lktest::AppResult second = RunScript();
    EXPECT_EQ(Printed(second.output), Printed(first.output));
}

}  // namespace
