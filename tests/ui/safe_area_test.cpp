// The safe area comes from the host (the desktop host reads it from --host-config): elements marked with
// UIAdapt keep clear of the cutout and the home-button bar.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/LogCapture.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostConfig.h"
#include "game/ui/UIAdapt.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

using namespace game;

namespace {

class SafeAreaTest : public lktest::ShellGameTest {
protected:
    void SetUp() override {
        engine::HostConfig config = engine::HostConfig::FromJson(
            engine::Json{{"cutoutHeight", 90}, {"homeBarHeight", 60}}, "test");
        engine::Host::Install(std::make_unique<engine::DesktopHost>(config));
        ShellGameTest::SetUp();
    }
    void TearDown() override {
        ShellGameTest::TearDown();
        engine::Host::Install(nullptr);
    }
};

TEST_F(SafeAreaTest, TheHostsInsetsReachTheGameSceneAndTheMarkedElements) {
    ScriptMain* main = ScriptMain::Inst();
    EXPECT_EQ(main->GetCutoutHeight(), 90);
    EXPECT_EQ(main->GetVirtualHomeButtonHeight(), 60);
    // The launch screen's version line sits 40 above the bottom, and now above the home-button bar too.
    engine::GameObject* version = UIManager::GetUI("PanelLaunch")->GetObject("version");
    EXPECT_FLOAT_EQ(version->rect().anchoredPosition.y, 40 + 60);
    // A top element moves down by the cutout; a top band grows by it.
    engine::GameObject* bar = game->scene().CreateObject("TopBar");
    bar->rect().anchoredPosition = {0, -20, 0};
    bar->rect().sizeDelta = {1080, 100};
    bar->AddComponent<UIAdapt>();
    EXPECT_FLOAT_EQ(bar->rect().anchoredPosition.y, -20 - 90);
    engine::GameObject* band = game->scene().CreateObject("TopBand");
    band->rect().sizeDelta = {1080, 100};
    UIAdapt* grow = band->AddComponent<UIAdapt>();
    grow->adaptType = UIAdaptType::TopSize;
    band->rect().sizeDelta = {1080, 100};
    grow->OnAdapt();
    EXPECT_FLOAT_EQ(band->rect().sizeDelta.y, 100 + 90);
}

TEST(SafeAreaConfig, InsetsOutsideTheScreenAreRefusedWithTheDefault) {
    engine::LogCapture log;
    auto c = engine::HostConfig::FromJson(engine::Json{{"cutoutHeight", -5}, {"homeBarHeight", "tall"}}, "x.json");
    EXPECT_EQ(c.cutoutHeight, 0);
    EXPECT_EQ(c.homeBarHeight, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"cutoutHeight\" must be a whole number from 0 to 960"));
}

}  // namespace
