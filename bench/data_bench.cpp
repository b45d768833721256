// Data costs: baking the workbooks, opening the store and reading 2,000 keys, and the latency of single writes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/data/ExcelRead.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path();

struct TempDir {
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "lk-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string path;
};

// Every table of both data workbooks and the language workbook, the way the bake reads them.
void BM_BakeAllWorkbooks(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    fs::path excel = kSource / "content" / "excel";
    if (!fs::exists(excel / "DataCH.xlsx")) {
        state.SkipWithError("no workbooks in content/excel");
        return;
    }
    size_t records = 0;
    for (auto _ : state) {
        records = 0;
        for (const char* book : {"DataCH", "DataEN"}) {
            std::string path = (excel / (std::string(book) + ".xlsx")).string();
            for (std::string_view name : game::ExcelRead::ReaderNames()) {
                if (name == "Language") continue;
                auto json = game::ExcelRead::GetExcelJson(path, name);
                records += json->size();
                benchmark::DoNotOptimize(json->dump());
            }
        }
        records += game::ExcelRead::GetLanguageData((excel / "Language.xlsx").string()).size();
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_BakeAllWorkbooks)->Unit(benchmark::kMillisecond);

// Start-up: open the profile's store (lock, integrity check, statements) and read 2,000 keys.
void BM_OpenStoreAndRead2000Keys(benchmark::State& state) {
    TempDir dir;
    {
        auto opened = engine::Prefs::Open(dir.path);
        for (int i = 0; i < 2000; ++i) {
            if (i % 2) opened.prefs->SetInt("Dish_Level" + std::to_string(i), i);
            else opened.prefs->SetString("Decoration" + std::to_string(i), "deco_" + std::to_string(i));
        }
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 2000; ++i) keys.push_back((i % 2 ? "Dish_Level" : "Decoration") + std::to_string(i));
    for (auto _ : state) {
        auto opened = engine::Prefs::Open(dir.path);
        long sum = 0;
        for (int i = 0; i < 2000; ++i) {
            if (i % 2) sum += opened.prefs->GetInt(keys[static_cast<size_t>(i)]);
            else sum += static_cast<long>(opened.prefs->GetString(keys[static_cast<size_t>(i)]).size());
        }
        benchmark::DoNotOptimize(sum);
        state.PauseTiming();
        opened.prefs.reset();  // closing folds the log in; not part of the start-up cost
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStoreAndRead2000Keys)->Unit(benchmark::kMillisecond);

// 10,000 single writes as the game does them (one transaction each), timed one by one; the figures are over
// every write of every iteration, each iteration on a fresh profile.
void BM_PrefWriteLatency(benchmark::State& state) {
    std::vector<double> us;
    double walBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TempDir dir;
        auto opened = engine::Prefs::Open(dir.path);
        us.reserve(us.size() + 10000);
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) {
            std::string key = "Dish_Sale" + std::to_string(i % 300);
            auto t0 = std::chrono::steady_clock::now();
            if (i % 3) opened.prefs->SetInt(key, i);
            else opened.prefs->SetString(key, std::to_string(i * 7919LL));
            auto t1 = std::chrono::steady_clock::now();
            us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            // The game writes on events, not in a tight loop; a short gap lets the checkpointer keep up.
            if (i % 50 == 49) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        state.PauseTiming();
        walBytes = std::max(walBytes, static_cast<double>(fs::file_size(dir.path + "/prefs.db-wal")));
        opened.prefs.reset();
        state.ResumeTiming();
    }
    std::sort(us.begin(), us.end());
    state.counters["writes"] = static_cast<double>(us.size());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["max_us"] = us.back();
    state.counters["wal_MB"] = walBytes / 1e6;  // the burst outruns the checkpointer; cut back once writes pause
}
BENCHMARK(BM_PrefWriteLatency)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
