// Start-up cost of the staff, outfit, decoration and slot models (record sets plus their stored state), and
// the bonus sum the order manager asks for at every guest group and cooking order.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/core/DataManager.h"
#include "game/data/LanguageManager.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/staff/Cloth.h"
#include "game/economy/staff/Staff.h"

namespace {

using namespace game;

struct Store {
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::OpenInMemory();
    Store() {
        engine::Prefs::SetCurrent(prefs.get());
        engine::Resources::SetRoot(LK_RES_DIR);
    }
    ~Store() { engine::Prefs::SetCurrent(nullptr); }
};

void LoadFour() {
    DataManager::Clear();
    DataManager::AddModle<Decoration>();
    DataManager::AddModle<DecorationPart>();
    DataManager::AddModle<Staff>();
    DataManager::AddModle<Cloth>();
    DataManager::LoadData();
    DataManager::GetModle<Staff>()->CountScore();
}

void BM_LoadStaffAndDecorationModels(benchmark::State& state) {
    Store store;
    LanguageManager::Reset();
    LanguageManager::SetIsChinese(state.range(0) == 0);
    for (auto _ : state) LoadFour();
    DataManager::Clear();
    LanguageManager::Reset();
}
// 0: Chinese; 1: English, which also reads the Chinese slot names for the stored keys.
BENCHMARK(BM_LoadStaffAndDecorationModels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BonusTotalOfOneKind(benchmark::State& state) {
    Store store;
    LanguageManager::Reset();
    LoadFour();
    // Every piece owned and the last of each chain in use: the longest walk the sum can take.
    for (DecorationHindle& d : DataManager::GetModle<Decoration>()->data) d.SetIsOwn(true);
    for (auto& [room, slots] : DataManager::GetModle<DecorationPart>()->data)
        for (DecorationPartHindle& p : slots) p.SetDecoration(p.Chain().back());
    for (StaffHindle& s : DataManager::GetModle<Staff>()->data) s.SetLevel(5);
    const Staff& staff = *DataManager::GetModle<Staff>();
    const DecorationPart& parts = *DataManager::GetModle<DecorationPart>();
    for (auto _ : state)
        benchmark::DoNotOptimize(staff.CountFunc(DecorationFunc::UpGuestSpeed) +
                                 parts.CountFunc(DecorationFunc::UpGuestSpeed));
    DataManager::Clear();
}
BENCHMARK(BM_BonusTotalOfOneKind)->Unit(benchmark::kNanosecond);

}  // namespace
