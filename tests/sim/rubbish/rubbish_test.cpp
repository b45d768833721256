// Rubbish on the hall floor: the tutorial's spot, spawning into free spots only, the player's sweep and its
// coins, the cleaner's claim, and the deduction a lying piece makes on a bill the player taps.
#include <gtest/gtest.h>

#include "game/economy/PlayerInfo.h"
#include "game/economy/level/Restaurant.h"
#include "game/sim/SimHooks.h"
#include "game/sim/staff/SimModels.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/tables/Table.h"
#include "game/ui/UIManager.h"
#include "tests/sim/staff/StaffGame.h"

using namespace game;

namespace {

// The fixture's SetUp writes this answer to the preferences before the game boots, so the rubbish
// manager starts with its tutorial still to come.
class RubbishBeforeGuideTest : public lktest::StaffGameTest {
protected:
    bool RubbishGuidePassed() const override { return false; }
};

TEST_F(RubbishBeforeGuideTest, EverySpawnUsesTheTutorialSpotAndCleanersFindNothing) {
    // Spot 5 is indexed below, so at least six must exist.
    ASSERT_GE(rubbish->rubbish.size(), 6u);
    EXPECT_FALSE(rubbish->isGuidePass);
    // Two calls, yet one entry in the list: the second spawn does not move on to another spot.
    rubbish->SpawnRubbish();
    rubbish->SpawnRubbish();
    EXPECT_EQ(rubbish->LyingSpots(), std::vector<int>{5});
    EXPECT_EQ(rubbish->GetRubbish(), nullptr);
    // The two-minute clock makes the tutorial due; it starts once only the home screen is up.
    std::vector<std::string> started;
    auto saved = StaffHooks::Get().startGuide;
    StaffHooks::Get().startGuide = [&](const std::string& id) { started.push_back(id); };
    // The spot is emptied first, so a piece lying there afterwards can only come from the clock.
    rubbish->rubbish[5]->Hide();
    // Leaves 0.01 s on the clock, less than one frame at 60 a second, so the next step crosses the
    // limit.
    rubbish->spawnTimer = RubbishMgr::spawnTime - 0.01f;
    UIManager::OpenUIWindow("PanelSetting");
    game->Step(2);
    EXPECT_EQ(rubbish->LyingSpots(), std::vector<int>{5});
    EXPECT_TRUE(rubbish->isShowGuide);
    EXPECT_TRUE(started.empty());
    // Closing the window releases the waiting tutorial. Two steps and a single entry show that it
    // starts once and clears its flag.
    UIManager::CloseUIWindow("PanelSetting", false);
    game->Step(2);
    EXPECT_EQ(started, std::vector<std::string>{"Rubbish"});
    EXPECT_FALSE(rubbish->isShowGuide);
    StaffHooks::Get().startGuide = saved;
}

// With nobody hired, no cleaner can claim or sweep a piece before the test does.
class RubbishTest : public lktest::StaffGameTest {
protected:
    int LevelIndex() const override { return 2; }
    std::vector<std::string> Hired() const override { return {}; }
};

TEST_F(RubbishTest, SpawnsFillOnlyFreeSpotsAndStopWhenAllAreFull) {
    const size_t n = rubbish->rubbish.size();
    // The three calls beyond the number of spots find the floor full and must leave the count at
    // n.
    for (size_t i = 0; i < n + 3; ++i) rubbish->SpawnRubbish();
    EXPECT_EQ(rubbish->RubbishCount(), static_cast<int>(n));
    for (auto& r : rubbish->rubbish) EXPECT_TRUE(r->gameObject()->activeSelf());
    EXPECT_NE(rubbish->GetCheckPoint(), nullptr);
}

TEST_F(RubbishTest, ASweptPieceStopsCountingAtOnceAndPaysTenPerLevelAfterTwoSeconds) {
    rubbish->SpawnRubbish();
    // The spawn may pick any free spot, so the piece is looked up through the list of lying ones.
    std::vector<int> lying = rubbish->LyingSpots();
    ASSERT_EQ(lying.size(), 1u);
    Rubbish* piece = rubbish->rubbish[lying[0]].get();
    std::int64_t coins = PlayerInfo::Inst().Coin();
    engine::GameObject* hit = TapInRoom(piece->icon->gameObject(), Room::HouseIn);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(piece->gameObject())) << hit->Path();
    EXPECT_TRUE(piece->IsSweeping());
    // The count drops when the sweep begins, although the object stays active until the sweep
    // ends.
    EXPECT_EQ(rubbish->RubbishCount(), 0);
    EXPECT_EQ(rubbish->GetRubbish(), nullptr);
    EXPECT_EQ(SimHooks::Get().RubbishCount(), 0);
    game->StepSeconds(2.1);
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    // Index 2 is the third level: 3 x 10 = 30 coins.
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + 30);  // level index 2
    EXPECT_EQ(Rubbish::Value(), 30);
}

TEST_F(RubbishTest, AClaimedPieceOnlyShowsATipAndPaysOnce) {
    rubbish->SpawnRubbish();
    Rubbish* piece = rubbish->GetRubbish();
    ASSERT_NE(piece, nullptr);
    // Stands in for a cleaner choosing this piece; from here on the player's tap no longer starts
    // a sweep.
    piece->OnSelect();
    EXPECT_FALSE(piece->border->gameObject()->activeSelf());
    std::int64_t coins = PlayerInfo::Inst().Coin();
    piece->Btn_Click();
    EXPECT_TRUE(piece->isShow);
    EXPECT_FALSE(piece->IsSweeping());
    // Two cleaners that went for the same piece: the second finds it gone and earns nothing.
    piece->OnClean();
    // The total stays at 30 and not 60, since the first call has already taken the piece.
    piece->OnClean();
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + 30);
}

class BillTest : public lktest::StaffGameTest {
protected:
    // One hired member is enough to bring a table as far as its bill.
    std::vector<std::string> Hired() const override { return {"fwy_xm"}; }
};

TEST_F(BillTest, TappingABillPaysTheSettlementWithTheRubbishLyingNow) {
    Table* t = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The table is kept through the reference capture, so the code after the wait works on
            // the one that was found.
            t = orders->GetTable(Table::State::Account);
            return t != nullptr;
        },
        240));
    // Spawned after the bill came up, so a deduction fixed at that earlier moment would give a
    // different sum.
    rubbish->SpawnRubbish();
    rubbish->SpawnRubbish();
    ASSERT_EQ(rubbish->RubbishCount(), 2);
    auto [sold, cost] = t->order->Totals();
    std::int64_t expected = Table::Income(sold, cost, sim::CurLevel()->account, 2);
    // An income of zero would let the coin check pass even if the tap paid nothing.
    ASSERT_GT(expected, 0);
    std::int64_t coins = PlayerInfo::Inst().Coin();
    TapInRoom(t->stateObjs[2].get(), Room::HouseIn);
    EXPECT_EQ(t->state, Table::State::Clean);
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + expected);
    EXPECT_NE(UIManager::GetUI("PanelBill"), nullptr);
}

}  // namespace
