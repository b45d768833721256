// The four visitors on the headless game: the inspector's fine (never more than the coins there are), the
// god of wealth's stay, prizes and fiftieth collection, the thief and the seed seller against a stand-in farm.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/staff/StaffHindle.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/visitors/BackyardVisitors.h"
#include "game/sim/visitors/Caishen.h"
#include "game/sim/visitors/Checker.h"
#include "game/sim/visitors/FarmAccess.h"
#include "game/sim/visitors/PanelCaishen.h"
#include "game/sim/visitors/PanelTicket.h"
#include "game/sim/visitors/SaleMan.h"
#include "game/sim/visitors/Thief.h"
#include "game/ui/UIManager.h"
#include "tests/sim/staff/StaffGame.h"

using namespace game;

namespace {

// Nobody is hired, so no cleaner clears the rubbish the inspector is meant to find and no waiter
// brings in income. That lets the tests put coin changes down to the visitors.
class VisitorTest : public lktest::StaffGameTest {
protected:
    std::vector<std::string> Hired() const override { return {}; }
};

// The fine is 850 and only 30 coins are there, so confirming it has to leave 0 and not -820.
TEST_F(VisitorTest, TheInspectorFinesRubbishButTakesNoMoreThanTheCoinsThereAre) {
    rubbish->SpawnRubbish();
    PlayerInfo::Inst().SetCoin(30);
    Checker* checker = staff->checker.get();
    checker->OnCheck();
    EXPECT_TRUE(staff->CheckerPresent());
    ASSERT_TRUE(StepUntil([] { return UIManager::GetUI<PanelTicket>() != nullptr; }, 60));
    auto* ticket = UIManager::GetUI<PanelTicket>();
    EXPECT_EQ(ticket->tickect->text(), "-850");  // the fine of level index 3
    engine::GameObject* confirm = ticket->GetObject("Confirm");
    auto* events = engine::EventSystem::Current();
    events->RaycastTop({0, 0});  // lays the canvases out for pointer space
    engine::Rect r = confirm->rect().WorldRect();
    // The button's centre is in world coordinates while the pointer counts from the camera's
    // corner, so that corner is subtracted.
    engine::Vec2 origin = UIManager::GetCamera()->rect().WorldRect().min();
    engine::Vec2 at{r.x + r.width / 2 - origin.x, r.y + r.height / 2 - origin.y};
    events->PointerDown(0, at);
    // A frame is stepped between press and release, and another after it, so that the game sees a
    // full tap and has acted on it before the coins are read.
    game->Step();
    events->PointerUp(0, at);
    game->Step();
    EXPECT_EQ(PlayerInfo::Inst().Coin(), 0);
    EXPECT_EQ(UIManager::GetUI<PanelTicket>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !checker->IsShow(); }, 60));
}

TEST_F(VisitorTest, TheInspectorFindingNoRubbishJustLeaves) {
    std::int64_t coins = PlayerInfo::Inst().Coin();
    staff->checker->OnCheck();
    bool ticket = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The flag is kept from frame to frame, because a ticket that opened and closed again
            // along the way would be missed by a single look at the end.
            ticket = ticket || UIManager::GetUI<PanelTicket>() != nullptr;
            return !staff->checker->IsShow();
        },
        90));
    EXPECT_FALSE(ticket);
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins);
}

// The isChecker flag tells whose turn is next: false brings the god of wealth and true the
// inspector, and each arrival flips it. The extra 0.1 s in each wait makes sure the threshold is
// passed.
TEST_F(VisitorTest, VisitsAlternateAfterFourMinutesWithoutAVisitor) {
    EXPECT_FALSE(staff->isChecker);
    game->StepSeconds(StaffMgr::caishenTime + 0.1);
    EXPECT_TRUE(staff->CaishenPresent());
    EXPECT_TRUE(staff->isChecker);
    // While he is here the clock stands still.
    game->StepSeconds(5);
    EXPECT_FLOAT_EQ(staff->caishenTimer, 0);
    // His visit is ended by hand so that the clock can start counting towards the inspector.
    staff->caishen->OnDisappear();
    game->StepSeconds(StaffMgr::checkTime + 0.1);
    EXPECT_TRUE(staff->CheckerPresent());
    EXPECT_FALSE(staff->isChecker);
}

