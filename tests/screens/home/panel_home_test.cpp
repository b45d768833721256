// The home screen's own rules: the award button's gate and stage reset, the visitors' shortcuts, the chef
// bubble's clock and the "mm:ss" countdown form.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostConfig.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/tasks/D_Task.h"
#include "game/economy/tasks/PanelTask.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/ui/feedback/Tips.h"
#include "game/core/ScriptMain.h"
#include "game/screens/home/HomeHooks.h"
#include "game/screens/home/PanelHome.h"
#include "game/sim/SimHooks.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

using namespace game;

// Drives the home screen inside a headless game and checks what it shows, where its elements sit
// and which events it reports. Most tests share a fixture that boots a game, swaps process-wide
// hooks for lambdas over its own fields and puts the hooks back afterwards; a derived fixture also
// records analytics events. The layout test boots its own games instead, one per cutout and bar
// height, and compares the positions they give. Hooks, settings, host and analytics slot outlive a
// single test, so each set-up has to be undone.
TEST(PanelHomeClock, MinutesOfTheHourAndSeconds) {
    // Seconds are cut, not rounded, so 59.9 reads 00:59, and a span already past reads 00:00
    // instead of a negative time.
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

// The hooks that tests install capture this fixture or locals of the test body, so TearDown must
// replace them before the next test runs.
class PanelHomeTest : public lktest::ShellGameTest {
protected:
    void SetUp() override {
        // Copied before the boot, so TearDown brings back the hooks as they stood before this
        // test's game could touch them.
        saved = HomeHooks::Get();
        lktest::ShellGameTest::SetUp();
        home = UIManager::GetUI<PanelHome>();
        // The tests use `home` without checking it. A fatal failure in SetUp makes gtest skip the
        // test body, while TearDown still runs.
        ASSERT_NE(home, nullptr);
    }
    void TearDown() override {
        HomeHooks::Get() = saved;
        SimHooks::Get().guideStep = savedGuideStep;
        lktest::ShellGameTest::TearDown();
    }
    // A stand-in online award with `stages` stages.
    void FakeAward(int stages) {
        auto& a = HomeHooks::Get().onlineAward;
        // The stage lives in the fixture, so a test can set it directly and also read back what
        // the home screen writes through setIndex.
        a.index = [this] { return awardIndex; };
        a.setIndex = [this](int i) { awardIndex = i; };
        a.count = [stages] { return stages; };
        // Worked out from the engine clock at each call, so stepping the game counts it down and
        // it turns negative once the target has passed.
        a.timeLeft = [this] { return target - engine::Clock::Now(); };
        a.setTargetTime = [this](engine::DateTime t) { target = t; };
    }
    bool AwardShown() { return home->GetObject("Award")->activeSelf(); }
    PanelHome* home = nullptr;
    HomeHooks saved;
    // Taken when gtest constructs the fixture, ahead of SetUp and of any test that replaces the
    // hook with a lambda over its own local.
    std::function<int(const std::string&)> savedGuideStep = SimHooks::Get().guideStep;
    // -1 is the stage as the midnight reset leaves it; the home screen turns it into 0 once the
    // button may show.
    int awardIndex = -1;
    // The far end of time, so the award is not due until something sets a nearer target.
    engine::DateTime target = engine::DateTime::MaxValue();
};

TEST_F(PanelHomeTest, AwardButtonWaitsForStep39AndResetsTheMidnightStage) {
    FakeAward(5);
    int step = 38;
    // Reads the local by reference, so changing `step` moves the tutorial from 38 to 39 without
    // playing it.
    SimHooks::Get().guideStep = [&step](const std::string& id) { return id == "Level" ? step : -1; };
    home->UpdateAward();
    EXPECT_FALSE(AwardShown());
    // While the button is hidden, UpdateAward must leave the stage alone too.
    EXPECT_EQ(awardIndex, -1);
    step = 39;
    home->UpdateAward();
    EXPECT_TRUE(AwardShown());
    EXPECT_EQ(awardIndex, 0);  // the stage reset at midnight starts again at 0
    // All stages collected: hidden even after the tutorial.
    ScriptMain::Inst()->SetIsGuideComplete(true);
    // With five stages the valid indexes are 0 to 4, so 5 means that none is left.
    awardIndex = 5;
    home->UpdateAward();
    EXPECT_FALSE(AwardShown());
}

TEST_F(PanelHomeTest, AwardCountdownAndCollectLabel) {
    FakeAward(5);
    // Raised by hand, because the fixture runs just one frame after the boot and does not wait for
    // this flag.
    ScriptMain::isUpdate = true;
    home->ShowGuideAward();
    // ShowGuideAward has to move the stage on from -1 and make the first award due at once,
    // although `target` began at the far end of time.
    EXPECT_EQ(awardIndex, 0);
    EXPECT_TRUE(home->awardGetText->activeSelf());  // due now
    target = engine::Clock::Now() + engine::TimeSpan::FromSeconds(125);
    home->UpdateAwardTime();
    game->Step();
    EXPECT_FALSE(home->awardGetText->activeSelf());
    // One frame has passed since the target was set, so a little under 125 s is left; cut to 124
    // s, that is 2 minutes and 4 seconds.
    EXPECT_EQ(home->awardTimeText->text(), "02:04");
    game->StepSeconds(125);
    EXPECT_TRUE(home->awardGetText->activeSelf());
    // Asked through the hierarchy, so it holds whether the label itself or one of its parents is
    // switched off.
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
        // On top means last among its siblings, so showing a button must also move it to the end
        // of its parent's children.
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
    // Puts the timer half a second short of a full round, so 0.6 s of play brings the bubble
    // without waiting out the ten minutes.
    home->chefTimer = home->chefRound - 0.5f;
    game->StepSeconds(0.6);
    ASSERT_TRUE(chef->activeSelf());
    ASSERT_NE(home->chefTimeText.get(), nullptr);
    game->Step();
    EXPECT_EQ(home->chefTimeText->text(), "04:59");
    game->StepSeconds(300);
    EXPECT_FALSE(chef->activeSelf());
    // The bubble had been up for about 0.1 s when the 300 s began, so it hides shortly before they
    // end and the timer holds just that remainder. Had it run while the bubble showed, it would be
    // near 300.
    EXPECT_LT(home->chefTimer, 1.0f) << "the next round counts only while the bubble is hidden";

    // Tapped: the bubble stays until the plucking game ends it.
    int opened = 0;
    // Replaces the opening of the plucking game with a counter, so the tap is seen but no game
    // starts.
    HomeHooks::Get().openPluck = [&opened] { ++opened; };
    home->chefTimer = home->chefRound - 0.1f;
    game->StepSeconds(0.2);
    ASSERT_TRUE(chef->activeSelf());
    chef->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(opened, 1);
    // Longer than the bubble's five minutes, which shows that the tap stopped its countdown.
    game->StepSeconds(301);
    EXPECT_TRUE(chef->activeSelf());
    // Called directly in place of the plucking game's end, as the hook above never opened that
    // game.
    home->OnChefEnd();
    EXPECT_FALSE(chef->activeSelf());
}

}  // namespace

