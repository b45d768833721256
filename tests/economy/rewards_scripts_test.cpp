// The sign-in, online-award and mall scenarios driven by taps in headless runs (tests/scripts/rewards).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

// Drives three reward scripts through the app and passes a script only on exit code 0. Clock,
// settings file and seed are fixed per run, and a new profile inside the loop keeps one script's
// claims from reaching the next.
const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(RewardsScripts, EveryScriptHoldsOnAFreshProfile) {
    struct Case {
        const char* script;
        const char* clock;
        const char* settings;
    } cases[] = {
        {"rewards/signin_days.qa", "2025-03-01T10:00:00", "gates_off.json"},
        {"rewards/online_award.qa", "2025-03-05T23:40:00", "gates_off.json"},
        {"rewards/mall_packs.qa", "2025-03-05T10:00:00", "all_ad.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        lktest::TempProfile profile;
        lktest::AppResult r = lktest::RunScript(kScripts / c.script, profile.dir,
                                                {.clock = c.clock, .settings = c.settings, .seed = 1});
        // Shows just the last 3000 characters; the size check stops the unsigned subtraction
        // wrapping on shorter output.
        EXPECT_EQ(r.code, 0) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
    }
}

}  // namespace
