// Hair plucking: the round's hairs, pulling along a hair (29 snaps back, 30 comes out, never behind its root),
// the idle hint, the prize by restaurant level and the chef bubble's end; and the level check of the entrances.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/core/DataManager.h"
#include "game/economy/level/Restaurant.h"
#include "game/minigames/MiniGameEntry.h"
#include "game/screens/home/HomeHooks.h"
#include "game/sim/SimHooks.h"
#include "game/minigames/pluck/PanelPluck.h"
#include "game/minigames/pluck/PluckHair.h"
#include "tests/minigames/MiniGameFixture.h"

using namespace game;

namespace {

// Opens a new PanelPluck before each test and works it through simulated pointer input. The tests
// then read the panel's own lists, so they see both the gesture and the state it leaves behind.
class PluckTest : public lktest::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        panel = Open<PanelPluck>("PanelPluck");
        ASSERT_NE(panel, nullptr);
        // Nine is the largest round the tests accept, and a round may not repeat a hair, so the
        // panel has to hold at least that many.
        ASSERT_GE(panel->hairs.size(), 9u);
    }
    // Hairs leave showHairs as they come out, so index 0 is the first one still in. at() throws
    // once the round is empty.
    PluckHair* Hair(size_t k = 0) { return panel->showHairs.at(k).get(); }
    // Press on a hair, pull it by `d` (pointer units), let go.
    void Pull(PluckHair* h, engine::Vec2 d, bool release = true) {
        // With release set to false the pointer stays down, so a test can look at the hair in
        // mid-pull; the caller then has to call Release itself.
        Press(Centre(h->gameObject()));
        MoveBy(d);
        if (release) Release();
    }

    PanelPluck* panel = nullptr;
};

TEST_F(PluckTest, EachRoundShowsFiveToNineDifferentHairs) {
    std::set<int> counts;
    for (int round = 0; round < 30; ++round) {
        // Starts a round over the previous, unfinished one, so ShowHair also has to clear what the
        // last round left visible.
        panel->ShowHair();
        SCOPED_TRACE(round);
        ASSERT_GE(panel->showNum, 5);
        ASSERT_LE(panel->showNum, 9);
        counts.insert(panel->showNum);
        // A hair picked twice would collapse into one entry here and leave the set smaller than
        // showNum.
        std::set<PluckHair*> distinct;
        for (auto& h : panel->showHairs) distinct.insert(h.get());
        EXPECT_EQ(distinct.size(), static_cast<size_t>(panel->showNum));
        int shown = 0;
        for (auto& h : panel->hairs) shown += h->gameObject()->activeSelf();
        EXPECT_EQ(shown, panel->showNum) << "the others are hidden";
    }
    // Three different counts in 30 rounds show that the number varies and isn't merely a constant
    // inside the allowed range.
    EXPECT_GT(counts.size(), 2u);
    EXPECT_EQ(panel->rate->text(), "0%");
}

TEST_F(PluckTest, AHairComesOutOnlyWhenPulledThirtyAlongItsDirection) {
    PluckHair* h = Hair();
    // side is outDir turned by 90 degrees, so a pull along it adds nothing in the hair's
    // direction. In the sideways case the pointer travels about 63 units, yet just 20 of them
    // count.
    const engine::Vec2 dir = h->outDir, side{-dir.y, dir.x};
    struct Case {
        const char* what;
        engine::Vec2 pull;
        bool out;
    } cases[] = {
        {"29 along it snaps back", dir * 29, false},
        {"sideways does not count", side * 60 + dir * 20, false},
        {"against it stays at the root", dir * -40, false},
        {"30 along it comes out", dir * 30.5f, true},
    };
    // The cases share one hair, so the pull that takes it out has to come last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pull(h, c.pull, false);
        if (!c.out) {
            // The dot product of the hair's shift with its direction gives how far it moved
            // outwards. It is read before Release because letting go snaps the hair back and would
            // hide a negative value.
            EXPECT_GE((h->rect().anchoredPosition.xy() - h->initPos).x * dir.x +
                          (h->rect().anchoredPosition.xy() - h->initPos).y * dir.y,
                      -1e-3)
                << "never behind its rest";
        }
        Release();
        EXPECT_EQ(h->hasComplete, c.out);
        if (!c.out) {
            EXPECT_FLOAT_EQ(h->Pulled(), 0);
        }
    }
    Seconds(0.6);
    EXPECT_NEAR(h->image->color.a, 0, 1e-3) << "faded out";
    EXPECT_EQ(panel->showHairs.size(), static_cast<size_t>(panel->showNum - 1));
    // One hair out of seven is 14.29, shown as 14%; one out of eight is 12.5, which lround takes
    // up to 13%.
    int percent = static_cast<int>(std::lround(100.0 / panel->showNum));
    EXPECT_EQ(panel->rate->text(), std::to_string(percent) + "%");
}

