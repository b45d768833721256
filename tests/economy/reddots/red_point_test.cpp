// Notice dots on the home screen: each kind turns on and off with what it tells, the Level badge pulses
// only while due, the Task kind tips only on a real change, and refreshes of absent kinds do nothing.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "game/core/DataManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/reddots/RedPointHooks.h"
#include "game/economy/reddots/RedPointMgr.h"
#include "game/economy/tasks/D_Task.h"
#include "game/screens/home/PanelHome.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

using namespace game;
using RP = RedPointMgr::RedPoint;

namespace {

class RedPointTest : public lktest::ShellGameTest {
protected:
    void SetUp() override {
        saved = RedPointHooks::Get();
        lktest::ShellGameTest::SetUp();
    }
    void TearDown() override {
        RedPointHooks::Get() = saved;
        lktest::ShellGameTest::TearDown();
    }
    RedPointHooks saved;
    RedPointMgr* Marker(RP kind) { return RedPointMgr::redPoints()[kind].get(); }
};

TEST_F(RedPointTest, LevelCurrencyAndSignInFollowWhatTheyTell) {
    ASSERT_NE(UIManager::GetUI<PanelHome>(), nullptr);
    bool due = false;
    RedPointHooks& h = RedPointHooks::Get();
    h.couldLevelUp = h.giftPacksWantAttention = h.canSignInToday = [&due] { return due; };
    for (RP kind : {RP::Level, RP::Currency, RP::SignIn}) {
        SCOPED_TRACE(std::string(RedPointMgr::Name(kind)));
        RedPointMgr* marker = Marker(kind);
        ASSERT_NE(marker, nullptr);
        due = false;
        RedPointMgr::RedPointUpdate(kind);
        EXPECT_FALSE(marker->IsShown());
        due = true;
        // Nothing changes on screen until the part that changed the state asks for a refresh.
        EXPECT_FALSE(marker->IsShown());
        RedPointMgr::RedPointUpdate(kind);
        EXPECT_TRUE(marker->IsShown());
        game->StepSeconds(0.3);
        if (kind == RP::Level) {
            EXPECT_GT(marker->gameObject()->rect().localScale.x, 1.001f);  // the badge pulses while due
        } else {
            ASSERT_NE(marker->animator.get(), nullptr);
            EXPECT_TRUE(marker->animator->enabled());
        }
        due = false;
        RedPointMgr::RedPointUpdate(kind);
        EXPECT_FALSE(marker->IsShown());
        if (kind == RP::Level) {
            EXPECT_FLOAT_EQ(marker->gameObject()->rect().localScale.x, 1.0f);
            game->StepSeconds(0.3);
            EXPECT_FLOAT_EQ(marker->gameObject()->rect().localScale.x, 1.0f);  // paused, not just reset once
        } else {
            EXPECT_FALSE(marker->animator->enabled());
            EXPECT_FLOAT_EQ(marker->animator->gameObject()->rect().localRotation, 0.0f);
        }
    }
}

TEST_F(RedPointTest, HeartbeatRefreshesTheCurrencyDot) {
    bool due = false;
    RedPointHooks::Get().giftPacksWantAttention = [&due] { return due; };
    RedPointMgr::RedPointUpdate(RP::Currency);
    ScriptMain::isUpdate = true;
    EXPECT_FALSE(Marker(RP::Currency)->IsShown());
    due = true;
    game->StepSeconds(1.1);
    EXPECT_TRUE(Marker(RP::Currency)->IsShown());
}

TEST_F(RedPointTest, ShopDotWaitsForTheTutorialAndComesBackFiveMinutesAfterARefresh) {
    PlayerInfo& player = PlayerInfo::Inst();
    ASSERT_TRUE(player.IsShowRed());  // a new player's shop is flagged
    RedPointMgr::RedPointUpdate(RP::Shop);
    EXPECT_FALSE(Marker(RP::Shop)->IsShown());  // the tutorial is not finished
    ScriptMain::Inst()->SetIsGuideComplete(true);
    RedPointMgr::RedPointUpdate(RP::Shop);
    EXPECT_TRUE(Marker(RP::Shop)->IsShown());

    // Opening the shop clears the flag; the home screen's clock sets it again 5 minutes after the refresh.
    ScriptMain::isUpdate = true;
    player.SetIsShowRed(false);
    player.SetShopUpdateTime(engine::Clock::Now());
    RedPointMgr::RedPointUpdate(RP::Shop);
    EXPECT_FALSE(Marker(RP::Shop)->IsShown());
    game->StepSeconds(290);
    EXPECT_FALSE(player.IsShowRed());
    EXPECT_FALSE(Marker(RP::Shop)->IsShown());
    game->StepSeconds(11);
    EXPECT_TRUE(player.IsShowRed());
    EXPECT_TRUE(Marker(RP::Shop)->IsShown());
}

TEST_F(RedPointTest, TaskNoticeTipsOnAnEventButNotWhenItBecomesActive) {
    D_Task* tasks = DataManager::GetModle<D_Task>();
    tasks->SetRecords({TaskData{7, "serve one table", TaskType::Service, "1", Currency::Coin, 10},
                       TaskData{8, "serve two tables", TaskType::Service, "2", Currency::Coin, 10}});
    tasks->taskIndex.SetData(0);
    tasks->completeNum.SetData(0);
    Tips* tips = Tips::Inst();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->items.empty());
    tasks->CompleteTask(TaskType::Service);
    ASSERT_EQ(tips->items.size(), 1u);
    EXPECT_TRUE(RedPointMgr::IsDue(RP::Task));
    // Becoming active again (the home screen shown again) refreshes as initial: no second tip.
    engine::GameObject* marker = Marker(RP::Task)->gameObject();
    marker->SetActive(false);
    marker->SetActive(true);
    EXPECT_EQ(tips->items.size(), 1u);
    // An event that leaves the task unfinished gives no tip.
    tasks->OnGetTaskAward();
    tasks->CompleteTask(TaskType::Service);
    EXPECT_EQ(tips->items.size(), 1u);
    EXPECT_FALSE(RedPointMgr::IsDue(RP::Task));
}

TEST_F(RedPointTest, ARefreshOfAKindWithNoMarkerDoesNothing) {
    bool asked = false;
    RedPointHooks::Get().canSignInToday = [&asked] { return asked = true; };
    engine::Scene::Destroy(Marker(RP::SignIn)->gameObject());
    game->Step();
    EXPECT_EQ(RedPointMgr::redPoints().count(RP::SignIn), 0u);
    RedPointMgr::RedPointUpdate(RP::SignIn);
    EXPECT_FALSE(asked);
}

}  // namespace
