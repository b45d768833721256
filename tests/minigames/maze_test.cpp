// Maze ball: buying, the three drag bands, crashes into walls and the respawn at the last checkpoint, stars
// and the finish, the one extra-ball ad, and the result tiers with the lift.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "game/minigames/MiniGameTouch.h"
#include "game/minigames/maze/Ball.h"
#include "game/minigames/maze/PanelMaze.h"
#include "tests/minigames/MiniGameFixture.h"

using namespace game;

namespace {

TEST(MazeResult, TierRateAndRewardByScore) {
    const std::vector<int> marks{0, 120, 240, 360, 480, 600};
    const std::vector<float> fills{0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    struct Case {
        int score, tier;
        float rate;
        int amount;
        Currency currency;
    } cases[] = {
        {0, 0, 0, 5000, Currency::Coin},
        {40, 0, 0.2f / 3, 5000, Currency::Coin},
        {120, 1, 0.2f, 1, Currency::Money},
        {440, 3, 0.6f + 0.2f * 80 / 120, 3, Currency::Money},
        {600, 5, 1, 5, Currency::Money},   // the full score is the top tier
        {640, 5, 1, 5, Currency::Money},   // and nothing above it falls back to the bottom one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(PanelMaze::Tier(c.score, marks), c.tier);
        EXPECT_NEAR(PanelMaze::Rate(c.score, marks, fills), c.rate, 1e-5);
        auto [amount, currency] = PanelMaze::Award(c.tier);
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(currency, c.currency);
    }
}

class MazeTest : public lktest::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        panel = Open<PanelMaze>("PanelMaze");
        ASSERT_NE(panel, nullptr);
        ball = panel->ball.get();
        ASSERT_NE(ball, nullptr);
    }
    engine::GameObject* Obj(const char* name) { return panel->GetObject(name); }
    engine::GameObject* Strip(const std::string& child) { return ball->maze->FindChild(child); }
    void Buy(int balls) {
        Wallet().SetCoin(100000);
        while (panel->num() < balls) Tap(Obj("Plus"));
        Tap(Obj("Buy"));
    }
    // A drag on the play field, a frame per few units so the contact pass sees the whole way.
    void Drag(engine::Vec2 d) {
        Press(Centre(ball->touch->gameObject()));
        MoveBy(d);
        Release();
        Frames(2);
    }
    engine::Vec2 BallPos() const { return ball->rect->rect().anchoredPosition.xy(); }
    float MazeX() const { return ball->maze->rect().anchoredPosition.x; }

    PanelMaze* panel = nullptr;
    Ball* ball = nullptr;
};

TEST_F(MazeTest, BuyingOneOrTwoBallsAtTenThousandEach) {
    Tap(Obj("Minus"));
    EXPECT_EQ(panel->num(), 1);
    Tap(Obj("Plus"));
    Tap(Obj("Plus"));
    EXPECT_EQ(panel->num(), 2);
    EXPECT_EQ(panel->GetText("CostText")->text(), "20000");
    Wallet().SetCoin(19999);
    Tap(Obj("Buy"));
    EXPECT_EQ(LastTip(), LanguageManager::GetLanguage("ybbgl"));
    EXPECT_TRUE(Obj("PanelBuy")->activeSelf());
    Wallet().SetCoin(20000);
    Tap(Obj("Buy"));
    EXPECT_EQ(Wallet().Coin(), 0);
    EXPECT_TRUE(ball->isUpdate);
    EXPECT_EQ(ball->ballNumText->text(), "2/2");
}

