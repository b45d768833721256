// Coin bursts (pieces per amount, the money panel, completion after the last piece lands) and the tip stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/feedback/TipItem.h"
#include "game/ui/feedback/Tips.h"
#include "tests/sim/ShellGame.h"

using namespace game;

namespace {

// The division by five drops the remainder, so 52 gives 10 pieces and 149 gives 29. The cap is
// first reached at 150, and zero or a negative amount still gives one piece.
TEST(CoinBurstPieces, OnePerFiveClampedToOneAndThirty) {
    struct Case {
        int count, pieces;
    } cases[] = {{0, 1}, {3, 1}, {5, 1}, {52, 10}, {149, 29}, {150, 30}, {1000, 30}, {-20, 1}};
    for (const Case& c : cases) EXPECT_EQ(CoinCollect::PieceCount(c.count), c.pieces) << c.count;
}

class CoinBurstTest : public lktest::ShellGameTest {
protected:
    // Sums the children of all holders, so bursts running at the same time are counted together.
    size_t Pieces() {
        size_t n = 0;
        for (engine::GameObject* h : CoinCollect::Inst()->Holders()) n += h->childCount();
        return n;
    }
};

TEST_F(CoinBurstTest, CompletesOnlyAfterEveryPieceHasReachedTheCounter) {
    CoinCollect* burst = CoinCollect::Inst();
    ASSERT_NE(burst, nullptr);
    // The loop below reads target[0] as the place where coin pieces land, so the size is settled
    // first.
    ASSERT_EQ(burst->target.size(), 2u);
    int done = 0;
    burst->BoombToCollect(40, Currency::Coin, [&] { ++done; });
    EXPECT_TRUE(burst->isPlaying());
    game->Step(2);
    // 40 / 5 = 8 pieces, all present after two frames.
    EXPECT_EQ(Pieces(), 8u);
    // Burst + rest + the slowest flight, less a frame: not yet.
    float longest = burst->timeToBoom + burst->timeToStop + burst->timeToCollect + 0.15f;
    bool sawAllArrived = false;
    // The frame limit makes a burst that never completes fail at the checks below instead of
    // looping forever.
    for (int frame = 0; frame < static_cast<int>(longest * 60) + 10 && !done; ++frame) {
        // Sampled every frame: the desktop buzz shakes the UI for a moment.
        engine::Vec2 goal = burst->target[0]->rect().WorldPosition();
        // With no holders there is nothing to measure, and that must not count as an arrival.
        bool allThere = !burst->Holders().empty();
        for (engine::GameObject* h : burst->Holders())
            for (size_t i = 0; i < h->childCount(); ++i) {
                engine::Vec2 p = h->child(i)->rect().WorldPosition();
                allThere = allThere && std::abs(p.x - goal.x) < 0.5f && std::abs(p.y - goal.y) < 0.5f;
            }
        // Sampled before the step, so the arrival has to be visible in a frame before the one that
        // fires the callback. Once seen it stays true, even if the pieces move or vanish later.
        sawAllArrived = sawAllArrived || allThere;
        game->Step();
    }
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(sawAllArrived);
    EXPECT_FALSE(burst->isPlaying());
    game->Step();
    EXPECT_EQ(Pieces(), 0u);
}

TEST_F(CoinBurstTest, MoneyShowsItsPanelForASecondBeforeThePieces) {
    CoinCollect* burst = CoinCollect::Inst();
    burst->BoombToCollect(52, Currency::Money);
    game->Step(2);
    ASSERT_TRUE(burst->foodPanel);
    EXPECT_TRUE(burst->foodPanel->activeSelf());
    EXPECT_EQ(burst->foodNum->text(), "+52");
    // While the panel is up it shows the full amount, 52, and no piece exists yet; the 10 pieces
    // (52 / 5) come once it has closed.
    EXPECT_EQ(Pieces(), 0u);
    game->StepSeconds(1.0);
    EXPECT_FALSE(burst->foodPanel->activeSelf());
    EXPECT_EQ(Pieces(), 10u);
}

TEST_F(CoinBurstTest, TwoBurstsRunSideBySideAndStopAniEndsBoth) {
    CoinCollect* burst = CoinCollect::Inst();
    int done = 0;
    burst->BoombToCollect(10, Currency::Coin, [&] { ++done; });
    burst->BoombToCollect(1000, Currency::Coin, [&] { ++done; });
    game->Step(2);
    // 10 gives 2 pieces and 1000 is capped at 30. The cap holds for each burst, not for the sum.
    EXPECT_EQ(Pieces(), 32u);
    burst->StopAni();
    EXPECT_FALSE(burst->isPlaying());
    game->StepSeconds(3);
    // Three seconds on, neither callback has run: stopping a burst drops its callback rather than
    // calling it early.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Pieces(), 0u);
}

class TipsTest : public lktest::ShellGameTest {
protected:
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        // An entry whose tip is gone is listed as "?", so a mismatch shows up in the comparison
        // instead of a null being dereferenced.
        for (auto& ref : Tips::Inst()->items) out.push_back(ref ? ref->tipText->text() : "?");
        return out;
    }
    std::vector<float> Heights() {
        std::vector<float> out;
        for (auto& ref : Tips::Inst()->items) out.push_back(ref->rect().anchoredPosition.y);
        return out;
    }
};

