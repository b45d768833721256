// The home part plugs itself into start-up and into the parts that call it, without replacing a stand-in
// that was there before the boot.
#include <gtest/gtest.h>

#include "game/core/ScriptMain.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/tasks/D_Task.h"
#include "game/economy/tasks/PanelTask.h"
#include "game/core/DataManager.h"
#include "game/screens/home/PanelHome.h"
#include "game/sim/SimHooks.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/ui/UIManager.h"
#include "support/HeadlessGame.h"
#include "tests/data/TempProfile.h"

using namespace game;

TEST(HomeInstall, SeamsAreSetAtBootAndStandInsKept) {
    ScriptMain::ResetProcessState();
    // Other parts set their seams once per process: keep them for the tests after this one.
    const StartupHooks saved = ScriptMain::Hooks();
    int standIn = 0;
    ScriptMain::Hooks().countOfflineAward = [&standIn] { ++standIn; };
    ScriptMain::SettingsOverride() = engine::Json{{"isAgreement", false}, {"isCertification", false}};
    {
        lktest::ScopedMemoryPrefs prefs;
        lk_test::HeadlessGame game({.scene = lk_test::HeadlessGame::kGameScene,
                                    .clock = engine::DateTime::FromCalendar(2025, 3, 5, 10)});
        ASSERT_TRUE(game.booted());
        game.Step();
        EXPECT_EQ(standIn, 1);  // the test's own count ran instead of the real one
        PanelHome* home = UIManager::GetUI<PanelHome>();
        ASSERT_NE(home, nullptr);  // openHome
        EXPECT_TRUE(ScriptMain::Hooks().hideHomeTaskPanel && ScriptMain::Hooks().refreshCurrencyRedDot);

        // The staff's visitors reach the shortcuts by name; the economy and the floor reach the task chain.
        StaffHooks::Get().showButton("seed");
        EXPECT_TRUE(home->GetObject("seed")->activeSelf());
        StaffHooks::Get().closeButton("seed");
        EXPECT_FALSE(home->GetObject("seed")->activeSelf());
        D_Task* tasks = DataManager::GetModle<D_Task>();
        tasks->SetRecords({TaskData{1, "t", TaskType::UpgradeDish, "5", Currency::Coin, 1}});
        EconomyHooks::Get().CompleteTask(TaskType::UpgradeDish);
        ASSERT_TRUE(SimHooks::Get().completeTask);
        SimHooks::Get().completeTask(TaskType::UpgradeDish);
        EXPECT_EQ(tasks->completeNum.Data(), 2);

        // The first launch hides the embedded task bar once the launch bar is full.
        game.StepSeconds(3.4);
        EXPECT_FALSE(home->panelTask->gameObject()->activeSelf());
    }
    ScriptMain::Hooks() = saved;
    ScriptMain::ResetProcessState();
    ScriptMain::SettingsOverride().reset();
}
