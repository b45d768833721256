// The home screen's QA scripts (offline earnings, the task bar), run on fresh profiles.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

TEST(HomeScripts, EveryScriptHoldsOnAFreshProfile) {
    for (const char* script : {"home_offline.qa", "home_tasks.qa", "home_buttons.qa", "home_visitors_layout.qa"}) {
        SCOPED_TRACE(script);
        lktest::TempProfile profile;
        lktest::AppResult r = lktest::RunScript(kScripts / script, profile.dir);
        EXPECT_EQ(r.code, 0) << r.output;
    }
}

}  // namespace
