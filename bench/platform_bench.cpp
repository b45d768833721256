// Platform services: the identity checks, an idle web client's frame cost, signing, and one events-file line.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <filesystem>

#include "engine/platform/Http.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Prefs.h"
#include "game/platform/analytics/SDK_GA_EventLog.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/platform/verify/VerifuIDNumber.h"

namespace {

void BM_Platform_IdNumberCheck(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::VerifuIDNumber::isValidIdNo("11010119900307002X"));
        benchmark::DoNotOptimize(game::VerifuIDNumber::IsCN("欧阳娜娜"));
    }
}
BENCHMARK(BM_Platform_IdNumberCheck);

// What every frame pays for the web client when nothing is in flight.
void BM_Platform_HttpIdlePoll(benchmark::State& state) {
    engine::Http& http = engine::Http::Get();
    for (auto _ : state) http.Poll();
}
BENCHMARK(BM_Platform_HttpIdlePoll);

void BM_Platform_SignQuery(benchmark::State& state) {
    const std::string text = "fedcba9876543210fedcba9876543210openid=device-unique-id&param1=5&param2=a&type=8001";
    for (auto _ : state) benchmark::DoNotOptimize(engine::Md5::Hex(text));
}
BENCHMARK(BM_Platform_SignQuery);

// One event with two parameters appended to events.jsonl in a real profile folder.
void BM_Platform_EventLine(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "lk-bench-events";
    std::filesystem::remove_all(dir);
    auto opened = engine::Prefs::Open(dir.string());
    engine::Prefs::SetCurrent(opened.prefs.get());
    game::SDK_GA_EventLog log;
    const std::map<std::string, std::string> params{{"员工id", "03"}, {"店铺等级", "07"}};
    for (auto _ : state) log.OnCustomEvent(game::Custom_Event::Staff_Upgrade, params);
    engine::Prefs::SetCurrent(nullptr);
    opened.prefs.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Platform_EventLine);

// The first write refused because another program holds the store's lock: what the frame that made it
// waits before the write is held for later.
void BM_Platform_FirstRefusedWrite(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "lk-bench-refused";
    std::filesystem::remove_all(dir);
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = engine::Prefs::Open(dir.string());
        sqlite3* foreign = nullptr;
        sqlite3_open((dir / engine::Prefs::kFileName).c_str(), &foreign);
        sqlite3_exec(foreign, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        benchmark::DoNotOptimize(opened.prefs->SetInt("coins", 42100));
        state.PauseTiming();
        sqlite3_exec(foreign, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(foreign);
        opened.prefs.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Platform_FirstRefusedWrite)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
