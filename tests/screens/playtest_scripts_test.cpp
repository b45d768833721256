// Finished-screen checks driven by taps in headless runs (tests/scripts/playtest): titles inside their bands,
// the home screen over the rooms' markers, the level screen without its button, bubbles clear of heads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(PlaytestScripts, EveryScriptHoldsOnAFreshProfile) {
    const char* scripts[] = {
        "playtest/mall_titles.qa",
        "playtest/home_over_arrows.qa",
        "playtest/level_bottom.qa",
        "playtest/kitchen_bubbles.qa",
        "playtest/restaurant_name_ad.qa",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        lktest::TempProfile profile;
        lktest::AppResult r = lktest::RunScript(kScripts / script, profile.dir, {.seed = 1});
        EXPECT_EQ(r.code, 0) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
    }
}

}  // namespace