TEST_F(MazeTest, TheBallKeepsToTheMiddleBandWhileTheMazeScrolls) {
    const float i = ball->ballInitPos.x;  // -300: the left edge of the middle band
    ASSERT_LT(i, 0);
    ASSERT_FLOAT_EQ(ball->mazeRightBorder, 540 - Ball::kMazeLength);
    struct Case {
        const char* what;
        float ballX, mazeX;
        engine::Vec2 d;
        float ballAfter, mazeAfter;
    } cases[] = {
        {"left band: the ball moves", i - 100, 0, {60, 0}, i - 40, 0},
        {"left band: held at the band, the maze takes the rest", i - 20, 0, {50, 0}, i, -30},
        {"middle band: the maze moves the other way", 0, -500, {80, 0}, 0, -580},
        {"middle band: the maze stops at 0, the ball goes left", 0, -30, {-50, 0}, -20, 0},
        {"middle band: the maze stops at its end, the ball goes right", 0, ball->mazeRightBorder + 10, {30, 0}, 20,
         ball->mazeRightBorder},
        {"right band: back past the band edge, the maze comes right", -i + 10, ball->mazeRightBorder, {-40, 0}, -i,
         ball->mazeRightBorder + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ball->rect->rect().anchoredPosition = {c.ballX, 50, 0};
        ball->maze->rect().anchoredPosition = {c.mazeX, 0, 0};
        ball->MoveBy({c.d.x, 10});
        EXPECT_FLOAT_EQ(BallPos().x, c.ballAfter);
        EXPECT_FLOAT_EQ(MazeX(), c.mazeAfter);
        EXPECT_FLOAT_EQ(BallPos().y, 60);  // up and down is the ball's own in every band
    }
}

TEST_F(MazeTest, AWallCostsABallAndTheNextStartsAtTheLastCheckpoint) {
    Buy(2);
    // Up to the first star, back down, then right into the first wall.
    Drag({0, 380});
    EXPECT_EQ(ball->score(), 40);
    EXPECT_FALSE(Strip("MazeStar0")->activeSelf());
    Drag({0, -380});
    // The checkpoint passed on the way: the third one (as if the ball had come that far).
    engine::GameObject* cp = Strip("safePos2");
    ball->OnTouch(*cp->GetComponent<engine::Collider2D>());
    Drag({300, 0});
    ASSERT_FALSE(ball->isUpdate);
    EXPECT_FALSE(ball->rect->activeSelf());
    ASSERT_TRUE(ball->hit->activeSelf());
    engine::GameObject* wall = nullptr;
    for (size_t k = 0; k < ball->maze->childCount() && !wall; ++k)
        if (ball->maze->child(k)->name() == "Maze" && ball->maze->child(k)->GetComponent<engine::Image>())
            wall = ball->maze->child(k);
    ASSERT_NE(wall, nullptr);
    // The marker sits on the wall's near side.
    EXPECT_NEAR(ball->hit->rect().WorldPosition().x, wall->rect().WorldRect().x, 0.5f);
    EXPECT_EQ(ball->ballNumText->text(), "2/2");
    Seconds(0.5);
    EXPECT_EQ(ball->ballNum(), 1);
    EXPECT_FALSE(ball->hit->activeSelf());
    EXPECT_TRUE(ball->respawning());
    Frames(2);
    EXPECT_NEAR(MazeX(), -cp->rect().anchoredPosition.x - ball->ballInitPos.x, 0.01f);
    engine::Vec2 at = ball->rect->rect().WorldPosition(), want = cp->rect().WorldPosition();
    EXPECT_NEAR(at.x, want.x, 0.01f);
    EXPECT_NEAR(at.y, want.y, 0.01f);
    // Blinking: it cannot crash, even pushed into a wall.
    ball->MoveBy({-180, 0});
    ball->MoveBy({-40, 0});
    Frames(3);
    EXPECT_TRUE(ball->isUpdate);
    ball->MoveBy({220, 0});
    Seconds(0.45);
    EXPECT_FALSE(ball->respawning());
    EXPECT_TRUE(ball->BallHitAreaOn());
    EXPECT_TRUE(ball->isUpdate);
    EXPECT_EQ(ball->ballNum(), 1);
}

TEST_F(MazeTest, OutOfBallsOffersTheAdOnceThenTheResult) {
    Buy(1);
    Drag({300, 0});
    Seconds(0.5);
    ASSERT_TRUE(Obj("PanelAd")->activeSelf());
    Tap(Obj("AdBuy"));
    Frames(3);
    EXPECT_FALSE(Obj("PanelAd")->activeSelf());
    EXPECT_EQ(ball->ballNum(), 1);
    EXPECT_TRUE(ball->hasRevive);
    Seconds(0.6);  // the revive starts with the blink at the checkpoint
    Drag({300, 0});
    Seconds(0.5);
    EXPECT_FALSE(Obj("PanelAd")->activeSelf());
    EXPECT_TRUE(Obj("PanelResult")->activeSelf());
    EXPECT_EQ(ball->ballNumText->text(), "0/2");
}

TEST_F(MazeTest, TheLastStarFinishesTheMazeWithTheSuccessPanel) {
    Buy(1);
    engine::GameObject* goal = ball->mazeStars.back().get();
    ASSERT_EQ(goal->name(), "MazeStarGoal");
    // Two stars on the way, then the goal.
    ball->OnTouch(*ball->mazeStars[1]->GetComponent<engine::Collider2D>());
    ball->OnTouch(*ball->mazeStars[2]->GetComponent<engine::Collider2D>());
    EXPECT_EQ(ball->score(), 80);
    ball->OnTouch(*goal->GetComponent<engine::Collider2D>());
    EXPECT_EQ(ball->score(), 120);
    EXPECT_FALSE(ball->isUpdate);
    EXPECT_TRUE(Obj("Success")->activeSelf());
    EXPECT_TRUE(Obj("PanelResult")->activeSelf());
    EXPECT_FALSE(Obj("btns")->activeSelf());
    Seconds(1.2);
    EXPECT_FLOAT_EQ(panel->GetImage("Slider")->fillAmount(), 0) << "the bar waits for the success button";
    Tap(Obj("PanelSuccess"));
    EXPECT_FALSE(Obj("Success")->activeSelf());
    Seconds(1.1);
    EXPECT_NEAR(panel->GetImage("Slider")->fillAmount(), 0.2f, 1e-4);
    EXPECT_TRUE(Obj("btns")->activeSelf());
    Wallet().SetMoney(0);
    Tap(Obj("Result"));
    EXPECT_EQ(Wallet().Money(), 1);
}

TEST_F(MazeTest, ResultPaysItsTierNothingForZeroAndTheLiftPaysTheNextTier) {
    struct Case {
        int score;
        bool lift;
        int64_t coins, money;
    } cases[] = {
        {0, false, 0, 0},     // no star, no prize
        {80, false, 5000, 0},
        {80, true, 0, 1},
        {0, true, 0, 1},      // the lift raises the score to the next mark, so the ad always pays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + (c.lift ? " lifted" : ""));
        if (!panel) panel = Open<PanelMaze>("PanelMaze");
        Wallet().SetCoin(0);
        Wallet().SetMoney(0);
        panel->OpenPanelResult(c.score, false);
        Seconds(1.1);
        ASSERT_TRUE(Obj("btns")->activeSelf());
        Tap(Obj(c.lift ? "Upgrade" : "Result"));
        Seconds(0.8);
        EXPECT_EQ(Wallet().Coin(), c.coins);
        EXPECT_EQ(Wallet().Money(), c.money);
        EXPECT_EQ(game::UIManager::GetUI("PanelMaze"), nullptr);
        Frames(2);
        panel = nullptr;
    }
}

}  // namespace
