// The level screen on the running game: the level-up and what it tells the rest of the game, the badge, renaming.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/PlayerInfo.h"
#include "game/ui/feedback/Tips.h"
#include "game/economy/level/PanelRestaurant.h"
#include "game/economy/level/Restaurant.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

namespace {

using game::EconomyHooks;
using game::EconomyRedPoint;

// Replaces the hooks through which a level-up reaches the rest of the game with recorders, so the
// tests can compare what was called and in which order. The score conditions are set to 0 so that
// the upgrade button is available at once.
class LevelUpTest : public lktest::ShellGameTest {
protected:
    // The hooks are copied before the game starts and replaced after it has started, so nothing
    // set during the start can overwrite the recorders.
    void SetUp() override {
        saved = EconomyHooks::Get();
        ShellGameTest::SetUp();
        EconomyHooks& h = EconomyHooks::Get();
        h.startGuide = [this](const std::string& id, int index) { guides.push_back(id + " " + std::to_string(index)); };
        h.unlockBackyard = [this] { ++backyard; };
        h.showHomeLevel = [this](int level) { homeLevels.push_back(level); };
        h.redPointUpdate = [this](EconomyRedPoint k) { redDots.push_back(static_cast<int>(k)); };
        // Every condition is met from the start.
        for (auto& row : game::DataManager::GetModle<game::Restaurant>()->data)
            row.facilityScore = row.serveScore = row.foodScore = 0;
    }
    // The recorders hold a pointer to this fixture, so they must be out of the shared hooks before
    // it is destroyed.
    void TearDown() override {
        // Back as found: a cleared set would lose the hooks other parts set once per process.
        EconomyHooks::Get() = saved;
        ShellGameTest::TearDown();
    }
    // Needs an open panel that has been stepped once. The level does not change on the press but
    // when the effect has played, and 1.2 seconds is long enough for that. A failed ASSERT leaves
    // only this helper, not the calling test.
    void LevelUp(game::PanelRestaurant* panel) {
        ASSERT_TRUE(panel->GetObject("Upgrade")->activeSelf());
        panel->Btn_Upgrade();
        panel->Btn_Upgrade();  // a second press while the effect plays is ignored
        game->StepSeconds(1.2);
    }
    EconomyHooks saved;
    std::vector<std::string> guides;
    std::vector<int> homeLevels, redDots;
    int backyard = 0;
};

// The recorders add up over three level-ups. Tutorials start at levels 1 and 2 only, and the third
// level-up shows that no more follow. The home level and the red dots 0 and 2 are reported each
// time.
TEST_F(LevelUpTest, LevelsOneAndTwoStartTheBackyardAndOutdoorTutorials) {
    auto* panel = game::UIManager::OpenUIWindow<game::PanelRestaurant>();
    ASSERT_NE(panel, nullptr);
    game->Step();
    LevelUp(panel);
    EXPECT_EQ(game::DataManager::GetModle<game::Restaurant>()->Level(), 1);
    EXPECT_EQ(guides, std::vector<std::string>{"Backyard 0"});
    EXPECT_EQ(backyard, 1);
    LevelUp(panel);
    EXPECT_EQ(guides, (std::vector<std::string>{"Backyard 0", "OutDoor 0"}));
    LevelUp(panel);
    EXPECT_EQ(guides.size(), 2u);
    EXPECT_EQ(backyard, 1);
    EXPECT_EQ(homeLevels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(redDots, (std::vector<int>{0, 2, 0, 2, 0, 2}));
}

// The expected values follow level / 5 + 1 for the sprite and level % 5 + 1 for the stars lit.
// Level 17 gives 17 / 5 + 1 = 4 and 17 % 5 + 1 = 3, so three stars of level_4.
TEST_F(LevelUpTest, BadgeLightsOneToFiveStarsPerTierOfFiveLevels) {
    auto* panel = game::UIManager::OpenUIWindow<game::PanelRestaurant>();
    game::RestaurantLevel* badge = panel->restaurantLevel.get();
    ASSERT_NE(badge, nullptr);
    struct Case {
        int level;
        int lit;
        const char* sprite;
    } cases[] = {{0, 1, "level_1"}, {4, 5, "level_1"}, {5, 1, "level_2"}, {9, 5, "level_2"}, {17, 3, "level_4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        badge->ShowLevel(c.level);
        int lit = 0;
        for (auto& s : badge->stars) lit += s->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.lit);
        ASSERT_NE(badge->stars[0]->sprite(), nullptr);
        EXPECT_EQ(badge->stars[0]->sprite()->name, c.sprite);
        // The fifth background is checked even when its star is dark, as at level 0 with one star
        // lit: backgrounds take the sprite of the tier whatever the number of stars.
        EXPECT_EQ(badge->starBgs[4]->sprite()->name, std::string(c.sprite) + "_bg");
    }
}

}  // namespace

namespace {

// The window closes 0.3 seconds into the effect, and the wait of 1.5 seconds would let a level
// change still pending come through. The upgrade in the new window then shows that the guard
// against a second press did not stay set.
TEST_F(LevelUpTest, ClosingDuringTheEffectKeepsTheLevelAndTheNextOpeningCanUpgrade) {
    auto* panel = game::UIManager::OpenUIWindow<game::PanelRestaurant>();
    game->Step();
    panel->Btn_Upgrade();
    game->StepSeconds(0.3);
    game::UIManager::CloseUIWindow(panel);
    game->StepSeconds(1.5);
    EXPECT_EQ(game::DataManager::GetModle<game::Restaurant>()->Level(), 0);
    panel = game::UIManager::OpenUIWindow<game::PanelRestaurant>();
    game->Step();
    LevelUp(panel);
    EXPECT_EQ(game::DataManager::GetModle<game::Restaurant>()->Level(), 1);
}

}  // namespace

namespace {

// NameAction stands for an accepted change. The name already held raises neither the event nor a
// tip, a refused one gives a tip alone, and an accepted one gives the event.
TEST_F(LevelUpTest, RenamingKeepsTheSameNameQuietlyAndRefusesABlankWithATip) {
    auto* panel = game::UIManager::OpenUIWindow<game::PanelRestaurant>();
    game->Step();
    game::Tips* tips = game::Tips::Inst();
    ASSERT_NE(tips, nullptr);
    int renamed = 0;
    game::PlayerInfo::Inst().NameAction.Add([&](const std::string&) { ++renamed; });
    const std::string name = game::PlayerInfo::Inst().PlayerName();
    panel->InputEnd(name);
    EXPECT_EQ(renamed, 0);
    EXPECT_TRUE(tips->items.empty());
    // The space between the words is what gets this name refused. The input field must then show
    // the old name again.
    panel->InputEnd("Lao Wang");
    EXPECT_EQ(renamed, 0);
    EXPECT_EQ(tips->items.size(), 1u);
    EXPECT_EQ(panel->nameInput->text(), name);
    panel->InputEnd("");  // the rule allows an empty name
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(game::PlayerInfo::Inst().PlayerName(), "");
}

}  // namespace

namespace {

// The place of the level-up button is never left empty: the button when the conditions are met, otherwise a
// note on what is needed, and at the top level the top-level line. The note is also hidden while the
// level-up effect plays.
TEST_F(LevelUpTest, TheButtonsPlaceShowsTheButtonTheNoteOrTheTopLevelLine) {
    // Levels index the rows from 0, so the top level is data.size() - 1. There the top-level line
    // wins whether or not the conditions are met.
    game::Restaurant* r = game::DataManager::GetModle<game::Restaurant>();
    struct Case {
        const char* name;
        int level;
        bool met;
        bool upgrade, hint, max;
    } cases[] = {
        {"met", 0, true, true, false, false},
        {"not met", 0, false, false, true, false},
        {"top level, met", static_cast<int>(r->data.size()) - 1, true, false, false, true},
        {"top level, not met", static_cast<int>(r->data.size()) - 1, false, false, false, true},
    };
    // A copy with all conditions at 0. Each case starts from it, because an unmet case raises
    // serveScore to 1000000 and would spoil the cases after it.
    const std::vector<game::RestaurantData> rows = r->data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r->data = rows;
        if (!c.met)
            for (auto& row : r->data) row.serveScore = 1000000;
        // The level and the rows are set before the window opens, so that it is built from the
        // state of this case.
        r->SetLevel(c.level);
        auto* panel = game::UIManager::OpenUIWindow<game::PanelRestaurant>();
        game->Step();
        EXPECT_EQ(panel->GetObject("Upgrade")->activeSelf(), c.upgrade);
        EXPECT_EQ(panel->GetObject("hint")->activeSelf(), c.hint);
        EXPECT_EQ(panel->GetObject("maxLevel")->activeSelf(), c.max);
        // One step after the press the effect is still playing, which is when the note must stay
        // hidden. The wait lets the effect finish before the window is closed.
        if (c.upgrade) {
            panel->Btn_Upgrade();
            game->Step();
            EXPECT_FALSE(panel->GetObject("hint")->activeSelf());
            game->StepSeconds(1.2);
        }
        game::UIManager::CloseUIWindow(panel);
        game->Step();
    }
}

}  // namespace