TEST_F(PluckTest, AnIdleHintAppearsAfterThreeSecondsAndGoesOnTheNextPress) {
    Seconds(2.9);
    EXPECT_FALSE(panel->tip);
    Seconds(0.2);
    ASSERT_TRUE(panel->tip);
    // Keeps the pointer so that the same object can be checked after the press, whatever the panel
    // then does with its own reference.
    engine::GameObject* tip = panel->tip.get();
    EXPECT_TRUE(tip->activeSelf());
    // Four more seconds are longer than the first wait, so a timer that started again would have
    // produced a second hint by now.
    Seconds(4);
    EXPECT_EQ(panel->tip.get(), tip) << "one hint until the player acts";
    Press(Centre(Hair()->gameObject()));
    EXPECT_FALSE(tip->activeSelf());
    Release();
}

TEST_F(PluckTest, TheLastHairPaysCoinsByLevelOrMoneyAndTheChefBubbleEnds) {
    EXPECT_EQ(PanelPluck::CoinAward(4), 2500);
    int chefEnds = 0;
    MiniGameHooks::Get().restaurantLevel = [] { return 4; };
    MiniGameHooks::Get().onChefEnd = [&] { ++chefEnds; };
    bool sawCoins = false, sawMoney = false;
    // A round pays either coins or money, so rounds repeat until both kinds have been seen, eight
    // at the most.
    for (int round = 0; round < 8 && !(sawCoins && sawMoney); ++round) {
        if (!panel) panel = Open<PanelPluck>("PanelPluck");
        // The balance is taken before the last hair goes, because the prize is already in the
        // wallet when the success panel shows, before it is tapped.
        int64_t coins = Wallet().Coin(), money = Wallet().Money();
        // A pull of 40 is past the 30 needed, so each pass removes one hair; the loop ends only
        // because of that.
        while (!panel->showHairs.empty()) {
            PluckHair* h = Hair();
            Pull(h, h->outDir * 40);
        }
        ASSERT_TRUE(panel->GetObject("Success")->activeSelf());
        if (panel->awardCurrency() == Currency::Coin) {
            sawCoins = true;
            EXPECT_EQ(panel->awardAmount(), 2500);
            EXPECT_EQ(Wallet().Coin() - coins, 2500);
        } else {
            sawMoney = true;
            EXPECT_TRUE(panel->awardAmount() == 1 || panel->awardAmount() == 2);
            EXPECT_EQ(Wallet().Money() - money, panel->awardAmount());
        }
        EXPECT_EQ(panel->GetText("RewardText")->text(), "+" + std::to_string(panel->awardAmount()));
        Tap(panel->GetObject("PanelSuccess"));
        Seconds(0.5);
        EXPECT_FALSE(UIManager::UIIsOpen<PanelPluck>());
        // The window has closed, so the old pointer must not be used again; null makes the next
        // round open a new one.
        panel = nullptr;
    }
    EXPECT_TRUE(sawCoins && sawMoney);
    EXPECT_GE(chefEnds, 2);
}

class EntryTest : public lktest::MiniGameTest {};

TEST_F(EntryTest, TheStreetGamesWaitForLevelTwoAndOpenOnce) {
    int level = 1;
    // The hook captures level by reference, so the assignments below change what the entrances see
    // without setting the hook again.
    MiniGameHooks::Get().restaurantLevel = [&] { return level; };
    EXPECT_EQ(MiniGameEntry::OpenBallon(), nullptr);
    EXPECT_EQ(LastTip(), LanguageManager::GetLanguage("dpdjts"));
    EXPECT_EQ(MiniGameEntry::OpenMaze(), nullptr);
    EXPECT_EQ(UIManager::GetUI("PanelBallon"), nullptr);
    EXPECT_EQ(UIManager::GetUI("PanelMaze"), nullptr);
    level = 2;
    UIWindowBase* darts = MiniGameEntry::OpenBallon();
    ASSERT_NE(darts, nullptr);
    EXPECT_EQ(MiniGameEntry::OpenBallon(), darts) << "a second tap brings back the same game";
    EXPECT_NE(MiniGameEntry::OpenMaze(), nullptr);
    // The chef bubble's game has no level check.
    level = 0;
    EXPECT_NE(MiniGameEntry::OpenPluck(), nullptr);
}

TEST_F(EntryTest, TheStreetAndTheChefBubbleReachTheGamesThroughTheirSeams) {
    ASSERT_TRUE(SimHooks::Get().openBallon && SimHooks::Get().openMaze && HomeHooks::Get().openPluck);
    // The level comes from the Restaurant model here, not from a test hook, so the refusal at 1
    // and the opening at 2 cover the real wiring.
    DataManager::GetModle<Restaurant>()->SetLevel(1);
    SimHooks::Get().openMaze();
    EXPECT_EQ(UIManager::GetUI("PanelMaze"), nullptr);
    DataManager::GetModle<Restaurant>()->SetLevel(2);
    SimHooks::Get().openMaze();
    SimHooks::Get().openBallon();
    HomeHooks::Get().openPluck();
    for (const char* w : {"PanelMaze", "PanelBallon", "PanelPluck"}) EXPECT_NE(UIManager::GetUI(w), nullptr) << w;
}

TEST_F(EntryTest, WithoutTheLevelModelTheStoredLevelCounts) {
    SPrefStore::SetInt(PrefKeys::Restaurant, 2);
    EXPECT_TRUE(MiniGameEntry::IsUnlocked());
    SPrefStore::SetInt(PrefKeys::Restaurant, 1);
    EXPECT_FALSE(MiniGameEntry::IsUnlocked());
}

}  // namespace
