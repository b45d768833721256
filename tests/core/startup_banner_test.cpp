// The game scene's delayed banner: one delay at a time, then the banner is asked for again.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "tests/sim/ShellGame.h"

namespace {

class DelayedBanner : public lktest::ShellGameTest {};

TEST_F(DelayedBanner, ASecondDelayWhileOneIsPendingIsIgnored) {
    engine::LogCapture log;
    game::ScriptMain::Inst()->DelayShowBanner(1.0f);
    game::ScriptMain::Inst()->DelayShowBanner(1.0f);
    size_t asked = 0;
    for (auto& l : log.lines()) asked += l.text.find("banner延迟1秒后打开") != std::string::npos;
    EXPECT_EQ(asked, 1u);
    game->StepSeconds(0.5);
    EXPECT_FALSE(log.Contains("banner延迟打开"));
    game->StepSeconds(0.7);
    EXPECT_TRUE(log.Contains("banner延迟打开"));
    // Once shown, a new delay may start.
    log.Clear();
    game::ScriptMain::Inst()->DelayShowBanner(2.0f);
    EXPECT_TRUE(log.Contains("banner延迟2秒后打开"));
}

}  // namespace
