// The launch screen and the settings window show the version name the platform reports, the one the remote
// version check compares; the built-in name only when the platform has none.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/DesktopHost.h"
#include "engine/ui/Text.h"
#include "game/core/GameVersion.h"
#include "game/screens/PanelLaunch.h"
#include "game/screens/PanelSetting.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

using namespace game;

namespace {

class VersionLineTest : public lktest::ShellGameTest {
protected:
    // The host goes in before the base SetUp boots the game, because the launch screen already
    // shows its version line after that boot.
    void SetUp() override {
        engine::HostConfig config;
        config.appVersion = appVersion;
        engine::Host::Install(std::make_unique<engine::DesktopHost>(config));
        ShellGameTest::SetUp();
    }
    void TearDown() override {
        ShellGameTest::TearDown();
        engine::Host::Install(nullptr);
    }
    // A missing window or label gives a readable placeholder, so the comparison fails with a clear
    // message instead of crashing on a null pointer.
    std::string Shown(const char* window) {
        UIWindowBase* ui = UIManager::GetUI(window);
        engine::Text* text = ui ? ui->GetText("version") : nullptr;
        return text ? text->text() : "(no version line)";
    }
    // Read once, in SetUp, so a derived fixture has to change it before calling the base SetUp.
    std::string appVersion = "2.4.1";
};

TEST_F(VersionLineTest, LaunchAndSettingsShowThePlatformsName) {
    EXPECT_EQ(Shown("PanelLaunch"), "Version: 2.4.1(1)");
    // Lets the launch bar finish before the settings window is opened over the home screen.
    game->StepSeconds(3.5);
    UIManager::OpenUIWindow("PanelSetting");
    EXPECT_EQ(Shown("PanelSetting"), "Version: 2.4.1(1)");
}

class BuiltInVersionTest : public VersionLineTest {
protected:
    void SetUp() override {
        // Must come before the base call, which copies the name into the host's configuration.
        appVersion = "";
        VersionLineTest::SetUp();
    }
};

TEST_F(BuiltInVersionTest, APlatformWithoutANameLeavesTheBuiltInOne) {
    EXPECT_EQ(Shown("PanelLaunch"), std::string("Version: ") + kVersionName + "(1)");
}

}  // namespace