TEST_F(VisitorTest, TheGodOfWealthStaysTenSecondsPaysPerTapAndJoinsAtTheFiftiethCollection) {
    // One short of fifty, so this single visit is the one that makes him join.
    PlayerInfo::Inst().SetCaishenCollectTimes(49);
    Caishen* god = staff->caishen.get();
    god->OnCruise();
    game->StepSeconds(2);
    TapInRoom(god->gameObject()->FindChild("Hit"), Room::HouseIn);
    auto* panel = UIManager::GetUI<PanelCaishen>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(god->mover->IsMove());
    game->StepSeconds(3);
    // The time left is noted three seconds into the stay, when a restarted timer would clearly
    // differ from it.
    float left = god->disappearTimer;
    god->Btn_Click();  // a second tap does not restart the stay
    EXPECT_FLOAT_EQ(god->disappearTimer, left);
    EXPECT_EQ(panel->timeText->text(), std::to_string(god->lastTime));

    std::int64_t coins = PlayerInfo::Inst().Coin(), money = PlayerInfo::Inst().Money();
    panel->Awards();
    panel->Awards();  // too soon: pays nothing
    std::int64_t dc = PlayerInfo::Inst().Coin() - coins, dm = PlayerInfo::Inst().Money() - money;
    // A tap pays either 4 coins or 1 money, drawn at random, so both outcomes are accepted. A
    // second payout in the same frame would push the totals past either pair.
    EXPECT_TRUE((dc == 4 && dm == 0) || (dc == 0 && dm == 1)) << dc << " " << dm;
    EXPECT_FALSE(panel->GetObject("tip")->activeSelf());
    // A quarter of a second is enough for the next tap to pay again. Which currency it pays is
    // open, so only the sum of both is compared.
    game->StepSeconds(0.25);
    panel->Awards();
    EXPECT_GT(PlayerInfo::Inst().Coin() - coins + PlayerInfo::Inst().Money() - money, dc + dm);

    ASSERT_TRUE(StepUntil([&] { return !god->IsShow(); }, 11));
    EXPECT_EQ(UIManager::GetUI<PanelCaishen>(), nullptr);
    EXPECT_EQ(PlayerInfo::Inst().CaishenCollectTimes(), 50);
    EXPECT_TRUE(staff->caishenData->IsUnlock());
    EXPECT_TRUE(Member("fwy_cs")->gameObject()->activeSelf());
    // Once he has joined he no longer comes.
    staff->isChecker = false;
    // The clock is set a hundredth of a second short of his visit and the turn is his, so only his
    // having joined can keep him away during the next second.
    staff->caishenTimer = StaffMgr::caishenTime - 0.01f;
    game->StepSeconds(1);
    EXPECT_FALSE(staff->CaishenPresent());
}

TEST_F(VisitorTest, AnUntappedGodOfWealthWalksHisRouteAndLeavesWithoutCounting) {
    staff->caishen->OnCruise();
    ASSERT_TRUE(StepUntil([&] { return !staff->caishen->IsShow(); }, 120));
    EXPECT_EQ(PlayerInfo::Inst().CaishenCollectTimes(), 0);
}

// A farm stand-in: one plot, and what the visitors did to it.
class FakeFarm : public FarmAccess {
public:
    // The test sets this to plant or harvest, and a theft clears it, so one planting can be stolen
    // only once.
    bool crop = false;
    engine::GameObject* land = nullptr;
    int stolen = 0, storeOpened = 0;
    bool HasCrop() override { return crop; }
    // No crop here is ever ripe, so the thefts in these tests show that a growing crop is enough
    // for the thief.
    bool HasRipeCrop() override { return false; }
    engine::GameObject* GetCropLand() override { return crop ? land : nullptr; }
    // Only a theft from this farm's own plot is counted, so a thief sent to another object would
    // leave the count at 0.
    void OnSteal(engine::GameObject* l) override {
        if (l == land) ++stolen;
        crop = false;
    }
    std::vector<int> GetCrop(int count) override { return std::vector<int>(count, 0); }
    void OpenSeedStore(SaleMan&) override { ++storeOpened; }
};

class BackyardTest : public VisitorTest {
protected:
    // The base set-up goes first, as the yard and its room belong to the running game. The old
    // hook is saved before any assert can return early, so the tear-down has the right one to put
    // back.
    void SetUp() override {
        VisitorTest::SetUp();
        saved = StaffHooks::Get().farm;
        StaffHooks::Get().farm = [this] { return &farm; };
        yard = BackyardVisitors::Inst();
        ASSERT_NE(yard, nullptr);
        ASSERT_TRUE(yard->isUnlock);
        farm.land = RoomMgr::Inst()->GetRoom(Room::Backyard)->content->FindChild("Lands/Land0");
        ASSERT_NE(farm.land, nullptr);
    }
    void TearDown() override {
        // The hook points at this fixture's farm, so it is taken out before the fixture goes away.
        StaffHooks::Get().farm = saved;
        VisitorTest::TearDown();
    }
    FakeFarm farm;
    BackyardVisitors* yard = nullptr;
    std::function<FarmAccess*()> saved;
};

