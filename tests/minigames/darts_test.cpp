// Balloon darts: buying, throwing through the real pointer path, bursts and refills, the single extra-darts
// ad, the end of a game with darts still in the air, result tiers and the tier lift.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "game/minigames/MiniGameTouch.h"
#include "game/minigames/darts/Ballon.h"
#include "game/minigames/darts/DartMgr.h"
#include "game/minigames/darts/PanelBallon.h"
#include "tests/minigames/MiniGameFixture.h"

using namespace game;

namespace {

TEST(BallonResult, RateAndRewardByScore) {
    const std::vector<float> marks{0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    struct Case {
        int score;
        float rate;
        int amount;
        Currency currency;
    } cases[] = {
        {0, 0, 100, Currency::Coin},
        {9, 0.18f, 100, Currency::Coin},  // the top of the first tier still pays coins
        {10, 0.2f, 1, Currency::Money},
        {23, 0.46f, 2, Currency::Money},
        {49, 0.98f, 4, Currency::Money},
        {57, 1, 5, Currency::Money},      // past 50: a full bar and the top prize
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_NEAR(PanelBallon::Rate(c.score, marks), c.rate, 1e-5);
        auto [amount, currency] = PanelBallon::Award(c.score);
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(currency, c.currency);
    }
}

class DartsTest : public lktest::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        panel = Open<PanelBallon>("PanelBallon");
        ASSERT_NE(panel, nullptr);
        mgr = panel->dartMgr.get();
        ASSERT_NE(mgr, nullptr);
        ASSERT_EQ(mgr->ballons.size(), 21u);
    }
    engine::GameObject* Obj(const char* name) { return panel->GetObject(name); }
    void Buy(int darts) {
        Wallet().SetCoin(100000);
        while (panel->num() < darts) Tap(Obj("Plus"));
        Tap(Obj("Buy"));
    }
    // Press on the play field, move the aim by `to` from the disk's centre, let go, wait for the landing.
    void Throw(engine::Vec2 to = {0, 0}, bool wait = true) {
        Press(Centre(mgr->touch->gameObject()));
        if (to.x != 0 || to.y != 0) {
            MoveBy({to.x >= 0 ? -30.f : 30.f, 0});  // past the drag threshold first
            MoveBy(to - mgr->tempPos);
        }
        Release();
        if (wait) Seconds(mgr->moveTime + 0.05);
    }
    int Shown() const {
        return static_cast<int>(std::count_if(mgr->ballons.begin(), mgr->ballons.end(),
                                              [](const auto& b) { return b->gameObject()->activeSelf(); }));
    }
    // Somewhere on the field with no balloon under it.
    static constexpr engine::Vec2 kMiss{460, 460};

    PanelBallon* panel = nullptr;
    DartMgr* mgr = nullptr;
};

TEST_F(DartsTest, BuyingKeepsTheCountBetweenFiveAndTwentyFiveAndNeedsTheCoins) {
    EXPECT_EQ(panel->num(), 5);
    Tap(Obj("Minus"));
    EXPECT_EQ(panel->num(), 5);
    for (int i = 0; i < 25; ++i) Tap(Obj("Plus"));
    EXPECT_EQ(panel->num(), 25);
    EXPECT_EQ(panel->GetText("CostText")->text(), "12500");
    // 5000 coins do not buy 25 darts: the tip, and the buy panel stays.
    Wallet().SetCoin(5000);
    Tap(Obj("Buy"));
    EXPECT_EQ(LastTip(), LanguageManager::GetLanguage("ybbgl"));
    EXPECT_TRUE(Obj("PanelBuy")->activeSelf());
    EXPECT_FALSE(mgr->isUpdate);
    Wallet().SetCoin(12500);
    Tap(Obj("Buy"));
    EXPECT_EQ(Wallet().Coin(), 0);
    EXPECT_FALSE(Obj("PanelBuy")->activeSelf());
    EXPECT_TRUE(mgr->isUpdate);
    EXPECT_EQ(mgr->dartNum(), 25);
    EXPECT_EQ(mgr->dartNumText->text(), "25/25");
}

