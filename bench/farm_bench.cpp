// The backyard farm: a frame of the whole game with every plot growing (their once-a-second checks spread
// over the frames), the seller's draw of six offers, and reading seven stored plots at start.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ReturningGame.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/sim/farm/BackyardFarm.h"
#include "game/sim/farm/Crop.h"
#include "game/sim/farm/Land.h"

namespace {

// A level-14 player with the backyard lesson done and all seven plots growing.
struct Farm : lkbench::ReturningGame {
    Farm()
        : ReturningGame([] {
              game::SPrefStore::SetInt(game::PrefKeys::Restaurant, 14);
              game::SPrefStore::SetBool(game::PrefKeys::Guide_Pass("Backyard"), true);
              for (int i = 0; i < 7; ++i)
                  game::SPrefStore::SetString(
                      game::PrefKeys::Land(i),
                      "{\"seedType\": " + std::to_string(i) + ", \"ripeTimeStr\": \"2025/3/5 18:00:00\"}");
          }) {}
};

void BM_FrameWithSevenGrowingPlots(benchmark::State& state) {
    Farm farm;
    for (auto _ : state) farm.session->Step();
    game::BackyardFarm* yard = game::BackyardFarm::Inst();
    // Counts the yard's plots without checking their state, or gives 0 if there is no yard.
    state.counters["growing"] = yard ? static_cast<double>(yard->lands.size()) : 0;
}
BENCHMARK(BM_FrameWithSevenGrowingPlots)->Unit(benchmark::kMicrosecond);

void BM_SellersDrawOfSix(benchmark::State& state) {
    Farm farm;
    game::Crop* crops = game::DataManager::GetModle<game::Crop>();
    for (auto _ : state) benchmark::DoNotOptimize(crops->GetCrop(6));
}
BENCHMARK(BM_SellersDrawOfSix);

// One iteration runs OnInit on every plot, so the reported time is for the whole set, not for one
// plot.
void BM_ReadSevenStoredPlots(benchmark::State& state) {
    Farm farm;
    game::BackyardFarm* yard = game::BackyardFarm::Inst();
    for (auto _ : state)
        for (size_t i = 0; i < yard->lands.size(); ++i) yard->lands[i]->OnInit(static_cast<int>(i), yard);
}
BENCHMARK(BM_ReadSevenStoredPlots)->Unit(benchmark::kMicrosecond);

}  // namespace
