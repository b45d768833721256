// Every screen over the busy hall, one after the other, in a real window on SDL's software renderer: the
// work of a frame (logic, drawing, present) at p50 / p99 for each, and the busy hall's floor: plain SDL
// replaying the same draw list in the same window, so the ratio is measured in one run.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/lk-window-bench [--frames N] [--size 540x960]
//
// Without a display it draws offscreen (no present) and says so.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BusyHall.h"
#include "bench/PlainReplay.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderDevice.h"
#include "game/ui/UIManager.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double p50 = 0, p99 = 0, max = 0;
};

Figures Summarise(std::vector<double> ms) {
    Figures f;
    if (ms.empty()) return f;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * (ms.size() - 1) + 0.5))]; };
    f.p50 = at(0.5);
    f.p99 = at(0.99);
    f.max = ms.back();
    return f;
}

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }


}  // namespace

int main(int argc, char** argv) {
    int frames = 240, w = 540, h = 960;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::max(10, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &w, &h) == 2)
            continue;
        else {
            std::fprintf(stderr, "usage: lk-window-bench [--frames N] [--size WxH]\n");
            return 2;
        }
    }
    // The software renderer with batching, as a phone-class CPU path; no waiting for the display.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    lkbench::BusyHall hall;
    auto device = engine::RenderDevice::CreateWindow("lk-window-bench", w, h);
    const bool windowed = device != nullptr;
    if (!device) device = engine::RenderDevice::CreateSoftware(w, h);
    if (!device) {
        std::fprintf(stderr, "no renderer\n");
        return 1;
    }
    device->setWaitsForImages(true);  // every page is up before the measured frames
    engine::FrameRenderer renderer(hall.session->engine(), device.get());
    renderer.setAutoRender(false);
    auto frame = [&] {
        hall.session->Step();
        renderer.RenderFrame(windowed);
    };

    std::printf("%s, %dx%d, software renderer, %d frames a screen\n\n", windowed ? "window" : "offscreen (no display)",
                w, h, frames);
    std::printf("| screen | drawn | work p50 ms | work p99 ms | worst ms |\n|---|---|---|---|---|\n");
    const char* screens[] = {"hall",           "PanelMenu",      "PanelStaff",      "PanelRenovation", "PanelShop",
                             "PanelRestaurant", "PanelTask",     "PanelSetting",    "PanelSignIn",     "PanelOnLine",
                             "PanelGetCoin",   "PanelSeedStore", "PanelBill",       "PanelOffline"};
    for (const char* name : screens) {
        const bool hallOnly = !std::strcmp(name, "hall");
        if (!hallOnly && !game::UIManager::OpenUIWindow(name)) {
            std::printf("| %s | did not open | | | |\n", name);
            continue;
        }
        for (int i = 0; i < 40; ++i) frame();  // opening tweens and page uploads settle
        std::vector<double> work;
        for (int i = 0; i < frames; ++i) {
            auto t0 = Clock::now();
            frame();
            work.push_back(Ms(t0, Clock::now()));
        }
        Figures f = Summarise(work);
        std::printf("| %s | %d | %.2f | %.2f | %.2f |\n", name, renderer.lastDrawnItemCount(), f.p50, f.p99, f.max);
        std::fflush(stdout);
        if (!hallOnly) game::UIManager::CloseUIWindow(name);
        for (int i = 0; i < 20; ++i) frame();
    }

    // The floor: the busy hall's own draw list issued straight to SDL in the same window, interleaved with the
    // engine's frames so both see the same machine.
    std::vector<engine::Painter::Issued> issued;
    engine::Painter::record = &issued;
    renderer.RenderFrame(false);
    engine::Painter::record = nullptr;
    std::vector<double> engineMs, plainMs;
    for (int i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        renderer.RenderFrame(windowed);
        auto t1 = Clock::now();
        lkbench::Replay(device->sdl(), issued);
        if (windowed)
            SDL_RenderPresent(device->sdl());
        else
            SDL_RenderFlush(device->sdl());
        auto t2 = Clock::now();
        engineMs.push_back(Ms(t0, t1));
        plainMs.push_back(Ms(t1, t2));
    }
    Figures e = Summarise(engineMs), p = Summarise(plainMs);
    std::printf("\nbusy hall drawn: engine p50 %.2f ms p99 %.2f ms; plain SDL p50 %.2f ms p99 %.2f ms; ratio %.3f "
                "(%zu copies)\n",
                e.p50, e.p99, p.p50, p.p99, p.p50 > 0 ? e.p50 / p.p50 : 0, issued.size());
    return 0;
}
