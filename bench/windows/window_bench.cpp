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

// What each copy of a recorded frame costs on its own (best of five, flushed around it), summed by kind, and
// the dearest few: where a screen's time goes inside SDL.
void Breakdown(SDL_Renderer* r, const std::vector<engine::Painter::Issued>& issued) {
    struct Kind {
        const char* name;
        double ms = 0;
        int count = 0;
    };
    Kind kinds[] = {{"fill opaque"}, {"fill blended"}, {"copy same size"}, {"copy same size tinted"},
                    {"copy scaled"}, {"copy scaled tinted"}, {"copy rotated"}};
    struct One {
        double ms;
        size_t index;
    };
    std::vector<One> each;
    for (size_t i = 0; i < issued.size(); ++i) {
        const auto& d = issued[i];
        double best = 1e9;
        for (int rep = 0; rep < 5; ++rep) {
            SDL_RenderFlush(r);
            auto t0 = Clock::now();
            lkbench::Replay(r, {d}, /*clear=*/false);
            SDL_RenderFlush(r);
            best = std::min(best, Ms(t0, Clock::now()));
        }
        const bool tinted = d.color.R8() != 255 || d.color.G8() != 255 || d.color.B8() != 255 || d.color.A8() != 255;
        const bool same = d.src.w == static_cast<int>(d.dst.w) && d.src.h == static_cast<int>(d.dst.h);
        int k = !d.texture ? (d.color.a >= 1 ? 0 : 1) : d.rotated ? 6 : same ? (tinted ? 3 : 2) : (tinted ? 5 : 4);
        kinds[k].ms += best;
        ++kinds[k].count;
        each.push_back({best, i});
    }
    for (const Kind& k : kinds) std::printf("    %-22s %4d  %6.2f ms\n", k.name, k.count, k.ms);
    std::sort(each.begin(), each.end(), [](const One& a, const One& b) { return a.ms > b.ms; });
    for (size_t i = 0; i < std::min<size_t>(10, each.size()); ++i) {
        const auto& d = issued[each[i].index];
        std::printf("    #%zu %.2f ms %s src %dx%d dst %.0fx%.0f at %.0f,%.0f colour %d,%d,%d,%d\n", each[i].index,
                    each[i].ms, d.texture ? "copy" : "fill", d.src.w, d.src.h, d.dst.w, d.dst.h, d.dst.x, d.dst.y,
                    d.color.R8(), d.color.G8(), d.color.B8(), d.color.A8());
    }
}


}  // namespace

int main(int argc, char** argv) {
    int frames = 240, w = 540, h = 960;
    bool breakdown = false;
    const char* only = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::max(10, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &w, &h) == 2)
            continue;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else if (!std::strcmp(argv[i], "--breakdown"))
            breakdown = true;
        else {
            std::fprintf(stderr, "usage: lk-window-bench [--frames N] [--size WxH] [--breakdown] [--only SCREEN]\n");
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
    std::printf("| screen | drawn | work p50 ms | work p99 ms | worst ms | logic p50 | draw p50 | present p50 |\n"
                "|---|---|---|---|---|---|---|---|\n");
    const char* screens[] = {"hall",           "PanelMenu",      "PanelStaff",      "PanelRenovation", "PanelShop",
                             "PanelRestaurant", "PanelTask",     "PanelSetting",    "PanelSignIn",     "PanelOnLine",
                             "PanelGetCoin",   "PanelSeedStore", "PanelBill",       "PanelOffline"};
    for (const char* name : screens) {
        if (only && std::strcmp(name, only) != 0) continue;
        const bool hallOnly = !std::strcmp(name, "hall");
        if (!hallOnly && !game::UIManager::OpenUIWindow(name)) {
            std::printf("| %s | did not open | | | |\n", name);
            continue;
        }
        for (int i = 0; i < 40; ++i) frame();  // opening tweens and page uploads settle
        // The same frame as above, timed in its three parts.
        std::vector<double> work, logic, draw, present;
        for (int i = 0; i < frames; ++i) {
            auto t0 = Clock::now();
            hall.session->Step();
            auto t1 = Clock::now();
            renderer.RenderFrame(false);
            auto t2 = Clock::now();
            if (windowed) SDL_RenderPresent(device->sdl());
            auto t3 = Clock::now();
            work.push_back(Ms(t0, t3));
            logic.push_back(Ms(t0, t1));
            draw.push_back(Ms(t1, t2));
            present.push_back(Ms(t2, t3));
        }
        Figures f = Summarise(work);
        std::printf("| %s | %d | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f |\n", name, renderer.lastDrawnItemCount(),
                    f.p50, f.p99, f.max, Summarise(logic).p50, Summarise(draw).p50, Summarise(present).p50);
        if (breakdown) {
            std::vector<engine::Painter::Issued> issued;
            engine::Painter::record = &issued;
            renderer.RenderFrame(false);
            engine::Painter::record = nullptr;
            Breakdown(device->sdl(), issued);
        }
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
