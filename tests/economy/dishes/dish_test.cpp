// The dish model: the starting menu, the food score, guests' orders, the menu's order and the shop's draw.
#include <algorithm>
#include <set>

#include "game/economy/dishes/Dish.h"
#include "tests/economy/EconomyFixture.h"

using game::DataManager;
using game::Dish;
using game::DishHindle;
using game::DishSystem;

namespace {

class DishTest : public lktest::EconomyTest {
protected:
    // Looked up on every call instead of being kept, because Reload replaces the models and an old
    // pointer would outlive its object.
    Dish* dish() { return DataManager::GetModle<Dish>(); }
    // Leaves exactly `ids` on the menu (stored, as a purchase would).
    void OwnOnly(const std::set<std::string>& ids) {
        // Level -1 means not owned and 0 is the first owned level, so a single number holds both
        // ownership and progress.
        for (const auto& d : dish()->All()) d->SetLevel(ids.count(d->data.id) ? 0 : -1);
        // The total is a stored sum and would still describe the previous menu without this
        // recount.
        dish()->CountScore();
    }
};

TEST_F(DishTest, FirstStartOwnsExactlyTheStartingMenuAtLevelZero) {
    std::set<std::string> owned;
    int score = 0;
    for (const auto& d : dish()->All()) {
        if (!d->IsUnlock()) continue;
        owned.insert(d->data.id);
        EXPECT_EQ(d->Level(), 0) << d->data.id;
        // Each starting dish is at level 0, so its share of the total is the first entry of its
        // score table.
        score += d->data.scores[0];
    }
    EXPECT_EQ(owned, std::set<std::string>(Dish::exitMenu.begin(), Dish::exitMenu.end()));
    EXPECT_EQ(dish()->totalScore, score);
    EXPECT_EQ(dish()->OwnDishNum(), 10);
}

TEST_F(DishTest, LevelsAndSalesSurviveARestartAndMoveTheScore) {
    DishHindle* d = dish()->Get("c_myss");
    ASSERT_NE(d, nullptr);
    const int before = dish()->totalScore;
    d->SetLevel(3);
    d->SetSale(41);
    dish()->CountScore();
    // The dish was already counted at level 0, so the total moves by scores[3] - scores[0] and not
    // by the full scores[3].
    EXPECT_EQ(dish()->totalScore, before - d->data.scores[0] + d->data.scores[3]);
    EXPECT_FALSE(d->IsMax());
    d->SetLevel(4);
    EXPECT_TRUE(d->IsMax());
    // The pointer d belongs to the models dropped here, so the checks below look the dish up
    // again.
    Reload();
    EXPECT_EQ(dish()->Get("c_myss")->Level(), 4);
    EXPECT_EQ(dish()->Get("c_myss")->Sale(), 41);
    // A dish off the menu scores nothing and a bought one is stored under its own key.
    EXPECT_EQ(dish()->Get("my_dzxlp")->Score(), 0);
    // The default -9 is not a level in use, so a missing key cannot be mistaken for the "not
    // owned" value of -1.
    EXPECT_EQ(game::SPrefStore::GetInt("Dish_Levelc_myss", -9), 4);
}

TEST_F(DishTest, AnOrderNeverRepeatsADishWhileAnotherIsLeft) {
    for (int seed = 1; seed <= 30; ++seed) {
        engine::Random::SeedGlobal(seed);
        // An order is a list of dish and portion count pairs. Ten dishes are owned and six are
        // asked for, so six different dishes with one portion each must come out whatever the
        // seed.
        auto order = dish()->GetDish(6);
        ASSERT_EQ(order.size(), 6u);
        std::set<DishHindle*> seen;
        for (auto& [d, count] : order) {
            EXPECT_TRUE(d->IsUnlock());
            EXPECT_EQ(count, 1);
            seen.insert(d);
        }
        EXPECT_EQ(seen.size(), 6u);
    }
}

TEST_F(DishTest, AnOrderBiggerThanTheMenuRepeatsOnlyDrinksAndStaples) {
    // Three dishes have to cover seven portions: each is taken once, and the remaining four
    // portions may go just to dishes of the two repeatable systems.
    OwnOnly({"c_myss", "js_kl", "zs_mf"});
    for (int seed = 1; seed <= 30; ++seed) {
        engine::Random::SeedGlobal(seed);
        auto order = dish()->GetDish(7);
        int portions = 0;
        for (auto& [d, count] : order) {
            portions += count;
            if (count > 1) {
                EXPECT_TRUE(d->data.dishSystem == DishSystem::JiuShui || d->data.dishSystem == DishSystem::ZhuShi)
                    << d->data.id;
            }
        }
        EXPECT_EQ(order.size(), 3u);  // every owned dish once
        EXPECT_EQ(portions, 7);
    }
    // With nothing to repeat the order keeps what it has rather than inventing a dish.
    OwnOnly({"c_myss"});
    // Callers must accept fewer portions than they asked for: three are requested here and one
    // comes back.
    auto order = dish()->GetDish(3);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].second, 1);
}

TEST_F(DishTest, MenuListsOwnedBeforeNotOwnedInWorkbookOrder) {
    for (DishSystem system : {DishSystem::All, DishSystem::ChuanCai, DishSystem::JiuShui}) {
        SCOPED_TRACE(static_cast<int>(system));
        auto list = dish()->GetDishByDishSystem(system);
        ASSERT_FALSE(list.empty());
        auto firstLocked = std::find_if(list.begin(), list.end(), [](DishHindle* d) { return !d->IsUnlock(); });
        // If everything after the first dish that is not owned is also not owned, the list is
        // split cleanly in two. With all dishes owned, firstLocked is the end and the check holds
        // on an empty range.
        EXPECT_TRUE(std::all_of(firstLocked, list.end(), [](DishHindle* d) { return !d->IsUnlock(); }));
        for (DishHindle* d : list) {
            if (system != DishSystem::All) {
                EXPECT_EQ(d->data.dishSystem, system);
            }
        }
        // Workbook order inside each group.
        auto byOrder = [](DishHindle* a, DishHindle* b) { return a->data.order < b->data.order; };
        // The two groups are checked apart because the order number may drop again where the
        // second one begins.
        EXPECT_TRUE(std::is_sorted(list.begin(), firstLocked, byOrder));
        EXPECT_TRUE(std::is_sorted(firstLocked, list.end(), byOrder));
    }
    EXPECT_EQ(dish()->GetDishByDishSystem(DishSystem::All).size(), dish()->All().size());
}

TEST_F(DishTest, ShopDrawPutsTheTutorialDishFirstUntilTheTutorialIsDone) {
    dish()->Get(Dish::GuideShopDish)->SetLevel(0);  // owned or not, it comes first
    for (bool done : {false, true}) {
        SetGuideComplete(done);
        for (int seed = 1; seed <= 20; ++seed) {
            engine::Random::SeedGlobal(seed);
            auto ids = dish()->GetRandomDish(6);
            ASSERT_EQ(ids.size(), 6u);
            // A set drops duplicates, so a size of six proves that the draw repeated no dish.
            EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 6u);
            if (!done) {
                // Checked just while the tutorial is open. Afterwards the dish may still be drawn,
                // in any place, so nothing is asserted about it.
                EXPECT_EQ(ids[0], Dish::GuideShopDish);
            }
            for (auto& id : ids) EXPECT_NE(dish()->Get(id), nullptr) << id;
        }
    }
}

}  // namespace