TEST_F(BackyardTest, NoThiefWhileNothingIsPlantedAndAnUntappedOneStealsACrop) {
    yard->saleMan->gameObject()->SetActive(true);  // keep the seller's clock out of the way
    game->StepSeconds(BackyardVisitors::thiefTime + 10);
    EXPECT_FALSE(yard->thief->IsShow());
    farm.crop = true;
    game->StepSeconds(BackyardVisitors::thiefTime + 0.1);
    ASSERT_TRUE(yard->thief->IsShow());
    EXPECT_EQ(yard->thief->state, Thief::State::Going);
    EXPECT_TRUE(yard->thief->finger->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return yard->thief->state == Thief::State::Stealing; }, Thief::showTime + 1));
    ASSERT_TRUE(StepUntil([&] { return farm.stolen == 1; }, 4));
    ASSERT_TRUE(StepUntil([&] { return yard->thief->state == Thief::State::Runing; }, 2));
    ASSERT_TRUE(StepUntil([&] { return !yard->thief->IsShow(); }, 30));
    // The count is checked again after he has left, because a second theft on the way out would
    // not show in the wait above.
    EXPECT_EQ(farm.stolen, 1);
}

TEST_F(BackyardTest, AThiefWhoseTimeRunsOutAfterTheHarvestWalksAwayEmptyHanded) {
    farm.crop = true;
    // He is shown directly, without waiting for the yard's clock, so the five seconds that follow
    // fall within his sneaking.
    yard->thief->OnShow();
    game->StepSeconds(5);
    farm.crop = false;  // the last crop is harvested while he sneaks about
    ASSERT_TRUE(StepUntil([&] { return yard->thief->state != Thief::State::Going; }, Thief::showTime));
    EXPECT_EQ(yard->thief->state, Thief::State::Runing);
    EXPECT_FLOAT_EQ(yard->thief->speed, Thief::kSneakSpeed);  // walking, not running
    ASSERT_TRUE(StepUntil([&] { return !yard->thief->IsShow(); }, 30));
    EXPECT_EQ(farm.stolen, 0);
}

TEST_F(BackyardTest, ATappedThiefRunsOffEmptyHanded) {
    farm.crop = true;
    yard->thief->OnShow();
    game->StepSeconds(3);
    TapInRoom(yard->thief->gameObject()->FindChild("Hit"), Room::Backyard);
    EXPECT_EQ(yard->thief->state, Thief::State::Runing);
    EXPECT_FALSE(yard->thief->IsCouldRun());
    ASSERT_TRUE(StepUntil([&] { return !yard->thief->IsShow(); }, 30));
    // The crop is still planted here, so the zero comes from the tap and not from an empty plot.
    EXPECT_EQ(farm.stolen, 0);
}

TEST_F(BackyardTest, TheSellersMinuteStandsStillWhileHisStoreIsOpenAndHeLeavesWhenAllIsSold) {
    SaleMan* seller = yard->saleMan.get();
    seller->OnEntering(0);
    ASSERT_TRUE(StepUntil([&] { return seller->state == SaleMan::State::Saleing; }, 30));
    EXPECT_EQ(seller->saleTimeText->text(), "01:00");
    EXPECT_TRUE(seller->car->activeSelf());
    game->StepSeconds(10.5);
    // 49.5 seconds are left and the fraction is dropped, hence 00:49. The half second also keeps
    // the reading away from the edge between two values.
    EXPECT_EQ(seller->saleTimeText->text(), "00:49");
    seller->OnClick();
    EXPECT_EQ(farm.storeOpened, 1);
    // Thirty seconds would take the display to 00:19 if the open store did not hold the clock.
    game->StepSeconds(30);
    EXPECT_EQ(seller->saleTimeText->text(), "00:49");
    // The sold marks are static, so they belong to the class and not to this seller. Filling them
    // stands for buying everything, and the call after it makes him look at them and leave.
    SaleMan::saleState.fill(true);
    seller->JuadgeSaleAll();
    EXPECT_EQ(seller->state, SaleMan::State::Outing);
    EXPECT_FALSE(seller->car->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !seller->IsShow(); }, 30));
}

}  // namespace