namespace {

// Keeps every custom event with its parameters.
struct Recorder : SDK_GA_Base {
    // Points into the fixture that installs the recorder and is not owned, so the recorder must be
    // gone before that fixture is.
    std::vector<std::pair<Custom_Event, std::map<std::string, std::string>>>* seen;
    explicit Recorder(decltype(seen) s) : seen(s) {}
    void OnCustomEvent(Custom_Event e, const std::map<std::string, std::string>& p) override { seen->emplace_back(e, p); }
};

class PanelHomeEventsTest : public PanelHomeTest {
protected:
    void SetUp() override {
        PanelHomeTest::SetUp();
        // Installed after the boot, so events sent while the game starts are not in `seen`.
        SDK_GA_Manager::Inst().SetSdk(4, std::make_unique<Recorder>(&seen));
    }
    void TearDown() override {
        // The manager outlives the fixture; a recorder left in the slot would write into a
        // destroyed vector during a later test.
        SDK_GA_Manager::Inst().SetSdk(4, nullptr);
        PanelHomeTest::TearDown();
    }
    void Click(UIBase& ui, const char* name) {
        ui.GetButton(name)->onClick.Invoke();
        // Back to the home screen, which stays open.
        std::vector<std::string> shown;
        // The names are collected first and closed in a second loop, so that closing a window
        // cannot change the map while it is being walked.
        for (auto& [window, list] : UIManager::showUIs)
            if (window != "PanelHome" && !list.empty()) shown.push_back(window);
        for (const std::string& window : shown) UIManager::CloseUIWindow(window, false);
        game->Step();
        ASSERT_NE(UIManager::GetUI<PanelHome>(), nullptr);
    }
    std::vector<std::pair<Custom_Event, std::map<std::string, std::string>>> seen;
};

TEST_F(PanelHomeEventsTest, EntryButtonsReportWhichPanelTheyOpen) {
    struct Case {
        const char* button;
        const char* key;  // nullptr: no event
    } cases[] = {{"Renovation", "开启装饰界面"}, {"Shop", "开启菜品商店界面"}, {"Setting", nullptr},
                 {"Award", "点击在线奖励icon"}, {"Task", "点击任务icon"},   {"Level", "点击店铺等级"},
                 {"Staff", "开启员工界面"},    {"Menu", "开启菜品界面"},     {"Mall", "点击货币商店"},
                 {"AddCurrency", "点击货币商店"}, {"SignIn", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        seen.clear();
        Click(*home, c.button);
        if (!c.key) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        // By now Click has also closed the panel and run a frame, so a single event means that
        // closing adds none.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].first, Custom_Event::Open_Panel);
        // The key tells what was opened and the value from where: "icon" for a home screen button,
        // while the same panel opened by a task carries another value.
        EXPECT_EQ(seen[0].second, (std::map<std::string, std::string>{{c.key, "icon"}}));
    }
}

// Every kind of task leads somewhere: its Go button opens the screen where that task is done.
TEST_F(PanelHomeEventsTest, EveryTaskKindsGoOpensItsScreen) {
    struct Case {
        TaskType type;
        const char* target;
        const char* window;  // nullptr: the hall is shown instead of a window
    } cases[] = {
        {TaskType::UnlockDecoration, "hall_wall_2", "PanelRenovation"}, {TaskType::UnlockStaff, "fwy_ll", "PanelStaff"},
        {TaskType::Service, "3", nullptr},                              {TaskType::BuyDish, "2", "PanelShop"},
        {TaskType::DecorationScore, "90", "PanelRenovation"},           {TaskType::UpgradeDish, "2", "PanelMenu"},
        {TaskType::OwnStaff, "3", "PanelStaff"},                        {TaskType::Level, "9", "PanelRestaurant"},
        {TaskType::OwnDish, "99", "PanelShop"},                         {TaskType::UpgradeStaff, "2", "PanelStaff"},
        {TaskType::ServiceScore, "900", "PanelStaff"},                  {TaskType::DishScore, "6000", "PanelMenu"},
    };
    // A window's entry can stay in the map with an empty list, so only names with something in
    // their list count as shown.
    auto shownWindows = [] {
        std::vector<std::string> shown;
        for (auto& [window, list] : UIManager::showUIs)
            if (!list.empty()) shown.push_back(window);
        return shown;
    };
    // Windows that are open from the start, the home screen among them, are taken out of each
    // case's result.
    const std::vector<std::string> before = shownWindows();
    D_Task* tasks = DataManager::GetModle<D_Task>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The whole task table becomes one record, and index and progress go back to 0, so no case
        // depends on the one before.
        tasks->SetRecords({TaskData{7, "t", c.type, c.target, Currency::Coin, 4}});
        tasks->taskIndex.SetData(0);
        tasks->completeNum.SetData(0);
        // The task has to be unfinished, since a finished one is there to be collected rather than
        // gone to.
        ASSERT_FALSE(tasks->CurTask().IsComplete());
        home->panelTask->GetButton("Go")->onClick.Invoke();
        game->Step();
        std::vector<std::string> shown;
        for (const std::string& window : shownWindows())
            if (std::find(before.begin(), before.end(), window) == before.end()) shown.push_back(window);
        if (c.window) {
            // Compares the full list, so a second window opened along with the right one fails as
            // well.
            EXPECT_EQ(shown, std::vector<std::string>{c.window});
        } else {
            EXPECT_TRUE(shown.empty());
        }
        // Brings the screen back to the state in `before` for the next case.
        for (const std::string& window : shown) UIManager::CloseUIWindow(window, false);
        game->Step();
    }
}

TEST_F(PanelHomeEventsTest, TaskGoAndCollectReportTheirEvents) {
    D_Task* tasks = DataManager::GetModle<D_Task>();
    // A target of 1 lets a single CompleteTask finish the first task, and the second task keeps
    // the bar in use after the first is collected.
    tasks->SetRecords({TaskData{7, "t", TaskType::UpgradeDish, "1", Currency::Money, 4},
                       TaskData{8, "t", TaskType::Level, "9", Currency::Coin, 4}});
    tasks->taskIndex.SetData(0);
    tasks->completeNum.SetData(0);
    PanelTask& bar = *home->panelTask;
    Click(bar, "Go");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].second, (std::map<std::string, std::string>{{"开启菜品界面", "任务"}}));
    tasks->CompleteTask(TaskType::UpgradeDish);
    seen.clear();
    std::int64_t money = PlayerInfo::Inst().Money();
    Click(bar, "Get");
    EXPECT_EQ(PlayerInfo::Inst().Money(), money + 4);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, Custom_Event::Task);
    // The id is padded to three digits, so task 7 is reported as 007.
    EXPECT_EQ(seen[0].second, (std::map<std::string, std::string>{{"任务id", "007"}}));
    // The last task collected: the task button only tips, and reports nothing.
    tasks->OnGetTaskAward();
    seen.clear();
    Click(*home, "Task");
    EXPECT_TRUE(seen.empty());
    ASSERT_FALSE(Tips::Inst()->items.empty());
}

}  // namespace

