// The host's remote configuration reaches the game through the game scene's "SetRemoteConfigValue".
#include <gtest/gtest.h>

#include "engine/platform/Host.h"
#include "game/platform/SDK_AD_Manager.h"
#include "game/platform/SDK_CP_Manager.h"
#include "tests/sim/ShellGame.h"

namespace {

// Posts configuration messages as the host would and checks the switches they set in the two SDK
// managers. A message is posted first and the game stepped afterwards, before the result is read.
class RemoteConfigOnTheGameScene : public lktest::ShellGameTest {};

TEST_F(RemoteConfigOnTheGameScene, HostMessageSetsTheSwitches) {
    // The manager is shared by the process, so it is reset before and after the test.
    game::SDK_CP_Manager::ResetInstance();
    ASSERT_FALSE(game::SDK_CP_Manager::Inst().BVerifySkipOn());
    engine::Host::Get().PostMessage("GameScene", "SetRemoteConfigValue",
                                    R"({"ad_switch":"true","verify_skip_on":"true"})");
    game->Step();
    EXPECT_TRUE(game::SDK_CP_Manager::Inst().BVerifySkipOn());
    EXPECT_TRUE(game::SDK_AD_Manager::Inst().AdSwitch());

    // The case of the value matters: "true" turned the switch on, "True" turns it off.
    engine::Host::Get().PostMessage("GameScene", "SetRemoteConfigValue", R"({"verify_skip_on":"True"})");
    game->Step();
    EXPECT_FALSE(game::SDK_CP_Manager::Inst().BVerifySkipOn());
    game::SDK_CP_Manager::ResetInstance();
}

}  // namespace
