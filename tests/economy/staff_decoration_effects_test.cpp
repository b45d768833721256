// What a hire, an upgrade and a decoration purchase tell the rest of the game: the room, the order manager,
// tasks, red dots, the staff on the floor, analytics and the vibrator. Runs the whole game headless.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/LoopList.h"
#include "game/core/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/decorations/PanelDecoration.h"
#include "game/economy/staff/PanelStaff.h"
#include "game/economy/staff/PanelStaffDescribe.h"
#include "game/economy/staff/StaffHindle.h"
#include "game/economy/staff/StaffItem.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

using namespace game;

namespace {

// Keeps a plain pointer to the fixture's event list and owns nothing. TearDown removes the
// recorder from its slot before that list is destroyed.
struct Recorder : SDK_GA_Base {
    std::vector<std::pair<Custom_Event, std::map<std::string, std::string>>>* events;
    explicit Recorder(decltype(events) e) : events(e) {}
    void OnCustomEvent(Custom_Event id, const std::map<std::string, std::string>& p) override {
        events->emplace_back(id, p);
    }
};

// Swaps the process-wide hooks, one analytics slot and the vibrator for lambdas that append to the
// fixture's lists. A test taps a real button and compares the lists, so both the calls and their
// order are pinned.
class StaffDecorationEffects : public lktest::ShellGameTest {
protected:
    void SetUp() override {
        ShellGameTest::SetUp();
        // The copy is taken after the base SetUp, so it holds the hooks as they stood once the
        // game was up. Assigning a hook below replaces its former function, whose own effect no
        // longer runs in these tests.
        saved = EconomyHooks::Get();
        EconomyHooks& h = EconomyHooks::Get();
        h.changeFace = [this](Room r, int type, const std::string& id) {
            faces.push_back(std::string(RoomName(r)) + "/" + std::to_string(type) + "/" + id);
        };
        h.tableFreed = [this] { ++tablesFreed; };
        h.completeTask = [this](TaskType t) { tasks.push_back(t); };
        h.redPointUpdate = [this](EconomyRedPoint k) { redDots.push_back(k); };
        h.onStaffUnlock = [this](const std::string& id) { unlocked.push_back(id); };
        SDK_GA_Manager::Inst().SetSdk(4, std::make_unique<Recorder>(&events));
        ScriptMain::VibrateService() = [this](std::int64_t ms) { buzzes.push_back(ms); };
        // Enough coins that the purchases and upgrades here are not refused for lack of money.
        PlayerInfo::Inst().SetCoin(100000);
    }
    void TearDown() override {
        // The lambdas hold `this`, so they are taken out before the base class tears the game down
        // and before the fixture's members go.
        EconomyHooks::Get() = saved;
        SDK_GA_Manager::Inst().SetSdk(4, nullptr);
        ScriptMain::VibrateService() = nullptr;
        ShellGameTest::TearDown();
    }
    // Called once the windows are open, so that the lists hold just what the next tap causes.
    // Coins and owned items are kept.
    void Clear() {
        faces.clear(), tasks.clear(), redDots.clear(), unlocked.clear(), events.clear(), buzzes.clear();
        tablesFreed = 0;
    }
    // The id must exist in the decoration table, since the record is dereferenced at once to find
    // the room slot it belongs to.
    PanelDecoration* Dialog(const std::string& id) {
        DecorationHindle* d = DataManager::GetModle<Decoration>()->GetDecoration(id);
        auto* dialog = UIManager::OpenUIWindow<PanelDecoration>();
        dialog->ShowDecoration(d, DataManager::GetModle<DecorationPart>()->FindPartOf(d->data.room, d->data.part));
        return dialog;
    }

