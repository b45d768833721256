// Movers on a small grid: no stepping back to the node behind, fixed-speed arrival, facing, drawing order
// by node, freezing and resuming, and the nearest node when two are equally near.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "support/HeadlessGame.h"

using namespace game;

namespace {

// Three hall nodes in a row, 100 apart: A (0,0) sort -9, B (1,0) sort -20, C (2,0) sort -30.
class MoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto node = [](const char* name, int gx, float x, int sort) {
            return engine::Json{{"name", name}, {"rect", {{"pos", {x, 0, 0}}, {"size", {10, 10}}}},
                                {"components", {{{"type", "PathPoint"}, {"point", {gx, 0}}, {"sort", sort}}}}};
        };
        engine::Json scene = {{"roots",
                               {{{"name", "Hall"},
                                 {"rect", {{"size", {1000, 1000}}}},
                                 {"children",
                                  {{{"name", "Grid"},
                                    {"components", {{{"type", "PathHouseMgr"}, {"min", {-1, 0}}, {"max", {5, 0}},
                                                     {"pathPoint", {"/Hall/Grid/A", "/Hall/Grid/B", "/Hall/Grid/C"}}}}},
                                    {"children", {node("A", 0, 0, -9), node("B", 1, 100, -20), node("C", 2, 200, -30)}}},
                                   {{"name", "Walker"},
                                    {"rect", {{"pos", {50, 0, 0}}, {"size", {10, 10}}}},
                                    {"components", {{{"type", "Canvas"}}, {{"type", "Mover"}, {"speed", 100}}}}}}}}}}};
        ASSERT_TRUE(engine::Resources::BuildScene(scene, "mover test", game.scene()));
        walker = game.Find<Mover>("Hall/Walker");
        grid = PathHouseMgr::Inst();
        ASSERT_TRUE(walker && grid);
        a = game.Find<PathPoint>("Hall/Grid/A");
        b = game.Find<PathPoint>("Hall/Grid/B");
        c = game.Find<PathPoint>("Hall/Grid/C");
    }
    float X() const { return walker->rect().anchoredPosition.x; }
    lk_test::HeadlessGame game;
    Mover* walker = nullptr;
    PathHouseMgr* grid = nullptr;
    PathPoint *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(MoverTest, WalkerBetweenTwoNodesGoesOnWithoutSteppingBack) {
    int arrived = 0;
    walker->MoveToPoint(c, [&] { ++arrived; });
    ASSERT_EQ(walker->movePath.size(), 2u);  // A, behind the walker, was dropped
    EXPECT_EQ(walker->movePath[0].get(), b);
    EXPECT_EQ(walker->rect().localScale.x, -1);  // walking right: the left-facing art is mirrored
    float last = X();
    for (int i = 0; i < 200 && !arrived; ++i) {
        game.Step();
        EXPECT_GE(X(), last);
        last = X();
    }
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(X(), 200, 1);
    EXPECT_FALSE(walker->IsMove());
    // 150 units at 100 a second: about 1.5 s of frames.
    game.Step(30);
    EXPECT_EQ(arrived, 1);
}

TEST_F(MoverTest, DrawingOrderComesFromTheNodeBehindGoingRightAndTheGoalGoingLeft) {
    walker->rect().anchoredPosition = {0, 0, 0};
    walker->canvas->sortingOrder = 5;
    bool done = false;
    walker->MoveToPoint(c, [&] { done = true; });
    // Standing on A: A itself is dropped, the first goal is B and nothing lies behind it yet.
    EXPECT_EQ(walker->canvas->sortingOrder, 5);
    while (!done) game.Step();
    EXPECT_EQ(walker->canvas->sortingOrder, -20);  // towards C it took B's order
    done = false;
    walker->MoveToPoint(a, [&] { done = true; });
    EXPECT_EQ(walker->canvas->sortingOrder, -20);  // going left to B takes B's
    EXPECT_EQ(walker->rect().localScale.x, 1);
    while (!done) game.Step();
    EXPECT_EQ(walker->canvas->sortingOrder, -9);
}

TEST_F(MoverTest, FreezingStopsWithoutArrivalAndResumingFinishesTheWalk) {
    std::vector<bool> told;
    walker->moveAnim = [&](bool on) { told.push_back(on); };
    int arrived = 0;
    walker->MoveToPoint(c, [&] { ++arrived; });
    game.Step(20);
    walker->IsMove(false);
    float frozenAt = X();
    game.Step(120);
    EXPECT_EQ(X(), frozenAt);
    EXPECT_EQ(arrived, 0);
    walker->IsMove(true);
    game.Step(200);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
}

TEST_F(MoverTest, SameNodeEndsAtOnceAndTiesPickTheLaterNode) {
    // Exactly between A and B: B comes later in pathPoint.
    EXPECT_EQ(grid->GetClosestPoint(walker->rect().WorldPosition()), b);
    walker->rect().anchoredPosition = {100, 0, 0};
    int arrived = 0;
    walker->MoveToPoint(b, [&] { ++arrived; });
    EXPECT_EQ(walker->movePath.size(), 1u);
    game.Step(2);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(grid->IsNotMove(3, 0));
    EXPECT_FALSE(grid->IsNotMove(2, 0));
}

}  // namespace
