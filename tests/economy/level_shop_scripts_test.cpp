// The shop, menu, dish, level and not-enough screens driven by taps in headless runs (tests/scripts/level_shop).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

// Each script runs the app with a fixed seed, so random results repeat between runs, and passes
// when the app exits with code 0. The profile is created inside the loop, so nothing saved by one
// script reaches the next.
TEST(LevelShopScripts, EveryScriptHoldsOnAFreshProfile) {
    struct Case {
        const char* script;
        const char* settings;
    } cases[] = {
        {"level_shop/shop_buy.qa", "gates_off.json"},
        {"level_shop/dish_upgrade.qa", "gates_off.json"},
        {"level_shop/shortage_ad.qa", "gates_off.json"},
        {"level_shop/shortage_no_payment.qa", "level_shop/no_ad_mode.json"},
        {"level_shop/level_up.qa", "gates_off.json"},
        {"playtest/shop_long_names.qa", "gates_off.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        lktest::TempProfile profile;
        lktest::AppResult r =
            lktest::RunScript(kScripts / c.script, profile.dir, {.settings = c.settings, .seed = 1});
        // Shows the last 3000 characters of the output. The size test matters because the
        // subtraction is unsigned: with 500 characters it would wrap to a huge offset and substr
        // would throw.
        EXPECT_EQ(r.code, 0) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
    }
}

}  // namespace
