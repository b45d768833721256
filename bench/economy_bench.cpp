// Economy costs: loading every model at start-up, a guest group's order draw and the menu's list of all dishes.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/core/DataManager.h"
#include "game/economy/dishes/Dish.h"

namespace {

struct Models {
    Models() : prefs(engine::Prefs::OpenInMemory()) {
        engine::Log::SetConsoleEnabled(false);
        engine::Prefs::SetCurrent(prefs.get());
        engine::Resources::SetRoot(LK_RES_DIR);
    }
    ~Models() {
        game::DataManager::Clear();
        engine::Prefs::SetCurrent(nullptr);
    }
    void Load() {
        game::DataManager::Clear();
        game::DataManager::Init();
    }
    std::unique_ptr<engine::Prefs> prefs;
};

// Every registered model reads its record set and its stored progress (once per start).
void BM_LoadAllModels(benchmark::State& state) {
    Models m;
    for (auto _ : state) m.Load();
}
BENCHMARK(BM_LoadAllModels)->Unit(benchmark::kMillisecond);

// One guest group's order of six portions from the starting menu.
void BM_OrderDraw(benchmark::State& state) {
    Models m;
    m.Load();
    game::Dish* dish = game::DataManager::GetModle<game::Dish>();
    for (auto _ : state) benchmark::DoNotOptimize(dish->GetDish(6));
}
BENCHMARK(BM_OrderDraw);

// The menu's All filter: owned dishes first, then the rest.
void BM_MenuAllDishes(benchmark::State& state) {
    Models m;
    m.Load();
    game::Dish* dish = game::DataManager::GetModle<game::Dish>();
    for (auto _ : state) benchmark::DoNotOptimize(dish->GetDishByDishSystem(game::DishSystem::All));
}
BENCHMARK(BM_MenuAllDishes);

}  // namespace
