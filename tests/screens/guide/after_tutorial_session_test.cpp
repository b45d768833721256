// After the first-start tutorial, a player keeps playing: taps waiting bills and slacking staff, and now and
// then buys the cheapest affordable thing for whichever level condition is still short (the level screen's
// shortcuts: a dish upgrade, a staff hire or upgrade, a decoration). The restaurant reaches level index 1
// within the quarter of an hour the pacing plans for level 2; the time it took is printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "engine/core/Json.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/decorations/PanelDecoration.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/dishes/PanelDish.h"
#include "game/economy/level/PanelRestaurant.h"
#include "game/economy/level/Restaurant.h"
#include "game/economy/staff/PanelStaffDescribe.h"
#include "game/economy/staff/Staff.h"
#include "game/screens/PanelOpen.h"
#include "game/screens/guide/GuideMgr.h"
#include "game/screens/guide/PanelGuide.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/staff/BaseStaff.h"
#include "game/sim/staff/StaffMgr.h"
#include "game/sim/tables/Table.h"
#include "game/ui/UIManager.h"
#include "support/HeadlessGame.h"
#include "tests/data/TempProfile.h"

namespace {

using namespace game;

// Boots a headless game, plays the tutorial through, then keeps the restaurant going in one-second
// passes until level index 1. The fixture drives the game through its process-wide managers, so
// state is cleared before and after each run. PlayTutorial has to finish first, because the test
// asserts a completed guide before it starts counting. Each pass clears what blocks or waits for
// the player, then every tenth counted second BuyForTheLevel spends coins, and the level is raised
// once its conditions hold. The plan is 15 * 60 = 900 seconds, but the loop may run to about 1800,
// so a slow run still prints how long it took.
constexpr double kPlannedSeconds = 15 * 60;

class AfterTutorialSession : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset and the settings override come before emplace, so the game boots with them in
        // place. The seed and the fixed clock keep runs comparable.
        ScriptMain::ResetProcessState();
        ScriptMain::SettingsOverride() = engine::Json{{"isAgreement", false}, {"isCertification", false}};
        game.emplace(lk_test::HeadlessGame::Options{.scene = lk_test::HeadlessGame::kGameScene,
                                                    .seed = 3,
                                                    .clock = engine::DateTime::FromCalendar(2025, 3, 5, 10)});
        ASSERT_TRUE(game->booted());
    }
    // The game is destroyed while the process state it uses still exists; the state and the
    // override are cleared afterwards so that the next test does not inherit them.
    void TearDown() override {
        game.reset();
        ScriptMain::ResetProcessState();
        ScriptMain::SettingsOverride().reset();
    }

    // Plays the tutorial as its steps ask (the control's own press, or a tap on the screen).
    void PlayTutorial() {
        game->StepSeconds(4);
        // Two taps on the story: the first completes the typing, the second opens the curtains.
        for (int tap = 0; tap < 2; ++tap)
            if (auto* open = dynamic_cast<PanelOpen*>(UIManager::GetUI("PanelOpen"))) {
                open->Btn_Click();
                game->StepSeconds(0.5);
            }
        // The guard stops a stuck tutorial after 60 * 300 = 18000 frames, 300 seconds at 60 frames
        // a second. The test's assertion on IsGuideComplete then reports it.
        for (int guard = 0; guard < 60 * 300 && !ScriptMain::Inst()->IsGuideComplete(); ++guard) {
            game->Step();
            ++tutorialFrames_;
            GuideMgr& g = GuideMgr::Inst();
            PanelGuide* panel = UIManager::GetUI<PanelGuide>();
            // The order of the conditions matters: wait_ grows only on frames where a step is
            // current, its window is open and the typing is over. The 60th such frame acts, which
            // gives the player about a second to read.
            if (!g.Current() || !panel || panel->IsTyping() || ++wait_ < 60) continue;
            wait_ = 0;
            std::string path = g.CurrentTarget();
            engine::GameObject* target = GuideMgr::FindPath(path);
            if (path.empty()) {
                // A step without a target path is ended by a tap on the screen. A target that is
                // missing or inactive gets no press, and since wait_ is already 0 it is tried
                // again after 60 more ready frames.
                g.OnScreenClick();
            } else if (target && target->activeInHierarchy()) {
                if (auto* b = target->GetComponent<engine::Button>()) b->Click();
            }
        }
    }

    bool Afford(int price) const { return PlayerInfo::Inst().Coin() >= price; }

    // One purchase for the first short condition, as the level screen's shortcut leads to it.
    void BuyForTheLevel() {
        // Conditions are taken in the order dishes, staff, decorations. A short one returns even
        // when nothing is affordable, so coins are saved for it instead of going to a later
        // condition.
        auto* restaurant = DataManager::GetModle<Restaurant>();
        if (restaurant->IsMaxLevel()) return;
        const RestaurantData& next = restaurant->ConditionRow();
        auto* dishes = DataManager::GetModle<Dish>();
        auto* staff = DataManager::GetModle<Staff>();
        auto* parts = DataManager::GetModle<DecorationPart>();
        if (dishes->totalScore < next.foodScore) {
            DishHindle* best = nullptr;
            // Keeps the cheapest dish that is unlocked, below its maximum and affordable. On equal
            // prices the first one found stays.
            for (auto& d : dishes->All())
                if (d->IsUnlock() && !d->IsMax() && Afford(d->UpgradePrice()) &&
                    (!best || d->UpgradePrice() < best->UpgradePrice()))
                    best = d.get();
            if (best) {
                // The price is paid here, as a negative deal, because this path calls RaiseLevel
                // directly instead of pressing a window's button.
                PlayerInfo::Inst().CoinDeal(-best->UpgradePrice(), Currency::Coin);
                PanelDish::RaiseLevel(best);
                ++bought_;
            }
            return;
        }
        if (staff->totalScore < next.serveScore) {
            StaffHindle* best = nullptr;
            for (StaffHindle& s : staff->data)
                if (s.data.getType == 0 && !s.IsMaxLevel() && Afford(s.Price()) && (!best || s.Price() < best->Price()))
                    best = &s;
            if (best)
                if (auto* w = UIManager::OpenUIWindow<PanelStaffDescribe>()) {
                    // The window has to be shown the chosen member before its button is pressed,
                    // since the press carries no argument of its own.
                    w->ShowStaff(best);
                    w->Btn_Upgrade();
                    UIManager::CloseUIWindow(w, false);
                    ++bought_;
                }
            return;
        }
        if (parts->totalScore < next.facilityScore) {
            auto* decorations = DataManager::GetModle<Decoration>();
            // Unlike dishes and staff, this takes the first affordable decoration in room and slot
            // order, not the cheapest.
            for (Room room : {Room::OutDoor, Room::HouseIn, Room::kitchen})
                for (DecorationPartHindle& part : parts->Slots(room)) {
                    DecorationHindle* d = decorations->Find(part.GetNextUnlockId());
                    // Skips a slot whose next id finds no decoration, or whose decoration is not
                    // sold for coins or costs too much.
                    if (!d || d->data.currency != Currency::Coin || !Afford(d->data.price)) continue;
                    if (auto* w = UIManager::OpenUIWindow<PanelDecoration>()) {
                        w->ShowDecoration(d, &part);
                        w->Btn_Buy();
                        w->Btn_Use();
                        UIManager::CloseUIWindow(w, false);
                        ++bought_;
                    }
                    return;
                }
        }
    }

    // Declared before game, so it is constructed earlier and destroyed later: the game's whole
    // life runs on these in-memory prefs.
    lktest::ScopedMemoryPrefs prefs;
    std::optional<lk_test::HeadlessGame> game;
    int wait_ = 0;
    int tutorialFrames_ = 0;
    int bought_ = 0;
};