namespace {

// Plain copies, because the game that owns the elements is destroyed before the layouts are
// compared.
struct HomeRect {
    engine::Vec2 pos;
    float anchorTop = 0;
    float height = 0;
};

// The anchored positions of the home screen's own elements on a fresh start with a screen cutout and a
// home-button bar of the given heights. The visitors' buttons are shown once, as a visit would, since they
// are laid out when first shown.
std::map<std::string, HomeRect> HomeLayout(int cutout, int homeBar = 0) {
    // Installed before the game is created, so the screen is laid out with these heights from its
    // first frame.
    engine::Host::Install(std::make_unique<engine::DesktopHost>(engine::HostConfig::FromJson(
        engine::Json{{"cutoutHeight", cutout}, {"homeBarHeight", homeBar}}, "test")));
    std::map<std::string, HomeRect> out;
    {
        // Declared before the game and so destroyed after it: the store stays in place for
        // whatever the game still does while it shuts down.
        lktest::ScopedMemoryPrefs prefs;
        ScriptMain::ResetProcessState();
        ScriptMain::SettingsOverride() = engine::Json{{"isAgreement", false}, {"isCertification", false}};
        lk_test::HeadlessGame game(lk_test::HeadlessGame::Options{
            .scene = lk_test::HeadlessGame::kGameScene, .clock = engine::DateTime::FromCalendar(2025, 3, 5, 10)});
        game.Step();
        // Without a home screen the map stays empty, and the test's checks for named elements then
        // fail.
        if (PanelHome* home = UIManager::GetUI<PanelHome>()) {
            for (PanelHome::RoomBtn b : {PanelHome::RoomBtn::thief, PanelHome::RoomBtn::caishen,
                                         PanelHome::RoomBtn::checker, PanelHome::RoomBtn::seed})
                home->ShowButton(b);
            for (const auto& child : home->gameObject()->children()) {
                const engine::RectTransform& r = child->rect();
                out[child->name()] = {r.anchoredPosition.xy(), r.anchorMax.y, r.sizeDelta.y};
            }
        }
    }
    ScriptMain::ResetProcessState();
    ScriptMain::SettingsOverride().reset();
    engine::Host::Install(nullptr);
    return out;
}

}  // namespace

