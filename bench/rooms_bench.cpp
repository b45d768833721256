// The dining hall at its busiest: all fourteen tables taken and 30 more guests walking the hall grid. One
// frame of logic (no drawing), and the same frame drawn at 1080 x 1920 on the software renderer next to
// plain SDL replaying exactly the copies the engine issued.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/GameSession.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UIDrawList.h"

#include "bench/BusyHall.h"
#include "bench/PlainReplay.h"

namespace {

using lkbench::BusyHall;

// Boots a whole game session, fills the dining hall and then times it in pieces: logic steps,
// drawn frames, the canvas walk and the draw loop. BusyHall does the setup in its constructor and
// undoes its process-wide changes when destroyed, so two halls must not be alive together. The
// drawing benchmarks render one frame first to warm up. Two of them then record the next frame
// through Painter::record and let Replay issue the same copies to SDL. The scene is not stepped
// while drawing is timed, so the recorded list stays valid for every pass.
constexpr int kW = 1080, kH = 1920;

void BM_HallBusy_Logic(benchmark::State& state) {
    BusyHall hall;
    for (auto _ : state) hall.session->Step();
    state.counters["seated"] = hall.seated;
    state.counters["walking"] = hall.walking;
}

void BM_HallBusy_Draw_Engine(benchmark::State& state) {
    BusyHall hall;
    auto device = engine::RenderDevice::CreateSoftware(kW, kH);
    engine::FrameRenderer renderer(hall.session->engine(), device.get());
    renderer.setAutoRender(false);
    renderer.RenderFrame();
    for (auto _ : state) renderer.RenderFrame();
    state.counters["draws"] = renderer.lastDrawCalls();
    // LK_HALL_SHOT=FILE keeps a picture of the frame measured.
    if (const char* shot = std::getenv("LK_HALL_SHOT")) {
        // This extra frame comes after the timed loop, so keeping a picture does not change the
        // figures.
        renderer.RenderFrame(false);
        if (SDL_Surface* px = device->ReadPixels()) {
            IMG_SavePNG(px, shot);
            SDL_FreeSurface(px);
        }
    }
}

void Replay(SDL_Renderer* r, const std::vector<engine::Painter::Issued>& issued) {
    lkbench::Replay(r, issued);
    SDL_RenderFlush(r);
}

// Engine frame and plain replay one after the other in every iteration, so both see the same machine load;
// "ratio" is engine time over plain time.
void BM_HallBusy_Draw_Ratio(benchmark::State& state) {
    BusyHall hall;
    auto device = engine::RenderDevice::CreateSoftware(kW, kH);
    engine::FrameRenderer renderer(hall.session->engine(), device.get());
    renderer.setAutoRender(false);
    renderer.RenderFrame();
    std::vector<engine::Painter::Issued> issued;
    engine::Painter::record = &issued;
    renderer.RenderFrame();
    // Recording must end before the timed loop, or its frames would be recorded too. The recorded
    // textures are only pointers, so the renderer has to stay alive while Replay uses them.
    engine::Painter::record = nullptr;
    double engineTime = 0, plainTime = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        renderer.RenderFrame();
        auto t1 = Clock::now();
        Replay(device->sdl(), issued);
        auto t2 = Clock::now();
        engineTime += std::chrono::duration<double>(t1 - t0).count();
        plainTime += std::chrono::duration<double>(t2 - t1).count();
    }
    // With 0.30 s of engine time and 0.25 s of plain time over 20 iterations this gives 15 ms,
    // 12.5 ms and a ratio of 1.2. The benchmark's own time covers both.
    state.counters["engine_ms"] = engineTime * 1000 / static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plainTime * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = plainTime > 0 ? engineTime / plainTime : 0;
}

// The same copies, issued straight to SDL on the same device and textures.
void BM_HallBusy_Draw_PlainSDL(benchmark::State& state) {
    BusyHall hall;
    auto device = engine::RenderDevice::CreateSoftware(kW, kH);
    engine::FrameRenderer renderer(hall.session->engine(), device.get());
    renderer.setAutoRender(false);
    renderer.RenderFrame();
    std::vector<engine::Painter::Issued> issued;
    engine::Painter::record = &issued;
    renderer.RenderFrame();
    engine::Painter::record = nullptr;
    for (auto _ : state) Replay(device->sdl(), issued);
    state.counters["draws"] = static_cast<double>(issued.size());
}

// The canvas walk alone over the whole scene (four rooms, their nodes and anchors, the windows).
void BM_HallBusy_DrawList(benchmark::State& state) {
    BusyHall hall;
    engine::UIDrawList list;
    for (auto _ : state) {
        list.Build(hall.session->scene());
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["graphics"] = static_cast<double>(list.items().size());
}

// The engine's draw loop alone over a list built once: what the graphics cost to issue.
void BM_HallBusy_DrawLoop(benchmark::State& state) {
    BusyHall hall;
    auto device = engine::RenderDevice::CreateSoftware(kW, kH);
    engine::FrameRenderer renderer(hall.session->engine(), device.get());
    renderer.setAutoRender(false);
    renderer.RenderFrame();
    engine::UIDrawList list;
    // Items point at graphics in the scene, so the list holds only while the scene is left
    // unchanged, as it is here.
    list.Build(hall.session->scene());
    engine::Viewport vp = engine::Viewport::Fit(list.canvasSize(), kW, kH);
    for (auto _ : state) {
        device->Clear({0, 0, 0, 1});
        engine::Painter painter(*device, vp);
        for (const engine::UIDrawItem& item : list.items()) item.graphic->Draw(painter, item.alpha);
        SDL_RenderFlush(device->sdl());
    }
}

}  // namespace

BENCHMARK(BM_HallBusy_DrawLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallBusy_DrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HallBusy_Logic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HallBusy_Draw_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallBusy_Draw_PlainSDL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallBusy_Draw_Ratio)->Unit(benchmark::kMillisecond);
