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
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/GuestGroup.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/ui/PoolManager.h"

namespace {

// Boots a whole game session, fills the dining hall and then times it in pieces: logic steps,
// drawn frames, the canvas walk and the draw loop. BusyHall does the setup in its constructor and
// undoes its process-wide changes when destroyed, so two halls must not be alive together. The
// drawing benchmarks render one frame first to warm up. Two of them then record the next frame
// through Painter::record and let Replay issue the same copies to SDL. The scene is not stepped
// while drawing is timed, so the recorded list stays valid for every pass.
constexpr int kW = 1080, kH = 1920;

// prefs is declared before session, so it outlives it. savedFunc is copied before the constructor
// body installs its own countFunc, and the destructor gives it back.
struct BusyHall {
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::OpenInMemory();
    std::unique_ptr<engine::GameSession> session;
    std::function<float(game::DecorationFunc)> savedFunc = game::SimHooks::Get().countFunc;
    int seated = 0, walking = 0;

    BusyHall() {
        engine::Prefs::SetCurrent(prefs.get());
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride() = engine::Json{{"isAgreement", false}, {"isCertification", false}};
        game::SPrefStore::SetInt(game::PrefKeys::isFirstLog, 0);
        game::SPrefStore::SetInt(game::PrefKeys::GuideIsComplte, 1);
        engine::GameSession::Config c;
        c.resRoot = LK_RES_DIR;
        c.seed = 3;
        c.clock = engine::DateTime::FromCalendar(2025, 3, 5, 10);
        session = std::make_unique<engine::GameSession>(c);
        session->Boot();
        // Steps until ScriptMain raises isUpdate, and gives up after 600 steps so that a stalled
        // start cannot loop for ever.
        for (int i = 0; i < 600 && !game::ScriptMain::isUpdate; ++i) session->Step();
        // Every decoration of the hall in use: all tables, and the hall as decorated as it gets.
        auto* parts = game::DataManager::GetModle<game::DecorationPart>();
        auto* decos = game::DataManager::GetModle<game::Decoration>();
        for (auto& slot : parts->Slots(game::Room::HouseIn)) {
            if (slot.Chain().empty()) continue;
            const std::string& id = slot.Chain().back();
            if (auto* d = decos->Find(id)) d->SetIsOwn(true);
            slot.SetDecoration(id);
            game::EconomyHooks::Get().ChangeFace(game::Room::HouseIn, slot.data.type, id);
        }
        // A group a second until every table is taken (nobody serves, so they stay).
        game::SimHooks::Get().countFunc = [](game::DecorationFunc f) {
            return f == game::DecorationFunc::UpGuestSpeed ? 0.9f : 0.0f;
        };
        game::OrderMgr* orders = game::OrderMgr::Inst();
        // AllTaken is asked before each step, so the loop stops at the first full hall, or after
        // 7,200 steps if it never fills.
        for (int i = 0; i < 60 * 120 && !AllTaken(orders); ++i) session->Step();
        game::SimHooks::Get().countFunc = [](game::DecorationFunc) { return 0.0f; };
        // Thirty more guests pacing the hall grid from node to node.
        engine::GameObject* layer = orders->guestParent->parent();
        game::PathHouseMgr* grid = game::PathHouseMgr::Inst();
        const char* kinds[] = {"guest_student", "guest_office", "guest_auntie", "guest_grandpa", "guest_gourmet", "guest_tourist"};
        for (int i = 0; i < 30; ++i) {
            engine::GameObject* g = game::PoolManager::CreateSceneObject(kinds[i % 6], layer, true);
            auto* mover = g->AddComponent<game::Mover>();
            mover->isOut = false;
            // Guest 2 starts at node 14 and heads for node 2 * 13 + 5 = 31, both taken modulo the
            // number of nodes; the different strides spread the guests and their routes.
            game::PathPoint* from = grid->pathPoint[(i * 7) % grid->pathPoint.size()].get();
            g->rect().SetWorldPosition(from->rect().WorldPosition());
            if (auto* a = g->GetComponent<engine::Animator>()) a->SetBool("walk", true);
            if (auto* cv = g->GetComponent<engine::Canvas>()) cv->overrideSorting = true;
            Pace(mover, grid, i);
        }
        game::RoomMgr::Inst()->SetCurRoomPos(-1620, 0);
        // A last 60 steps put the walkers under way before anything is measured; seated is counted
        // once after them and is not updated later.
        for (int i = 0; i < 60; ++i) session->Step();
        for (auto& t : orders->tables) seated += t->PeopleNum();
        walking = 30;
    }
    // Only the Order state counts as taken, so a table in any other state keeps the hall filling.
    static bool AllTaken(game::OrderMgr* m) {
        for (auto& t : m->tables)
            if (t->state != game::Table::State::Order) return false;
        return true;
    }
    // Each arrival starts the next leg with seed + 1, so the target moves on by 13 nodes and the
    // guest keeps walking: seed 0 goes to node 5, then 18, then 31, modulo the node count. The
    // callback holds a Ref and tests it, so a destroyed mover ends the chain; grid is a plain
    // pointer and must outlive the walk.
    static void Pace(game::Mover* mover, game::PathHouseMgr* grid, int seed) {
        engine::Ref<game::Mover> ref(mover);
        game::PathPoint* to = grid->pathPoint[(seed * 13 + 5) % grid->pathPoint.size()].get();
        mover->MoveToPoint(to, [ref, grid, seed] {
            if (ref) Pace(ref.get(), grid, seed + 1);
        });
    }
    // The order matters: the session is destroyed while its prefs are still current, and only then
    // are the process state, the settings override and the current prefs cleared.
    ~BusyHall() {
        game::SimHooks::Get().countFunc = savedFunc;
        session.reset();
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride().reset();
        engine::Prefs::SetCurrent(nullptr);
    }
};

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

// A null texture means a filled rectangle, blended only when its alpha is below 1. Colour and
// alpha modulation stay on a texture between copies, so they are set for each one, even when the
// texture is shared. A null centre makes SDL rotate about the middle of dst.
void Replay(SDL_Renderer* r, const std::vector<engine::Painter::Issued>& issued) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const auto& d : issued) {
        if (!d.texture) {
            SDL_SetRenderDrawBlendMode(r, d.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r, d.color.R8(), d.color.G8(), d.color.B8(), d.color.A8());
            SDL_RenderFillRectF(r, &d.dst);
            continue;
        }
        SDL_SetTextureColorMod(d.texture, d.color.R8(), d.color.G8(), d.color.B8());
        SDL_SetTextureAlphaMod(d.texture, d.color.A8());
        if (d.rotated)
            SDL_RenderCopyExF(r, d.texture, &d.src, &d.dst, d.angle, nullptr, d.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        else
            SDL_RenderCopyF(r, d.texture, &d.src, &d.dst);
    }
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
