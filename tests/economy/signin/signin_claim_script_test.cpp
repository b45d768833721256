// A claimed sign-in tile in play, in both languages: the claim button hides none of the day's reward and the
// coins burst from the tile claimed (tests/scripts/rewards/signin_claim.qa).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(SignInClaimScript, TheTileShowsItsRewardAndTheCoinsBurstFromIt) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        lktest::TempProfile profile;
        const std::filesystem::path settings = std::filesystem::path(profile.dir) / "settings.json";
        std::ofstream(settings) << "{\"isAgreement\": false, \"isCertification\": false, \"language\": " << language << "}";
        lktest::AppResult r = lktest::RunApp("--headless --profile '" + profile.dir + "/p' --clock 2025-03-01T10:00:00 " +
                                             "--scene-settings '" + settings.string() + "' --script '" +
                                             (kScripts / "rewards/signin_claim.qa").string() + "'");
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find("every expect held"), std::string::npos) << r.output;
    }
}

}  // namespace
