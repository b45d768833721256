// Staff at work on the headless game: working times from Work, the waiters' priorities and dispatch, a
// due slack after the current task, the tap prize, and what the staff table's types make of the members.
#include <gtest/gtest.h>

#include "game/economy/PlayerInfo.h"
#include "game/economy/staff/StaffHindle.h"
#include "game/sim/staff/Cashier.h"
#include "game/sim/staff/Chef.h"
#include "game/sim/staff/Cleaner.h"
#include "game/sim/staff/Waiter.h"
#include "game/sim/tables/Table.h"
#include "tests/sim/staff/StaffGame.h"

using namespace game;
using State = BaseStaff::State;

namespace {

TEST(StaffKinds, TheStaffTablesTypeWordPicksTheBehaviourInBothLanguages) {
    struct Case {
        const char* word;
        const char* kind;
    } cases[] = {{"服务员", "Waiter"},  {"Waiter", "Waiter"},   {"收银员", "Cashier"}, {"Cashier", "Cashier"},
                 {"清洁工", "Cleaner"}, {"Cleaner", "Cleaner"}, {"厨师", "Chef"},      {"洗碗工", "Washer"},
                 {"迎宾", "YingBing"},  {"Greeter", "YingBing"},
                 // The god of wealth as a member only slacks.
                 {"财神", "BaseStaff"}, {"God of Wealth", "BaseStaff"}, {"", "BaseStaff"}};
    for (const Case& c : cases) EXPECT_EQ(StaffMgr::KindOf(c.word), c.kind) << c.word;
}

class StaffTest : public lktest::StaffGameTest {
protected:
    std::vector<std::string> Hired() const override { return {"fwy_xm", "fwy_dz", "fwy_ll", "fwy_lw"}; }
};

TEST_F(StaffTest, MembersFollowTheirRecordsAndOnlyTheHiredShow) {
    ASSERT_EQ(staff->waiters.size(), 4u);
    ASSERT_EQ(staff->cashiers.size(), 2u);
    ASSERT_EQ(staff->cleaners.size(), 2u);
    ASSERT_TRUE(staff->washer);
    EXPECT_EQ(staff->waiters[0]->staffId, "fwy_xm");
    EXPECT_EQ(staff->waiters[1]->staffId, "fwy_dz");
    EXPECT_TRUE(Member("fwy_xm")->gameObject()->activeSelf());
    EXPECT_FALSE(Member("fwy_tt")->gameObject()->activeSelf());
    EXPECT_NE(dynamic_cast<Chef*>(Member("fwy_lz")), nullptr);
    EXPECT_NE(Member("fwy_xm")->Cloth(), nullptr);
    EXPECT_EQ(Member("fwy_xm")->Cloth()->name(), "cloth_fwy_xm_1");
    // A hire shows the member at once; an outfit change swaps the figure.
    Member("fwy_tt")->data->SetLevel(0);
    staff->OnStaffUnlock("fwy_tt");
    EXPECT_TRUE(Member("fwy_tt")->gameObject()->activeSelf());
    staff->OnStaffChangeCloth("fwy_xm", "cloth_fwy_xm_2");
    EXPECT_EQ(Member("fwy_xm")->Cloth()->name(), "cloth_fwy_xm_2");
}

TEST_F(StaffTest, AWaiterWorksAtATableForOneMinusWorkTimesServeTime) {
    struct Case {
        float work;
        double seconds;
    } cases[] = {{0.3f, 3.5}, {1.0f, 0}, {1.5f, 0}};
    auto* waiter = dynamic_cast<Waiter*>(Member("fwy_xm"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        waiter->data->data.work = c.work;
        // The next piece of table work the guests bring (an order, food or a dirty table).
        ASSERT_TRUE(StepUntil([&] { return waiter->state != State::Working; }, 10));
        if (c.seconds == 0) {
            // Done in the frame the waiter arrives: never seen working, yet orders are taken.
            int cooked = 0, seenWorking = 0;
            std::vector<Table::State> before;
            for (auto& t : orders->tables) before.push_back(t->state);
            for (int f = 0; f < 60 * 60; ++f) {
                game->Step();
                seenWorking += waiter->state == State::Working;
                for (size_t i = 0; i < before.size(); ++i) {
                    Table::State now = orders->tables[i]->state;
                    cooked += now == Table::State::Cooking && before[i] != now;
                    before[i] = now;
                }
            }
            EXPECT_EQ(seenWorking, 0);
            EXPECT_GE(cooked, 1);
            continue;
        }
        ASSERT_TRUE(StepUntil([&] { return waiter->state == State::Working; }, 120));
        int frames = 0;
        while (waiter->state == State::Working && frames < 60 * 10) {
            game->Step();
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0, c.seconds, 2.0 / 60);
    }
}

TEST_F(StaffTest, CleaningComesFirstThenFoodThenOrders) {
    auto* waiter = dynamic_cast<Waiter*>(Member("fwy_xm"));
    Table* a = orders->tables[0].get();
    Table* b = orders->tables[1].get();
    ASSERT_TRUE(a->IsUnlock() && b->IsUnlock());
    a->SetState(Table::State::MealFood);
    b->SetState(Table::State::Clean);
    waiter->OnWork();
    EXPECT_EQ(b->state, Table::State::Waiter);
    EXPECT_EQ(a->state, Table::State::MealFood);
    EXPECT_EQ(waiter->state, State::Walk);
}

TEST_F(StaffTest, TwoIdleWaitersAreDispatchedOnConsecutiveFrames) {
    Waiter* first = staff->waiters[0].get();
    Waiter* second = staff->waiters[1].get();
    ASSERT_TRUE(StepUntil([&] { return first->state == State::Idle && second->state == State::Idle; }, 60));
    // Two clean tables appear in one frame: only the first waiter in scene order goes this frame.
    orders->tables[0]->SetState(Table::State::Clean);
    orders->tables[1]->SetState(Table::State::Clean);
    game->Step();
    EXPECT_EQ(first->state, State::Walk);
    EXPECT_EQ(second->state, State::Idle);
    game->Step();
    EXPECT_EQ(second->state, State::Walk);
}

TEST_F(StaffTest, ADueSlackWaitsForTheCurrentTaskThenTheMemberWalksHomeToSlack) {
    auto* waiter = dynamic_cast<Waiter*>(Member("fwy_xm"));
    ASSERT_TRUE(StepUntil([&] { return waiter->state == State::Working; }, 120));
    waiter->moyuTimer = waiter->data->data.moyuTime + 1;
    game->Step(10);
    EXPECT_EQ(waiter->state, State::Working);
    ASSERT_TRUE(StepUntil([&] { return waiter->state != State::Working; }, 10));
    // Finished: instead of the next table, the walk home.
    EXPECT_EQ(waiter->state, State::Walk);
    ASSERT_TRUE(StepUntil([&] { return waiter->state == State::Moyu; }, 60));
    EXPECT_TRUE(waiter->popo->gameObject()->activeSelf());
    EXPECT_LT(waiter->moyuTimer, 1);
    // Unattended, the bout ends by itself after 30 seconds and the clock starts again.
    ASSERT_TRUE(StepUntil([&] { return waiter->state != State::Moyu; }, 31));
    EXPECT_FALSE(waiter->popo->gameObject()->activeSelf());
    EXPECT_LT(waiter->moyuTimer, 0.1);
}

TEST_F(StaffTest, TappingASlackingMemberPaysItsPrizeOnce) {
    BaseStaff* cleaner = Member("fwy_lw");
    cleaner->data->data.moyuAwards = {{Currency::Coin, 77, 1.0f}};
    ASSERT_TRUE(StepUntil([&] { return cleaner->state == State::Idle; }, 60));
    // Not slacking: a tap does nothing.
    std::int64_t coins = PlayerInfo::Inst().Coin();
    TapInRoom(cleaner->raycaster->gameObject(), Room::HouseIn);
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins);

    cleaner->moyuTimer = cleaner->data->data.moyuTime;
    ASSERT_TRUE(StepUntil([&] { return cleaner->state == State::Moyu; }, 2));
    game->Step(30);
    float boutSoFar = cleaner->moyuTimer;
    coins = PlayerInfo::Inst().Coin();
    engine::GameObject* hit = TapInRoom(cleaner->raycaster->gameObject(), Room::HouseIn);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(cleaner->gameObject()) || hit == cleaner->gameObject()) << hit->Path();
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + 77);
    EXPECT_EQ(cleaner->state, State::Idle);
    // The tap leaves the clock running from the start of the bout.
    EXPECT_GE(cleaner->moyuTimer, boutSoFar);
    TapInRoom(cleaner->raycaster->gameObject(), Room::HouseIn);
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + 77);
}

TEST_F(StaffTest, TheWasherScrubsTenSecondsAfterEachCleanedTable) {
    Member("fwy_xw")->data->SetLevel(0);
    staff->OnStaffUnlock("fwy_xw");
    Washer* washer = staff->washer.get();
    game->Step();
    staff->OnWash();
    game->Step(2);
    EXPECT_EQ(washer->state, State::Work);
    EXPECT_TRUE(washer->workOnObj->activeSelf());
    game->Step(60 * 5);
    staff->OnWash();  // restarts the ten seconds
    game->Step(60 * 9);
    EXPECT_EQ(washer->state, State::Work);
    game->Step(60 * 2);
    EXPECT_EQ(washer->state, State::Idle);
    EXPECT_FALSE(washer->workOnObj->activeSelf());
}

}  // namespace