    EconomyHooks saved;
    std::vector<std::string> faces, unlocked;
    std::vector<TaskType> tasks;
    std::vector<EconomyRedPoint> redDots;
    std::vector<std::pair<Custom_Event, std::map<std::string, std::string>>> events;
    std::vector<std::int64_t> buzzes;
    int tablesFreed = 0;
};

TEST_F(StaffDecorationEffects, HireThenUpgradeTellTheFloorTasksDotsAndAnalytics) {
    auto* list = UIManager::OpenUIWindow<PanelStaff>();
    // The list gets two frames to lay out its rows before the first one is read.
    game->Step(2);
    auto* row = list->List()->ShownItem(0)->GetComponent<StaffItem>();
    ASSERT_EQ(row->staff()->data.id, "fwy_xm");
    auto* detail = UIManager::OpenUIWindow<PanelStaffDescribe>();
    detail->ShowStaff(row);
    Clear();

    // One button serves both cases: at level -1 it hires, from level 0 it upgrades. A hire reports
    // the member's id to onStaffUnlock and counts towards no task.
    detail->Btn_Upgrade();  // a hire
    EXPECT_EQ(unlocked, std::vector<std::string>{"fwy_xm"});
    EXPECT_TRUE(tasks.empty());
    EXPECT_EQ(redDots, (std::vector<EconomyRedPoint>{EconomyRedPoint::Task, EconomyRedPoint::Level}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, Custom_Event::Staff_Unlock);
    // Analytics receives numbers as zero-padded text, two digits here, and not the member's string
    // id.
    EXPECT_EQ(events[0].second, (std::map<std::string, std::string>{{"员工id", "00"}, {"店铺等级", "00"}}));
    EXPECT_EQ(buzzes, std::vector<std::int64_t>{100});
    EXPECT_TRUE(detail->GetObject("PanelGet")->activeSelf());
    Clear();

    // The same member goes from level 0 to 1. This time a task is counted, just the Level dot is
    // refreshed, and onStaffUnlock stays silent.
    detail->Btn_Upgrade();  // an upgrade
    EXPECT_TRUE(unlocked.empty());
    EXPECT_EQ(tasks, std::vector<TaskType>{TaskType::UpgradeStaff});
    EXPECT_EQ(redDots, std::vector<EconomyRedPoint>{EconomyRedPoint::Level});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, Custom_Event::Staff_Upgrade);
    EXPECT_EQ(row->staff()->Level(), 1);
}

TEST_F(StaffDecorationEffects, FirstTableInAnEmptyDiningSlotFreesASeatOnce) {
    DecorationPart& parts = *DataManager::GetModle<DecorationPart>();
    // "-1" marks a slot with nothing in it. The test depends on this start state, because a table
    // frees a seat only when it fills an empty slot.
    ASSERT_EQ(parts.GetPart(Room::HouseIn, 7)->GetDecoration(), "-1");
    Clear();
    PanelDecoration* dialog = Dialog("hall_tc3_1");
    dialog->Btn_Buy();
    EXPECT_EQ(tablesFreed, 1);
    EXPECT_EQ(faces, std::vector<std::string>{"HouseIn/7/hall_tc3_1"});
    // The dots come in the reverse order of a hire, Level before Task, and the vector comparison
    // is sensitive to that.
    EXPECT_EQ(redDots, (std::vector<EconomyRedPoint>{EconomyRedPoint::Level, EconomyRedPoint::Task}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, Custom_Event::Buy_Decoration);
    const int index = DataManager::GetModle<Decoration>()->GetDecoration("hall_tc3_1")->index;
    EXPECT_EQ(events[0].second.at("装饰ID"), SDK_GA_Manager::Pad(index, 3));
    // Checking the length as well shows that the index fits its three digits, which comparing with
    // Pad alone would not.
    EXPECT_EQ(events[0].second.at("装饰ID").size(), 3u);
    EXPECT_EQ(buzzes, std::vector<std::int64_t>{100});
    // The price of hall_tc3_1 is 2000 coins, taken once.
    EXPECT_EQ(PlayerInfo::Inst().Coin(), 100000 - 2000);

    // The slot has a table now: the next one replaces it and frees nothing; nor does an empty non-table slot.
    Clear();
    Dialog("hall_tc3_2")->Btn_Buy();
    Dialog("hall_window_1")->Btn_Buy();
    EXPECT_EQ(tablesFreed, 0);
    // Both face changes are recorded, so the zero count of freed tables cannot come from a refused
    // purchase.
    EXPECT_EQ(faces, (std::vector<std::string>{"HouseIn/7/hall_tc3_2", "HouseIn/2/hall_window_1"}));
}

}  // namespace

namespace {

TEST_F(StaffDecorationEffects, ShowStaffScrollsToTheMemberAndOutlinesItsRowMeanwhile) {
    auto* list = UIManager::OpenUIWindow<PanelStaff>();
    game->Step(2);
    list->ShowStaff("fwy_cs");  // the last row, position 13: 1.3 s of scrolling
    EXPECT_EQ(list->targetId(), "fwy_cs");
    // Just past the 1.3 s of scrolling, while the target is still set and its row outlined. The
    // further 0.2 s below lets the target clear.
    game->StepSeconds(1.35);
    engine::GameObject* row = nullptr;
    // Rows are looked up by name among those on show, because a row outside the view has no item
    // to inspect. If none matches, the assertion stops the test before `row` is used.
    for (int i : list->List()->ShownIndices())
        if (list->List()->ShownItem(i)->name() == "fwy_cs") row = list->List()->ShownItem(i);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->FindChild("Outline")->activeSelf());
    game->StepSeconds(0.2);
    EXPECT_EQ(list->targetId(), "");

    list->ShowStaff("no_such_member");  // unknown: back to the first row
    game->StepSeconds(0.2);
    EXPECT_TRUE(list->List()->ShownItem(0) != nullptr);
}

}  // namespace