TEST_F(AfterTutorialSession, APlayerReachesTheSecondLevelWithinAQuarterOfAnHour) {
    PlayTutorial();
    ASSERT_TRUE(ScriptMain::Inst()->IsGuideComplete());
    ASSERT_TRUE(ScriptMain::isUpdate);
    auto* restaurant = DataManager::GetModle<Restaurant>();
    double played = 0;
    int bills = 0, slackers = 0;
    while (restaurant->Level() < 1 && played < 2 * kPlannedSeconds) {
        game->StepSeconds(1);
        played += 1;
        // The tutorials that come later (rubbish, inspector) are read and closed as a player would.
        if (GuideMgr::Inst().Current()) GuideMgr::Inst().Skip();
        if (UIManager::GetUI("PanelTicket")) UIManager::CloseUIWindow("PanelTicket", false);
        // The inner loop ends when no table is left in the Account state, so Btn_Account must move
        // its table out of that state or the loop would never finish.
        if (OrderMgr* orders = OrderMgr::Inst())
            while (Table* t = orders->GetTable(Table::State::Account)) {
                t->Btn_Account();
                UIManager::CloseUIWindow("PanelBill", false);
                ++bills;
            }
        if (StaffMgr* staff = StaffMgr::Inst())
            for (auto& ref : staff->staffs)
                if (BaseStaff* m = ref.get(); m && m->state == BaseStaff::State::Moyu) {
                    m->Btn_Click();
                    ++slackers;
                }
        // Buying comes before the upgrade check, so a purchase that fills the last condition can
        // lead to the level-up in the same pass.
        if (static_cast<int>(played) % 10 == 0) BuyForTheLevel();
        if (restaurant->IsCouldUpgrade())
            if (auto* w = UIManager::OpenUIWindow<PanelRestaurant>()) {
                game->Step(2);
                w->Btn_Upgrade();
                game->StepSeconds(2);
                // The two seconds spent in the upgrade window count as play too, so the measured
                // time includes them.
                played += 2;
                UIManager::CloseUIWindow(w, false);
            }
    }
    std::printf("tutorial: %.0f s; after it: level index %d after %.0f s of play (%d bills tapped, %d slackers, "
                "%d buys)\n",
                tutorialFrames_ / 60.0, restaurant->Level(), played, bills, slackers, bought_);
    EXPECT_GE(restaurant->Level(), 1);
    EXPECT_LE(played, kPlannedSeconds);
}

}  // namespace