TEST(PanelHomeSafeArea, TheTopBarKeepsClearOfTheCutoutAndTheBottomRowOfTheHomeBar) {
    const auto plain = HomeLayout(0);
    const auto notched = HomeLayout(90);
    const auto barred = HomeLayout(0, 60);
    // Equal sizes, together with the lookups by name below, mean that all three layouts hold the
    // same elements.
    ASSERT_EQ(plain.size(), notched.size());
    ASSERT_EQ(plain.size(), barred.size());
    // The loop further down would pass on an empty map or a missing element, so the ones that
    // matter are asked for by name first.
    for (const char* top : {"CoinBar", "MoneyBar", "Level", "Setting", "SignIn", "Mall", "Award", "Task", "thief"})
        ASSERT_TRUE(plain.count(top)) << top;
    for (const char* bottom : {"Menu", "Staff", "Shop", "Renovation", "TaskBar", "BottomStrip"})
        ASSERT_TRUE(plain.count(bottom)) << bottom;
    for (const auto& [name, at] : plain) {
        SCOPED_TRACE(name);
        // Positions grow upward: with a cutout of 90, a top element at y -50 must sit at -140.
        const HomeRect& moved = notched.at(name);
        EXPECT_FLOAT_EQ(moved.pos.x, at.pos.x);
        // Everything hung from the top edge keeps clear of the cutout; the bottom row and the task bar stay put.
        EXPECT_FLOAT_EQ(moved.pos.y, at.anchorTop == 1 ? at.pos.y - 90 : at.pos.y);
        // Over a home-button bar the bottom row and the task bar rise by its height, and the strip behind
        // them grows to still reach the screen's edge; the top bar stays.
        const HomeRect& raised = barred.at(name);
        EXPECT_FLOAT_EQ(raised.pos.x, at.pos.x);
        if (name == "BottomStrip") {
            EXPECT_FLOAT_EQ(raised.pos.y, at.pos.y);
            EXPECT_FLOAT_EQ(raised.height, at.height + 60);
        } else {
            EXPECT_FLOAT_EQ(raised.pos.y, at.anchorTop == 1 ? at.pos.y : at.pos.y + 60);
        }
    }
}
