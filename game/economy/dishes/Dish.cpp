// The dish model.
#include "game/economy/dishes/Dish.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/LocalDataBase.h"
#include "game/economy/EconomyHooks.h"

namespace game {

// Holds the dish catalogue and answers from it what is owned, what guests order and what the shop
// offers. Init builds dishes_ from the table and has to run before the queries, which leave the
// catalogue unchanged. The model owns the dishes: pointers handed out stay valid until Init runs
// again. totalScore is a stored sum, so CountScore must be called after ownership or scores
// change.
const std::array<const char*, 10> Dish::exitMenu = {"my_yscx", "x_zjd",   "zs_mf", "zs_mt",  "js_kl",
                                                    "js_tgy",  "jz_xhcy", "my_se", "c_myss", "jz_njky"};

void Dish::Init() {
    LocalDish local;
    local.LoadByName("Dish");
    dishes_.clear();
    for (DishData& row : local.data) {
        // Get searches the rows taken so far, which is how the first of two equal ids wins.
        if (Get(row.id)) {
            engine::Log::Warningf("dish id {} appears twice in the dish table; the first row is kept", row.id);
            continue;
        }
        // Worked out before the row is moved into its hindle, as the id is needed for the
        // comparison.
        const bool starting = std::find_if(exitMenu.begin(), exitMenu.end(),
                                           [&](const char* id) { return row.id == id; }) != exitMenu.end();
        dishes_.push_back(std::make_unique<DishHindle>(std::move(row), starting));
    }
    CountScore();
}

void Dish::CountScore() {
    int sum = 0;
    for (const auto& d : dishes_)
        if (d->IsUnlock()) sum += d->Score();
    totalScore = sum;
}

int Dish::OwnDishNum() const {
    return static_cast<int>(std::count_if(dishes_.begin(), dishes_.end(), [](const auto& d) { return d->IsUnlock(); }));
}

DishHindle* Dish::Get(const std::string& id) const {
    for (const auto& d : dishes_)
        if (d->data.id == id) return d.get();
    return nullptr;
}

// Draws without repeats first, then adds portions to dishes already drawn. With three owned
// dishes, one of them a drink, and no staple, an order of 5 takes each dish once and adds the
// other two portions to the drink, which ends at 3. A dishNum of 0 or less gives an empty order.
std::vector<std::pair<DishHindle*, int>> Dish::GetDish(int dishNum) const {
    std::vector<std::pair<DishHindle*, int>> result;
    std::vector<DishHindle*> pool;
    for (const auto& d : dishes_)
        if (d->IsUnlock()) pool.push_back(d.get());
    engine::Random& rng = engine::Random::Global();
    const int distinct = std::min(dishNum, static_cast<int>(pool.size()));
    for (int i = 0; i < distinct; ++i) {
        const int pick = rng.Range(0, static_cast<int>(pool.size()));
        result.emplace_back(pool[static_cast<size_t>(pick)], 1);
        // Removing the pick is what keeps a dish from being drawn twice.
        pool.erase(pool.begin() + pick);
    }
    // Going on means that all owned dishes were drawn, so pool is empty here and can be refilled
    // with the repeatable ones.
    if (static_cast<int>(result.size()) >= dishNum) return result;
    // More portions than owned dishes: only drinks and staple food are ordered twice.
    for (const auto& d : dishes_)
        if (d->IsUnlock() && (d->data.dishSystem == DishSystem::JiuShui || d->data.dishSystem == DishSystem::ZhuShi))
            pool.push_back(d.get());
    if (pool.empty()) {
        // Nothing to repeat: the order stays at the dishes it has rather than inventing one.
        engine::Log::Warningf("an order of {} portions found no owned drink or staple to repeat", dishNum);
        return result;
    }
    for (int missing = dishNum - static_cast<int>(result.size()); missing > 0; --missing) {
        // Nothing is removed this time, so one dish may take several of the extra portions.
        DishHindle* d = pool[static_cast<size_t>(rng.Range(0, static_cast<int>(pool.size())))];
        auto it = std::find_if(result.begin(), result.end(), [&](const auto& p) { return p.first == d; });
        ++it->second;  // every owned dish is already in the result
    }
    return result;
}

// One pass splits the matches into two lists, and each keeps the catalogue order when they are
// joined.
std::vector<DishHindle*> Dish::GetDishByDishSystem(DishSystem system) const {
    std::vector<DishHindle*> owned, locked;
    for (const auto& d : dishes_) {
        if (system != DishSystem::All && d->data.dishSystem != system) continue;
        (d->IsUnlock() ? owned : locked).push_back(d.get());
    }
    owned.insert(owned.end(), locked.begin(), locked.end());
    return owned;
}

// Ownership plays no part in the draw. During the tutorial a num of 4 gives the fixed dish plus
// three draws; a catalogue with too few ids gives a shorter list.
std::vector<std::string> Dish::GetRandomDish(int num) const {
    std::vector<std::string> pool;
    for (const auto& d : dishes_) pool.push_back(d->data.id);
    std::vector<std::string> result;
    if (!EconomyHooks::IsGuideComplete() && num > 0) {
        result.push_back(GuideShopDish);
        // Taken out of the pool so that the fixed dish cannot be drawn a second time.
        std::erase(pool, std::string(GuideShopDish));
        --num;
    }
    engine::Random& rng = engine::Random::Global();
    for (int i = 0; i < num && !pool.empty(); ++i) {
        const int pick = rng.Range(0, static_cast<int>(pool.size()));
        // The string is moved out and its emptied place erased at once, so no later draw can meet
        // it.
        result.push_back(std::move(pool[static_cast<size_t>(pick)]));
        pool.erase(pool.begin() + pick);
    }
    return result;
}

}  // namespace game
