// The backyard farm: a frame of the whole game with every plot growing (their once-a-second checks spread
// over the frames), the seller's draw of six offers, and reading seven stored plots at start.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameSession.h"
#include "engine/platform/Prefs.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/sim/farm/BackyardFarm.h"
#include "game/sim/farm/Crop.h"
#include "game/sim/farm/Land.h"

namespace {

// A booted game session on in-memory preferences, shared by the benchmarks below. The constructor
// makes the store current and fills it before Boot(), so the session starts with the plots already
// planted.
struct Farm {
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::OpenInMemory();
    std::unique_ptr<engine::GameSession> session;

    Farm() {
        engine::Prefs::SetCurrent(prefs.get());
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride() = engine::Json{{"isAgreement", false}, {"isCertification", false}};
        game::SPrefStore::SetInt(game::PrefKeys::isFirstLog, 0);
        game::SPrefStore::SetInt(game::PrefKeys::GuideIsComplte, 1);
        game::SPrefStore::SetInt(game::PrefKeys::Restaurant, 14);
        game::SPrefStore::SetBool(game::PrefKeys::Guide_Pass("Backyard"), true);
        // Plot i gets seed type i and ripens at 18:00, eight hours after the session clock's start
        // at 10:00 the same day, so the plots are still growing while frames are timed.
        for (int i = 0; i < 7; ++i)
            game::SPrefStore::SetString(game::PrefKeys::Land(i),
                                        "{\"seedType\": " + std::to_string(i) + ", \"ripeTimeStr\": \"2025/3/5 18:00:00\"}");
        engine::GameSession::Config c;
        c.resRoot = LK_RES_DIR;
        // A fixed seed and clock give every run the same starting conditions.
        c.seed = 3;
        c.clock = engine::DateTime::FromCalendar(2025, 3, 5, 10);
        session = std::make_unique<engine::GameSession>(c);
        session->Boot();
        // Steps until isUpdate is set, but at most 600 times, so a start that never gets there
        // cannot hang the benchmark.
        for (int i = 0; i < 600 && !game::ScriptMain::isUpdate; ++i) session->Step();
    }
    // The session goes first, while its preferences are still current; the prefs member itself is
    // freed only after this body.
    ~Farm() {
        session.reset();
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride().reset();
        engine::Prefs::SetCurrent(nullptr);
    }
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
