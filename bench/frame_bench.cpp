// Frame cost of a busy scene: 2,000 active objects with behaviours, 200 running tweens, 100 routines and
// 100 game timers. Target: under 0.3 ms per frame (RelWithDebInfo); see docs/performance.md for figures.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/tweens/Tweens.h"
#include "game/ui/Timer.h"

// Counts heap allocations so the benchmark can report allocations per frame (the hot paths should make none).
namespace {
std::atomic<long> g_allocations{0};
}
// GCC takes the replaced pair for a mismatch when it inlines them; they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Spinner : public engine::Behaviour {
protected:
    void Update() override { rect().localRotation += 1.0f; }
};

// Owns a routine that waits a frame or a short time, over and over.
class Pulser : public engine::Behaviour {
public:
    int beats = 0;
    engine::Routine Beat(bool seconds) {
        for (;;) {
            if (seconds) co_await engine::Seconds(0.05);
            else co_await engine::NextFrame();
            ++beats;
        }
    }
};

// 20 panels of 100 rows: depth like the game's windows rather than a flat list.
void BuildScene(engine::Engine& eng, int objects, int tweens, int routines, int timers = 0) {
    std::vector<engine::GameObject*> rows;
    for (int p = 0; p < objects / 100; ++p) {
        engine::GameObject* panel = eng.scene().CreateObject("Panel");
        for (int i = 0; i < 100; ++i) {
            engine::GameObject* row = panel->CreateChild("Row");
            row->AddComponent<Spinner>();
            rows.push_back(row);
        }
    }
    for (int i = 0; i < tweens; ++i) {
        engine::RectTransform& r = rows[static_cast<size_t>(i) % rows.size()]->rect();
        if (i % 2) engine::DOAnchorPosY(r, 40, 0.8f).SetLoops(-1, engine::LoopType::Yoyo);
        else engine::DOScale(r, 1.2f, 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < routines; ++i) {
        auto* pulser = rows[static_cast<size_t>(i * 7) % rows.size()]->AddComponent<Pulser>();
        pulser->StartRoutine(pulser->Beat(i % 2 == 0));
    }
    // The game's timers run from the application manager's per-frame chain; a hook stands in for it here.
    game::Timer::Reset();
    if (timers > 0) eng.AddHook(engine::FramePhase::Update, "timers", [] { game::Timer::Update(); });
    for (int i = 0; i < timers; ++i) {
        float interval = 0.05f + 0.01f * static_cast<float>(i % 20);
        game::Timer::CallBackOfIntervalTimer(interval, [](const game::Parames&) {});
    }
    eng.Step(kFrame);  // Start() and the first routine and tween steps are not part of the steady cost
}

void BM_FrameBusyScene(benchmark::State& state) {
    engine::Engine eng;
    BuildScene(eng, 2000, 200, 100, 100);
    long before = g_allocations.load();
    for (auto _ : state) eng.Step(kFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = static_cast<double>(eng.tweens().ActiveCount());
    state.counters["routines"] = static_cast<double>(eng.routines().RunningCount());
}
BENCHMARK(BM_FrameBusyScene)->Unit(benchmark::kMicrosecond);

void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::Engine eng;
    BuildScene(eng, 2000, 0, 0);
    for (auto _ : state) eng.Step(kFrame);
}
BENCHMARK(BM_FrameWithBehaviours)->Unit(benchmark::kMicrosecond);

void BM_FrameTweensOnly(benchmark::State& state) {
    engine::Engine eng;
    BuildScene(eng, 200, 200, 0);
    for (auto _ : state) eng.Step(kFrame);
}
BENCHMARK(BM_FrameTweensOnly)->Unit(benchmark::kMicrosecond);

void BM_FrameRoutinesOnly(benchmark::State& state) {
    engine::Engine eng;
    BuildScene(eng, 100, 0, 100);
    for (auto _ : state) eng.Step(kFrame);
}
BENCHMARK(BM_FrameRoutinesOnly)->Unit(benchmark::kMicrosecond);

void BM_FrameTimersOnly(benchmark::State& state) {
    engine::Engine eng;
    BuildScene(eng, 100, 0, 0, 100);
    for (auto _ : state) eng.Step(kFrame);
}
BENCHMARK(BM_FrameTimersOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