TEST_F(TipsTest, TheFourthTipDropsTheFirstAndTheOthersRiseByEighty) {
    Tips* tips = Tips::Inst();
    ASSERT_NE(tips, nullptr);
    tips->ShowTips("one");
    tips->ShowTips("two");
    // The list runs from oldest to newest: the newest tip sits at 0 and the older one has moved up
    // to 80.
    EXPECT_EQ(Heights(), (std::vector<float>{80, 0}));
    tips->ShowTips("three");
    // Taken before the fourth call, which removes this tip from the list; afterwards only the
    // address is compared.
    engine::GameObject* first = tips->items.front()->gameObject();
    tips->ShowTips("four");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"two", "three", "four"}));
    EXPECT_EQ(Heights(), (std::vector<float>{160, 80, 0}));
    // The first went back to the pool at once, and the fourth is that same object, reused.
    EXPECT_EQ(tips->items.back()->gameObject(), first);
    // A tip reused from the pool starts its animation afresh.
    tips->ShowTips("five");
    game->StepSeconds(0.5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"three", "four", "five"}));
    game->StepSeconds(1.0);
    // By 1.5 seconds after the calls, the tips have left the list on their own.
    EXPECT_TRUE(tips->items.empty());
}

// A tip that wraps gets a taller pill that holds both lines, and the stack keeps a gap around it.
TEST_F(TipsTest, AWrappedTipGetsATallerPillAndTheStackKeepsItsGap) {
    Tips* tips = Tips::Inst();
    tips->ShowTips("short");
    tips->ShowTips("A rather long floating tip that wraps onto a second line of its pill, and then some more");
    tips->ShowTips("short again");
    ASSERT_EQ(tips->items.size(), 3u);
    // The tall tip is in the middle, so the loop below measures the gap both above and below it.
    TipItem* tall = tips->items[1].get();
    TipItem* low = tips->items[2].get();
    EXPECT_GT(tall->height(), 1.5f * low->height());
    EXPECT_GE(tall->tipText->PreferredHeight(), 2 * tall->tipText->fontSize) << "two lines";
    EXPECT_LE(tall->tipText->PreferredHeight(), tall->height()) << "the text stays inside its pill";
    // Centres are far enough apart that the pills do not touch.
    for (size_t i = 0; i + 1 < tips->items.size(); ++i) {
        TipItem* upper = tips->items[i].get();
        TipItem* lower = tips->items[i + 1].get();
        float between = upper->rect().anchoredPosition.y - lower->rect().anchoredPosition.y;
        // Centre distance less half of each height is the space between the two edges: centres 90
        // apart with heights 60 and 100 would leave 10. The 0.01 allows for float rounding.
        EXPECT_GE(between - (upper->height() + lower->height()) / 2, tips->gap - 0.01f) << i;
    }
}

}  // namespace
