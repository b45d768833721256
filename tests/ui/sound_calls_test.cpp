// The game's own sound calls reach the speakers: the music once the game really starts, the coin of a burst,
// the click of the settings toggles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "game/screens/PanelSetting.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/SoundManger.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

using namespace game;

namespace {

class SoundCallsTest : public lktest::ShellGameTest {
protected:
    static std::vector<std::string> Playing() {
        SoundManger* sm = SoundManger::Inst();
        return sm ? sm->PlayingSounds() : std::vector<std::string>{};
    }
    static bool IsPlaying(const std::string& name) {
        auto list = Playing();
        return std::find(list.begin(), list.end(), name) != list.end();
    }
};

TEST_F(SoundCallsTest, MusicStartsWhenTheLaunchBarEndsAndABurstRingsTheCoin) {
    ASSERT_NE(SoundManger::Inst(), nullptr);
    EXPECT_FALSE(IsPlaying("bg"));
    game->StepSeconds(3.5);
    EXPECT_TRUE(IsPlaying("bg"));

    CoinCollect::Inst()->BoombToCollect(40, Currency::Coin, nullptr);
    EXPECT_TRUE(IsPlaying("coin"));
    // Still one music track under the effect.
    auto playing = Playing();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "bg"), 1);
}

TEST_F(SoundCallsTest, EverySettingsToggleClicks) {
    game->StepSeconds(3.5);
    auto* panel = dynamic_cast<PanelSetting*>(UIManager::OpenUIWindow("PanelSetting"));
    ASSERT_NE(panel, nullptr);
    for (const char* name : {"ToggleSound", "ToggleMusic", "ToggleVibrate"}) {
        SCOPED_TRACE(name);
        SoundManger::Inst()->StopSoundImmediately("button");
        engine::Toggle* toggle = panel->GetObject(name)->GetComponent<engine::Toggle>();
        ASSERT_NE(toggle, nullptr);
        // Turned on again if it starts off, so that the effects are never left muted for the click.
        toggle->setIsOn(!toggle->isOn());
        if (!toggle->isOn()) {
            SoundManger::Inst()->StopSoundImmediately("button");
            toggle->setIsOn(true);
        }
        EXPECT_TRUE(IsPlaying("button"));
    }
}

}  // namespace
