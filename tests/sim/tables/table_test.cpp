// Tables: the settlement formula, cooking time of an order, the member draw, and one table's whole cycle on
// the headless game driven the way staff and the player drive it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/core/DataManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/dishes/Dish.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/DGuest.h"
#include "game/sim/guests/GuestGroup.h"
#include "game/sim/tables/PanelBill.h"
#include "game/ui/UIManager.h"
#include "tests/sim/RoomsGame.h"

using namespace game;

namespace {

// Each row works out as (sold - cost) x (1 + account - 0.05 per piece of rubbish), truncated. The
// first gives 300 x 1.2 = 360, and the loss gives -2 x 1.5 = -3. The last gives 4000000000, which
// does not fit in 32 bits, so the sum has to be carried in 64.
TEST(TableIncome, LevelBonusRubbishAndTruncation) {
    struct Case {
        std::int64_t sold, cost;
        float account;
        int rubbish;
        std::int64_t income;
    } cases[] = {
        {500, 200, 0.2f, 0, 360},
        {500, 200, 0.2f, 4, 300},  // four pieces lying take the level's 0.2 away: x 1.0
        {7, 0, 0.15f, 0, 8},       // 8.05 truncated
        {10, 12, 0.5f, 0, -3},     // a loss truncates towards zero
        {1000000000, 0, 3.0f, 0, 4000000000},
    };
    for (const Case& c : cases) EXPECT_EQ(Table::Income(c.sold, c.cost, c.account, c.rubbish), c.income) << c.sold;
}

TEST(GuestOrderTest, CookTimeCountsEachDishOnceAndTotalsUsePortions) {
    auto saved = SimHooks::Get().dish;
    SimHooks::Get().dish = [](const std::string& id) -> std::optional<DishView> {
        if (id == "a") return DishView{"A", 30, 10, 4};
        if (id == "b") return DishView{"B", 50, 20, 6};
        return std::nullopt;
    };
    // Three portions of one dish cook as long as one portion: 4 s, not 12.
    EXPECT_FLOAT_EQ(GuestOrder({{"a", 3}}).CookTime(), 4);
    EXPECT_FLOAT_EQ(GuestOrder({{"a", 1}, {"b", 2}}).CookTime(), 10);
    // Portions do count for money: sold is 30 + 2 x 50 = 130 and cost is 10 + 2 x 20 = 50.
    auto [sold, cost] = GuestOrder({{"a", 1}, {"b", 2}}).Totals();
    EXPECT_EQ(sold, 130);
    EXPECT_EQ(cost, 50);
    SimHooks::Get().dish = saved;
}

// With two kinds and a limit of two each, a draw of four has just one possible make-up, so the
// counts can be checked exactly although the draw is random. The fifty rounds give a breach of the
// limit many chances to show.
TEST(DGuestTest, AGroupHoldsEachKindAtMostTwice) {
    DGuest model;
    model.data = {{1, "a", {1, 2}, "x"}, {2, "b", {1, 1}, "y"}};
    for (int round = 0; round < 50; ++round) {
        auto drawn = model.GetRandomGuset(4);
        ASSERT_EQ(drawn.size(), 4u);
        std::map<int, int> count;
        for (auto& g : drawn) ++count[g.id];
        EXPECT_EQ(count[1], 2);
        EXPECT_EQ(count[2], 2);
    }
}

class TableCycleTest : public lktest::RoomsGameTest {};

TEST_F(TableCycleTest, OneTableFromOrderToEmptyAsStaffAndThePlayerDriveIt) {
    Table* t = orders->tables[0].get();
    for (int i = 0; i < 60 * 40 && t->state != Table::State::Order; ++i) game->Step();
    ASSERT_EQ(t->state, Table::State::Order);
    EXPECT_TRUE(t->stateObjs[0]->activeSelf());
    GuestGroup* group = t->guest.get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->state, Guest::State::Sit);
    EXPECT_EQ(t->PeopleNum(), group->peopleNum);

