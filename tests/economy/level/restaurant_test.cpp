// The restaurant level: stored level, the next level's conditions and the name rule.
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/staff/Staff.h"
#include "game/economy/level/Restaurant.h"
#include "tests/economy/EconomyFixture.h"

using game::DataManager;
using game::Restaurant;

namespace {

// The level tests change the restaurant model that DataManager holds, either through SetLevel, by
// editing a table row in memory or by writing the stored level, and then read the answers derived
// from it. Reload() makes the model come back from the store, so a check after it proves what was
// saved. The name rule is a static check and needs neither fixture nor store.
class RestaurantTest : public lktest::EconomyTest {
protected:
    Restaurant* restaurant() { return DataManager::GetModle<Restaurant>(); }
};

TEST_F(RestaurantTest, NewGameIsLevelZeroWithTheNextRowsTargets) {
    ASSERT_GE(restaurant()->data.size(), 2u);
    EXPECT_EQ(restaurant()->Level(), 0);
    EXPECT_EQ(&restaurant()->ConditionRow(), &restaurant()->data[1]);
    restaurant()->SetLevel(static_cast<int>(restaurant()->data.size()) - 1);
    EXPECT_TRUE(restaurant()->IsMaxLevel());
    EXPECT_FALSE(restaurant()->IsCouldUpgrade());
    // The last row has no successor, so the condition row falls back to the current one instead of
    // indexing past the table.
    EXPECT_EQ(&restaurant()->ConditionRow(), &restaurant()->curLevel());
    Reload();
    EXPECT_TRUE(restaurant()->IsMaxLevel());
}

TEST_F(RestaurantTest, UpgradeNeedsEveryScoreAtItsTarget) {
    // Only the food target stands in the way; the food score moves with the dishes.
    const int food = Restaurant::CurrentScore(Restaurant::ConditionType::Food);
    ASSERT_EQ(food, DataManager::GetModle<game::Dish>()->totalScore);
    EXPECT_EQ(Restaurant::CurrentScore(Restaurant::ConditionType::Serve), DataManager::GetModle<game::Staff>()->totalScore);
    EXPECT_EQ(Restaurant::CurrentScore(Restaurant::ConditionType::Facility),
              DataManager::GetModle<game::DecorationPart>()->totalScore);
    // A reference into the live table: the edits below change what IsCouldUpgrade() compares
    // against. Facility and serve targets are set equal to their scores, so those two conditions
    // are just met.
    auto& next = restaurant()->data[1];
    next.facilityScore = Restaurant::CurrentScore(Restaurant::ConditionType::Facility);
    next.serveScore = Restaurant::CurrentScore(Restaurant::ConditionType::Serve);
    // A score equal to its target is enough; the upgrade is refused only from food + 1 upwards.
    struct Case {
        int foodTarget;
        bool could;
    } cases[] = {{food - 1, true}, {food, true}, {food + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foodTarget);
        next.foodScore = c.foodTarget;
        EXPECT_EQ(restaurant()->IsCouldUpgrade(), c.could);
    }
    // Food is met again, so the refusal can come only from serve, whose target is now one above
    // its score.
    next.foodScore = food;
    next.serveScore += 1;
    EXPECT_FALSE(restaurant()->IsCouldUpgrade());
}

TEST_F(RestaurantTest, AStoredLevelOutsideTheTableIsClampedNotTrusted) {
    // Written straight to the store, past SetLevel, so only loading can correct it: 999 becomes
    // the last row and -3 becomes 0.
    game::SPrefStore::SetInt(Restaurant::LevelIndex, 999);
    Reload();
    EXPECT_EQ(restaurant()->Level(), static_cast<int>(restaurant()->data.size()) - 1);
    game::SPrefStore::SetInt(Restaurant::LevelIndex, -3);
    Reload();
    EXPECT_EQ(restaurant()->Level(), 0);
}

TEST(RestaurantName, FollowsTheNameRule) {
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {
        {"", true},
        {"Lantern2", true},
        {"老王饭馆", true},
        {"Lao_Wang", true},  // the underscore lies between 'Z' and 'a'
        {"[^]`", true},      // so do these
        {"Lao Wang", false},  // a blank
        {"饭馆!", false},
        {"Café", false},
        {"、", false},  // CJK punctuation is outside the ideographs
        {"\xff\xfe", false},  // not UTF-8
    };
    // One character outside the rule rejects the whole name, as the mark after two good ideographs
    // shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Restaurant::IsNameAllowed(c.name), c.ok);
    }
}

}  // namespace