TEST_F(DartsTest, ADartBurstsTheBalloonUnderItsTipForItsPoints) {
    Buy(6);
    Ballon* middle = mgr->ballons[0].get();  // on the disk's axis: the turn does not move it
    int size = middle->size;
    Throw();
    EXPECT_EQ(mgr->score(), size);
    EXPECT_EQ(mgr->dartNum(), 5);
    EXPECT_TRUE(middle->IsPopping());
    Seconds(0.3);
    EXPECT_FALSE(middle->gameObject()->activeSelf());
    EXPECT_EQ(Shown(), 20);
    // A second dart at the same spot meets the disk, not the burst balloon; and a miss scores nothing.
    Throw();
    Throw(kMiss);
    EXPECT_EQ(mgr->score(), size);
    EXPECT_EQ(mgr->dartNum(), 3);
}

TEST_F(DartsTest, TheDiskRefillsWithSevenOfEachSizeWhenTheLastBalloonGoes) {
    Buy(5);
    for (size_t i = 1; i < mgr->ballons.size(); ++i) mgr->ballons[i]->gameObject()->SetActive(false);
    Throw();
    Seconds(0.3);
    EXPECT_EQ(Shown(), 21);
    std::map<int, int> sizes;
    for (auto& b : mgr->ballons) ++sizes[b->size];
    EXPECT_EQ(sizes, (std::map<int, int>{{1, 7}, {2, 7}, {3, 7}}));
}

TEST_F(DartsTest, OutOfDartsOffersTheAdOnceThenTheResult) {
    Buy(5);
    for (int i = 0; i < 5; ++i) Throw(kMiss);
    Seconds(0.3);
    ASSERT_TRUE(Obj("PanelAd")->activeSelf());
    EXPECT_FALSE(mgr->isUpdate);
    Tap(Obj("AdBuy"));
    Frames(3);
    EXPECT_FALSE(Obj("PanelAd")->activeSelf());
    EXPECT_TRUE(mgr->isUpdate);
    EXPECT_EQ(mgr->dartNum(), 5);
    EXPECT_TRUE(mgr->hasRevive);
    for (int i = 0; i < 5; ++i) Throw(kMiss);
    Seconds(0.3);
    EXPECT_FALSE(Obj("PanelAd")->activeSelf());
    EXPECT_TRUE(Obj("PanelResult")->activeSelf());
}

TEST_F(DartsTest, TheGameEndsWithTheLandingOfTheLastDartNotAnEarlierOne) {
    Buy(5);
    for (int i = 0; i < 3; ++i) Throw(kMiss);
    // The fourth flies while the fifth is already picked up and aimed: its landing must not end the game.
    int size = mgr->ballons[0]->size;
    Throw(kMiss, false);
    Press(Centre(mgr->touch->gameObject()));
    EXPECT_EQ(mgr->dartNum(), 0);
    Seconds(0.7);
    EXPECT_TRUE(mgr->isUpdate);
    EXPECT_FALSE(Obj("PanelAd")->activeSelf());
    Release();
    Seconds(0.35);
    EXPECT_EQ(mgr->score(), size);
    Seconds(0.3);
    EXPECT_TRUE(Obj("PanelAd")->activeSelf());
    EXPECT_EQ(panel->GetText("AdScoreText")->text(), std::to_string(size));
}

TEST_F(DartsTest, ResultPaysItsTierAndTheAdLiftsItOne) {
    struct Case {
        int score;
        bool lift;
        int64_t coins, money;
        bool upgradeShown;
    } cases[] = {
        {9, false, 100, 0, true},
        {57, false, 0, 5, false},
        {23, true, 0, 3, true},  // lifted to 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        if (!panel) panel = Open<PanelBallon>("PanelBallon");
        Wallet().SetCoin(0);
        Wallet().SetMoney(0);
        panel->OpenPanelResult(c.score);
        EXPECT_FALSE(Obj("btns")->activeSelf()) << "hidden while the bar fills";
        Seconds(1.1);
        EXPECT_TRUE(Obj("btns")->activeSelf());
        EXPECT_EQ(Obj("Upgrade")->activeSelf(), c.upgradeShown);
        EXPECT_NEAR(panel->GetImage("Slider")->fillAmount(), PanelBallon::Rate(c.score, panel->sliderBorder), 1e-4);
        Tap(Obj(c.lift ? "Upgrade" : "Result"));
        Seconds(0.8);
        EXPECT_EQ(Wallet().Coin(), c.coins);
        EXPECT_EQ(Wallet().Money(), c.money);
        EXPECT_EQ(game::UIManager::GetUI("PanelBallon"), nullptr) << "closed after paying";
        Frames(2);
        panel = nullptr;
    }
}

}  // namespace