    // A waiter claims it and takes the order.
    t->SetState(Table::State::Waiter);
    for (auto& o : t->stateObjs) EXPECT_FALSE(o->activeSelf());
    t->Order();
    ASSERT_TRUE(t->order);
    ASSERT_FALSE(t->order->orders.empty());
    EXPECT_EQ(t->state, Table::State::Cooking);
    float cook = t->order->CookTime();
    EXPECT_FLOAT_EQ(t->timer, cook);
    float waited = 0;
    while (t->state == Table::State::Cooking && waited < cook + 1) {
        game->Step();
        waited += lk_test::HeadlessGame::kFrame;
    }
    EXPECT_EQ(t->state, Table::State::MealFood);
    EXPECT_NEAR(waited, cook, 0.05);
    EXPECT_TRUE(t->stateObjs[1]->activeSelf());

    // The food arrives: everyone eats for 5 s (the starting table shortens nothing).
    t->SetState(Table::State::Waiter);
    t->MealFood();
    EXPECT_EQ(t->state, Table::State::Eating);
    EXPECT_TRUE(t->foodIcon->gameObject()->activeSelf());
    // The table shows the picture of one of the dishes it ordered.
    ASSERT_TRUE(t->foodIcon->sprite());
    std::set<std::string> pictures;
    for (const auto& [id, portions] : t->order->orders) pictures.insert("dish_" + id);
    EXPECT_TRUE(pictures.count(t->foodIcon->sprite()->name)) << t->foodIcon->sprite()->name;
    for (auto& g : group->guests) EXPECT_EQ(g->curIndex.substr(0, 3), "eat");
    game->StepSeconds(5.05);
    EXPECT_EQ(t->state, Table::State::Account);
    EXPECT_TRUE(t->eatObj->activeSelf());
    EXPECT_FALSE(t->foodIcon->gameObject()->activeSelf());
    for (auto& g : group->guests) EXPECT_EQ(g->curIndex.substr(0, 4), "idle");

    // The player taps the bill: paid once, the bill shows the same, sales counted once.
    auto [sold, cost] = t->order->Totals();
    std::map<std::string, int> salesBefore;
    auto* dishes = DataManager::GetModle<Dish>();
    for (auto& [id, n] : t->order->orders) salesBefore[id] = dishes->Get(id)->Sale();
    const std::int64_t coins = PlayerInfo::Inst().Coin();
    float account = SimHooks::Get().levelAccount();
    t->Btn_Account();
    EXPECT_EQ(t->state, Table::State::Clean);
    EXPECT_EQ(PlayerInfo::Inst().Coin() - coins, Table::Income(sold, cost, account, 0));
    auto* bill = UIManager::GetUI<PanelBill>();
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->earn, Table::Income(sold, cost, account, 0));
    EXPECT_EQ(bill->rows, t->order->orders);
    for (auto& [id, n] : t->order->orders) EXPECT_EQ(dishes->Get(id)->Sale(), salesBefore[id] + n) << id;
    EXPECT_EQ(group->state, Guest::State::GoOut);
    EXPECT_TRUE(t->stateObjs[3]->activeSelf());

    // The group walks out through the door and off the street.
    engine::Ref<GuestGroup> leaving(group);
    for (int i = 0; i < 60 * 40 && leaving; ++i) game->Step();
    EXPECT_FALSE(leaving);

    // Cleaning frees the table and calls a queued group in, if one waits.
    GuestGroup* waiting = nullptr;
    for (int i = 0; i < 60 * 30 && !waiting; ++i) {
        game->Step();
        for (GuestGroup* g : orders->Groups())
            if (g->state == Guest::State::Wait) waiting = g;
    }
    ASSERT_NE(waiting, nullptr);
    t->Btn_Clean();
    EXPECT_FALSE(t->eatObj->activeSelf());
    EXPECT_EQ(t->state, Table::State::WaitGuest);
    EXPECT_EQ(waiting->targetTable.get(), t);
    EXPECT_NE(waiting->state, Guest::State::Wait);
    EXPECT_EQ(orders->waitTables[0]->state, TableWait::State::Empty);
    for (int i = 0; i < 60 * 30 && t->state != Table::State::Order; ++i) game->Step();
    EXPECT_EQ(t->state, Table::State::Order);
}

}  // namespace
