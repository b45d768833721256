// Every screen over the busy hall, one after the other, in a real window on SDL's software renderer: the
// work of a frame (logic, drawing, present) at p50 / p99 for each room and window, without and with the ready
// copies, how far their pixels differ, and the busy hall's floor: plain SDL replaying the same draw list in
// the same window, so the ratio is measured in one run.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/lk-window-bench [--frames N] [--size 540x960]
//
// Without a display it draws offscreen (no present) and says so.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/BusyHall.h"
#include "bench/PlainReplay.h"
#include "engine/render/CopyCache.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderDevice.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/sim/rubbish/RubbishMgr.h"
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
    Kind kinds[] = {{"fill opaque"}, {"fill blended"},       {"copy same size"}, {"copy same size tinted"},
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
        const bool tinted =
            d.color.R8() != 255 || d.color.G8() != 255 || d.color.B8() != 255 || d.color.A8() != 255;
        const bool same = d.src.w == static_cast<int>(d.dst.w) && d.src.h == static_cast<int>(d.dst.h);
        int k = !d.texture  ? (d.color.a >= 1 ? 0 : 1)
                : d.rotated ? 6
                : same      ? (tinted ? 3 : 2)
                            : (tinted ? 5 : 4);
        kinds[k].ms += best;
        ++kinds[k].count;
        each.push_back({best, i});
    }
    for (const Kind& k : kinds) std::printf("    %-22s %4d  %6.2f ms\n", k.name, k.count, k.ms);
    std::sort(each.begin(), each.end(), [](const One& a, const One& b) { return a.ms > b.ms; });
    for (size_t i = 0; i < std::min<size_t>(10, each.size()); ++i) {
        const auto& d = issued[each[i].index];
        std::printf("    #%zu %.2f ms %s src %dx%d dst %.0fx%.0f at %.0f,%.0f colour %d,%d,%d,%d\n",
                    each[i].index, each[i].ms, d.texture ? "copy" : "fill", d.src.w, d.src.h, d.dst.w,
                    d.dst.h, d.dst.x, d.dst.y, d.color.R8(), d.color.G8(), d.color.B8(), d.color.A8());
    }
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 240, w = 540, h = 960;
    bool breakdown = false;
    const char* only = nullptr;
    const char* diffDir = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::max(10, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &w, &h) == 2)
            continue;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else if (!std::strcmp(argv[i], "--diff-dir") && i + 1 < argc)
            diffDir = argv[++i];
        else if (!std::strcmp(argv[i], "--breakdown"))
            breakdown = true;
        else {
            std::fprintf(stderr,
                         "usage: lk-window-bench [--frames N] [--size WxH] [--breakdown] [--only SCREEN] "
                         "[--diff-dir DIR]\n");
            return 2;
        }
    }
    // The software renderer with batching, as a phone-class CPU path; no waiting for the display.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    lkbench::BusyHall hall;
    // A player past the rubbish lesson: its guide would otherwise open over the hall a minute and a half in,
    // between two screens, and stay under all the later ones.
    if (game::RubbishMgr* rubbish = game::RubbishMgr::Inst()) rubbish->OnGuidePass();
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

    // The same frame timed in its three parts.
    struct Parts {
        Figures work;
        double logic = 0, draw = 0, present = 0;
    };
    auto measure = [&] {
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
        return Parts{Summarise(work), Summarise(logic).p50, Summarise(draw).p50, Summarise(present).p50};
    };
    // One still frame drawn without and with the ready copies: how many pixels differ, and by how much.
    struct Diff {
        double share = 0;
        int most = 0;
    };
    auto compare = [&](const char* name) {
        device->setReadyCopies(false);
        renderer.RenderFrame(false);
        SDL_Surface* plain = device->ReadPixels();
        device->setReadyCopies(true);
        for (int i = 0; i < 3; ++i) renderer.RenderFrame(false);  // seen, made ready, used
        SDL_Surface* ready = device->ReadPixels();
        Diff d;
        if (plain && ready) {
            long differ = 0;
            for (int y = 0; y < plain->h; ++y) {
                const auto* a = static_cast<const uint8_t*>(plain->pixels) + y * plain->pitch;
                const auto* b = static_cast<const uint8_t*>(ready->pixels) + y * ready->pitch;
                for (int x = 0; x < plain->w; ++x) {
                    int m = 0;
                    for (int c = 0; c < 3; ++c) m = std::max(m, std::abs(a[x * 4 + c] - b[x * 4 + c]));
                    differ += m > 0;
                    d.most = std::max(d.most, m);
                }
            }
            d.share = 100.0 * differ / (static_cast<double>(plain->w) * plain->h);
            if (diffDir) {
                IMG_SavePNG(plain, (std::string(diffDir) + "/" + name + "-plain.png").c_str());
                IMG_SavePNG(ready, (std::string(diffDir) + "/" + name + "-ready.png").c_str());
                // Where they differ, in red (brighter: further apart) over a grey copy of the frame.
                for (int y = 0; y < plain->h; ++y) {
                    auto* a = static_cast<uint8_t*>(plain->pixels) + y * plain->pitch;
                    const auto* b = static_cast<const uint8_t*>(ready->pixels) + y * ready->pitch;
                    for (int x = 0; x < plain->w; ++x) {
                        int m = 0;
                        for (int c = 0; c < 3; ++c) m = std::max(m, std::abs(a[x * 4 + c] - b[x * 4 + c]));
                        const uint8_t grey =
                            static_cast<uint8_t>((a[x * 4] + a[x * 4 + 1] + a[x * 4 + 2]) / 6);
                        a[x * 4] = m > 1 ? static_cast<uint8_t>(std::min(255, 128 + m * 8)) : grey;
                        a[x * 4 + 1] = a[x * 4 + 2] = grey;
                    }
                }
                IMG_SavePNG(plain, (std::string(diffDir) + "/" + name + "-diff.png").c_str());
            }
        }
        SDL_FreeSurface(plain);
        SDL_FreeSurface(ready);
        return d;
    };

    std::printf("%s, %dx%d, software renderer, %d frames a screen; before = ready copies off, after = on\n\n",
                windowed ? "window" : "offscreen (no display)", w, h, frames);
    std::printf(
        "| screen | drawn | before p50 | before p99 | after p50 | after p99 | after worst | logic | draw | "
        "present | pixels differing | most |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    // The rooms, then every window that opens by its name alone, each over the busy hall.
    struct Screen {
        std::string name;
        std::function<bool()> open;
        std::function<void()> close;
    };
    auto room = [](const char* name, game::Room r) {
        return Screen{name,
                      [r] {
                          game::RoomMgr::Inst()->OpenRoom(r);
                          return true;
                      },
                      [] {
                          game::RoomMgr::Inst()->OpenRoom(game::Room::HouseIn);
                          game::RoomMgr::Inst()->SetCurRoomPos(-1620, 0);
                      }};
    };
    std::vector<Screen> screens = {{"hall", [] { return true; }, [] {}},
                                   room("kitchen", game::Room::kitchen),
                                   room("backyard", game::Room::Backyard),
                                   room("outdoor", game::Room::OutDoor)};
    for (const char* window :
         {"PanelMenu",          "PanelStaff",      "PanelRenovation", "PanelShop",          "PanelRestaurant",
          "PanelTask",          "PanelSetting",    "PanelSignIn",     "PanelOnLine",        "PanelGetCoin",
          "PanelSeedStore",     "PanelBill",       "PanelOffline",    "PanelDish",          "PanelDecoration",
          "PanelStaffDescribe", "PanelStaffCloth", "PanelTip",        "PanelCaishen",       "PanelTicket",
          "PanelAdGet",         "PanelOpen",       "PanelGuide",      "PanelCertification", "PanelAgreement",
          "PanelLoading",       "PanelLaunch",     "PanelMaze",       "PanelPluck",         "PanelBallon"})
        screens.push_back({window, [window] { return game::UIManager::OpenUIWindow(window) != nullptr; },
                           [window] { game::UIManager::CloseUIWindow(window); }});
    for (const Screen& screen : screens) {
        const char* name = screen.name.c_str();
        if (only && screen.name != only) continue;
        if (!screen.open()) {
            std::printf("| %s | did not open | | | |\n", name);
            continue;
        }
        device->setReadyCopies(false);
        for (int i = 0; i < 60; ++i) frame();  // opening tweens, room fades and page uploads settle
        Parts before = measure();
        device->setReadyCopies(true);
        for (int i = 0; i < 5; ++i) frame();
        Parts after = measure();
        Diff diff = compare(name);
        std::printf("| %s | %d | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f%% | %d |\n",
                    name, renderer.lastDrawnItemCount(), before.work.p50, before.work.p99, after.work.p50,
                    after.work.p99, after.work.max, after.logic, after.draw, after.present, diff.share,
                    diff.most);
        if (breakdown) {
            // As drawn with the ready copies on: what is left of the frame's cost.
            std::vector<engine::Painter::Issued> issued;
            engine::Painter::record = &issued;
            engine::Painter::recordAsDrawn = true;
            renderer.RenderFrame(false);
            engine::Painter::record = nullptr;
            engine::Painter::recordAsDrawn = false;
            Breakdown(device->sdl(), issued);
        }
        std::fflush(stdout);
        screen.close();
        for (int i = 0; i < 20; ++i) frame();
    }

    // The floor: the busy hall's own draw list issued straight to SDL in the same window, interleaved with
    // the engine's frames so both see the same machine. Three ways: the ready copies off (the engine issuing
    // what plain SDL issues), on against the same plain list, and on against plain SDL issuing what the
    // engine now issues (the ready images): the engine's own overhead.
    struct Way {
        bool ready, asDrawn;
        const char* what;
    };
    for (const Way& way :
         {Way{false, false, "ready copies off, plain list"}, Way{true, false, "ready copies on, plain list"},
          Way{true, true, "ready copies on, list as drawn"}}) {
        device->setReadyCopies(way.ready);
        for (int i = 0; i < 3; ++i) renderer.RenderFrame(false);
        std::vector<engine::Painter::Issued> issued;
        engine::Painter::record = &issued;
        engine::Painter::recordAsDrawn = way.asDrawn;
        renderer.RenderFrame(false);
        engine::Painter::record = nullptr;
        engine::Painter::recordAsDrawn = false;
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
        std::printf(
            "%sbusy hall drawn, %s: engine p50 %.2f ms p99 %.2f ms; plain SDL p50 %.2f ms p99 %.2f ms; "
            "ratio %.3f (%zu copies)\n",
            way.ready ? "" : "\n", way.what, e.p50, e.p99, p.p50, p.p99, p.p50 > 0 ? e.p50 / p.p50 : 0,
            issued.size());
    }
    if (diffDir) {
        renderer.RenderFrame(false);
        device->SavePng(std::string(diffDir) + "/end-of-run.png");
    }
    if (engine::CopyCache* c = device->copyCache())
        std::printf("ready copies: %d, %.1f MB\n", c->readyCount(), c->residentBytes() / 1048576.0);
    return 0;
}
