// The home screen's own rules: the award button's gate and stage reset, the visitors' shortcuts, the chef
// bubble's clock and the "mm:ss" countdown form.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "game/core/ScriptMain.h"
#include "game/screens/home/HomeHooks.h"
#include "game/screens/home/PanelHome.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

using namespace game;

TEST(PanelHomeClock, MinutesOfTheHourAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {59.9, "00:59"}, {300, "05:00"}, {3599, "59:59"},
                 {3600 + 61, "01:01"},  // only the minutes of the hour
                 {-5, "00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(PanelHome::FormatClock(engine::TimeSpan::FromSeconds(c.seconds)), c.text);
    }
}

namespace {

class PanelHomeTest : public lktest::ShellGameTest {
protected:
    void SetUp() override {
        lktest::ShellGameTest::SetUp();
        home = UIManager::GetUI<PanelHome>();
        ASSERT_NE(home, nullptr);
    }
    void TearDown() override {
        HomeHooks::Get() = HomeHooks{};
        lktest::ShellGameTest::TearDown();
    }
    // A stand-in online award with `stages` stages.
    void FakeAward(int stages) {
        auto& a = HomeHooks::Get().onlineAward;
        a.index = [this] { return awardIndex; };
        a.setIndex = [this](int i) { awardIndex = i; };
        a.count = [stages] { return stages; };
        a.timeLeft = [this] { return target - engine::Clock::Now(); };
        a.setTargetTime = [this](engine::DateTime t) { target = t; };
    }
    bool AwardShown() { return home->GetObject("Award")->activeSelf(); }
    PanelHome* home = nullptr;
    int awardIndex = -1;
    engine::DateTime target = engine::DateTime::MaxValue();
};

TEST_F(PanelHomeTest, AwardButtonWaitsForStep39AndResetsTheMidnightStage) {
    FakeAward(5);
    int step = 38;
    HomeHooks::Get().guideStep = [&step] { return step; };
    home->UpdateAward();
    EXPECT_FALSE(AwardShown());
    EXPECT_EQ(awardIndex, -1);
    step = 39;
    home->UpdateAward();
    EXPECT_TRUE(AwardShown());
    EXPECT_EQ(awardIndex, 0);  // the stage reset at midnight starts again at 0
    // All stages collected: hidden even after the tutorial.
    ScriptMain::Inst()->SetIsGuideComplete(true);
    awardIndex = 5;
    home->UpdateAward();
    EXPECT_FALSE(AwardShown());
}

TEST_F(PanelHomeTest, AwardCountdownAndCollectLabel) {
    FakeAward(5);
    ScriptMain::isUpdate = true;
    home->ShowGuideAward();
    EXPECT_EQ(awardIndex, 0);
    EXPECT_TRUE(home->awardGetText->activeSelf());  // due now
    target = engine::Clock::Now() + engine::TimeSpan::FromSeconds(125);
    home->UpdateAwardTime();
    game->Step();
    EXPECT_FALSE(home->awardGetText->activeSelf());
    EXPECT_EQ(home->awardTimeText->text(), "02:04");
    game->StepSeconds(125);
    EXPECT_TRUE(home->awardGetText->activeSelf());
    EXPECT_FALSE(home->awardTimeText->gameObject()->activeInHierarchy());
}

TEST_F(PanelHomeTest, VisitorShortcutsShowOnTopAndHide) {
    for (PanelHome::RoomBtn b : {PanelHome::RoomBtn::thief, PanelHome::RoomBtn::caishen, PanelHome::RoomBtn::checker,
                                 PanelHome::RoomBtn::seed}) {
        SCOPED_TRACE(PanelHome::ButtonName(b));
        engine::GameObject* button = home->GetObject(PanelHome::ButtonName(b));
        EXPECT_FALSE(button->activeSelf());
        home->ShowButton(b);
        EXPECT_TRUE(button->activeSelf());
        EXPECT_EQ(button->parent()->children().back().get(), button);
        home->CloseButton(b);
        EXPECT_FALSE(button->activeSelf());
    }
}

TEST_F(PanelHomeTest, ChefBubbleEveryTenMinutesForFiveOrUntilItsGameCloses) {
    game->Step(2);
    ASSERT_NE(home->chefObj.get(), nullptr) << "the kitchen hands its chef bubble to the home screen";
    engine::GameObject* chef = home->chefObj.get();
    ScriptMain::isUpdate = true;
    game->Step();
    EXPECT_FALSE(chef->activeSelf());
    home->chefTimer = home->chefRound - 0.5f;
    game->StepSeconds(0.6);
    ASSERT_TRUE(chef->activeSelf());
    ASSERT_NE(home->chefTimeText.get(), nullptr);
    game->Step();
    EXPECT_EQ(home->chefTimeText->text(), "04:59");
    game->StepSeconds(300);
    EXPECT_FALSE(chef->activeSelf());
    EXPECT_LT(home->chefTimer, 1.0f) << "the next round counts only while the bubble is hidden";

    // Tapped: the bubble stays until the plucking game ends it.
    int opened = 0;
    HomeHooks::Get().openPluck = [&opened] { ++opened; };
    home->chefTimer = home->chefRound - 0.1f;
    game->StepSeconds(0.2);
    ASSERT_TRUE(chef->activeSelf());
    chef->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(opened, 1);
    game->StepSeconds(301);
    EXPECT_TRUE(chef->activeSelf());
    home->OnChefEnd();
    EXPECT_FALSE(chef->activeSelf());
}

}  // namespace
