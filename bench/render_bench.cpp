// Frame cost of a 1080x1920 offscreen frame: 300 alpha-blended sprites and 60 text lines through the engine,
// each next to plain SDL drawing the same thing (300 SDL_RenderCopy calls; 60 cached line textures).
// Targets: sprites within 1.2x and text within 1.1x of the plain floors.
//
// Measured (Debian 12, SDL 2.26 software renderer, medians of 7):
//   300 sprites   engine 10.6 ms   plain 10.9 ms   (0.97x)
//   60 lines      engine  3.4 ms   plain  3.65 ms  (0.93x: labels are trimmed to their ink, TTF's lines are not)
//   60 lines from the glyph atlas 4.5 ms; all 60 changing every frame 4.6 ms (before: 8-23 ms re-rendering)
//   full frame    engine 13.3 ms   plain 13.5 ms
//   canvas walk of 1,000 graphics 0.17 ms
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace {

// Draws one scene in two ways so their times can be set side by side. EngineScene builds game
// objects and goes through FrameRenderer, while PlainScene prepares textures and copies them by
// hand, each on its own software device. Both take sprite positions, strings and the sprite page
// from the same helpers, so a change there moves both sides together. Constructors do the loading
// and the warm-up, and the benchmark loops time only the frames. The draw list benchmark needs
// neither scene, as it walks a canvas without drawing it.
constexpr int kW = 1080, kH = 1920, kSprites = 300, kLines = 60, kFontSize = 40;

// A 256x256 page holding one soft-edged 96x96 sprite (alpha-blended like real art).
std::filesystem::path WriteBenchAtlas() {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "lk_render_bench";
    fs::create_directories(root / "Image");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            // The centre of pixels 0 to 95 is 47.5, and alpha falls with the square of the
            // distance: x 0, y 47 gives d of about 0.99 and alpha 5, while a corner has d of about
            // 1.4 and is cut to 0.
            float dx = x - 47.5f, dy = y - 47.5f;
            float d = std::sqrt(dx * dx + dy * dy) / 48.0f;
            Uint8 a = d >= 1 ? 0 : static_cast<Uint8>(255 * (1 - d * d));
            // pitch counts bytes and a pixel takes four, hence the division. Green reaches 215 and
            // blue 135 at most, so both fit a byte.
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 220, 120 + x, 40 + y, a);
        }
    IMG_SavePNG(s, (root / "Image" / "Image_0.png").string().c_str());
    SDL_FreeSurface(s);
    // The unnamed stream closes at the end of this statement, so the JSON is complete on disk
    // before the caller loads it.
    std::ofstream(root / "Image" / "Image.json")
        << R"({"pages":["Image_0.png"],"sprites":{"ball":{"page":0,"x":0,"y":0,"w":96,"h":96}}})";
    return root;
}

std::string LineText(int i) { return "第 " + std::to_string(i + 1) + " 行 · Lantern Kitchen 灯笼厨房 " + std::to_string(1000 + i * 37); }

// Spread positions, identical for both sides.
SDL_FRect SpriteRect(int i) {
    // The remainders keep every sprite wholly inside the frame: i of 11 gives 1067 % 984 = 83 for
    // x, and x never passes 983, so the right edge stays within 1080.
    float x = static_cast<float>((i * 97) % (kW - 96)), y = static_cast<float>((i * 61) % (kH - 96));
    return {x, y, 96, 96};
}

// Members are destroyed in reverse order, so the renderer goes before the device and engine it was
// built on. oldRoot is read before the constructor body changes the root, and the destructor puts
// it back.
struct EngineScene {
    std::filesystem::path oldRoot = engine::Resources::Root();
    engine::Engine eng;
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::CreateSoftware(kW, kH);
    std::unique_ptr<engine::FrameRenderer> renderer;

    EngineScene(bool sprites, bool text, engine::Text::RenderMode mode = engine::Text::RenderMode::Auto) {
        engine::Resources::SetRoot(WriteBenchAtlas());
        renderer = std::make_unique<engine::FrameRenderer>(eng, device.get());
        renderer->setAutoRender(false);
        engine::GameObject* canvas = eng.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        if (sprites)
            for (int i = 0; i < kSprites; ++i) {
                engine::GameObject* go = canvas->CreateChild("S");
                SDL_FRect r = SpriteRect(i);
                go->rect().anchorMin = go->rect().anchorMax = {0, 0};
                go->rect().pivot = {0, 0};
                // Anchored at the bottom left, y counts upwards, while SpriteRect counts down from
                // the top: a top of 61 becomes 1920 - 61 - 96 = 1763 for the lower edge.
                go->rect().anchoredPosition = {r.x, kH - r.y - 96, 0};
                go->rect().sizeDelta = {96, 96};
                go->AddComponent<engine::Image>()->SetSpriteByName("ball");
            }
        if (text)
            for (int i = 0; i < kLines; ++i) {
                engine::GameObject* go = canvas->CreateChild("T");
                go->rect().anchorMin = go->rect().anchorMax = {0, 0};
                go->rect().pivot = {0, 1};
                // With the pivot at the top left, the top edge lies 10 + i * 31.5 below the
                // frame's top, as in PlainScene's lineRects.
                go->rect().anchoredPosition = {20, kH - 10.0f - i * 31.5f, 0};
                go->rect().sizeDelta = {1040, 60};
                auto* t = go->AddComponent<engine::Text>();
                t->setText(LineText(i));
                t->fontSize = kFontSize;
                // In bytes this is 26, 13, 5, the colour PlainScene gives to TTF.
                t->color = {0.1f, 0.05f, 0.02f, 1};
                t->renderMode = mode;
            }
        renderer->RenderFrame();  // warm: atlas upload, glyphs, label textures
    }
    ~EngineScene() { engine::Resources::SetRoot(oldRoot); }
};

// Everything costly happens in the constructor, so Draw is left with a clear and the copies.
// Either part can be left out: without sprites the texture stays null, without text the line list
// stays empty, and Draw skips it.
struct PlainScene {
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::CreateSoftware(kW, kH);
    SDL_Texture* sprite = nullptr;
    std::vector<SDL_Texture*> lines;
    std::vector<SDL_FRect> lineRects;
    std::vector<unsigned char> fontData;

    PlainScene(bool sprites, bool text) {
        SDL_Renderer* r = device->sdl();
        if (sprites) {
            SDL_Surface* s = IMG_Load((WriteBenchAtlas() / "Image" / "Image_0.png").string().c_str());
            sprite = SDL_CreateTextureFromSurface(r, s);
            SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        if (text) {
            if (!TTF_WasInit()) TTF_Init();
            std::ifstream in(engine::Font::FindCjkFontFile(), std::ios::binary);
            fontData.assign(std::istreambuf_iterator<char>(in), {});
            // The font reads from fontData while it is open, so the buffer must stay unchanged
            // until TTF_CloseFont; the 1 lets that call free the RWops but not the buffer.
            TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(fontData.data(), int(fontData.size())), 1, kFontSize);
            for (int i = 0; i < kLines; ++i) {
                SDL_Surface* s = TTF_RenderUTF8_Blended(f, LineText(i).c_str(), SDL_Color{26, 13, 5, 255});
                lines.push_back(SDL_CreateTextureFromSurface(r, s));
                lineRects.push_back({20, 10 + i * 31.5f, float(s->w), float(s->h)});
                SDL_FreeSurface(s);
            }
            TTF_CloseFont(f);
        }
    }
    // The textures belong to the device's renderer, so they are freed here, before the device
    // member goes.
    ~PlainScene() {
        if (sprite) SDL_DestroyTexture(sprite);
        for (auto* t : lines) SDL_DestroyTexture(t);
    }
    void Draw() {
        SDL_Renderer* r = device->sdl();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        if (sprite) {
            SDL_Rect src{0, 0, 96, 96};
            for (int i = 0; i < kSprites; ++i) {
                SDL_FRect d = SpriteRect(i);
                SDL_RenderCopyF(r, sprite, &src, &d);
            }
        }
        for (size_t i = 0; i < lines.size(); ++i) SDL_RenderCopyF(r, lines[i], nullptr, &lineRects[i]);
        // SDL may queue copies, so the flush makes the drawing happen inside the timed call.
        SDL_RenderFlush(r);
    }
};

void BM_Sprites300_Engine(benchmark::State& state) {
    EngineScene s(true, false);
    for (auto _ : state) s.renderer->RenderFrame();
    state.counters["draws"] = s.renderer->lastDrawCalls();
}
void BM_Sprites300_PlainSDL(benchmark::State& state) {
    PlainScene s(true, false);
    for (auto _ : state) s.Draw();
}
void BM_Text60_Engine(benchmark::State& state) {
    EngineScene s(false, true);
    for (auto _ : state) s.renderer->RenderFrame();
    state.counters["draws"] = s.renderer->lastDrawCalls();
}
void BM_Text60_PlainSDL(benchmark::State& state) {
    PlainScene s(false, true);
    for (auto _ : state) s.Draw();
}
// Counters and timers draw from the glyph atlas: every line, every frame, glyph by glyph.
void BM_Text60_GlyphAtlas(benchmark::State& state) {
    EngineScene s(false, true, engine::Text::RenderMode::Glyphs);
    for (auto _ : state) s.renderer->RenderFrame();
    state.counters["draws"] = s.renderer->lastDrawCalls();
}
// The worst case the cache avoids: every label's text changes every frame.
void BM_Text60_ChangingEveryFrame(benchmark::State& state) {
    EngineScene s(false, true);
    int n = 0;
    // The labels hang under Canvas, which is expected to be the first root.
    std::vector<engine::Text*> texts = s.eng.scene().roots()[0]->GetComponentsInChildren<engine::Text>();
    for (auto _ : state) {
        ++n;
        // Label i shows line i + n, so each label changes every frame, though 59 of the 60 strings
        // were on the next label one frame earlier.
        for (size_t i = 0; i < texts.size(); ++i) texts[i]->setText(LineText(static_cast<int>(i) + n));
        s.eng.Step(1.0f / 60.0f);
        s.renderer->RenderFrame();
    }
}
void BM_Frame_Engine(benchmark::State& state) {
    EngineScene s(true, true);
    for (auto _ : state) s.renderer->RenderFrame();
}
void BM_Frame_PlainSDL(benchmark::State& state) {
    PlainScene s(true, true);
    for (auto _ : state) s.Draw();
}

// The canvas walk alone (what the null renderer and every tap's raycast pay): 1,000 graphics in nested panels.
void BM_DrawList_1000Graphics(benchmark::State& state) {
    engine::Engine eng;
    engine::GameObject* canvas = eng.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int p = 0; p < 50; ++p) {
        engine::GameObject* panel = canvas->CreateChild("Panel");
        for (int i = 0; i < 20; ++i) panel->CreateChild("I")->AddComponent<engine::Image>();
    }
    engine::UIDrawList list;
    for (auto _ : state) {
        // The same list is rebuilt each time and the engine is not stepped, so every pass walks an
        // unchanged scene.
        list.Build(eng.scene());
        benchmark::DoNotOptimize(list.items().data());
    }
}

BENCHMARK(BM_DrawList_1000Graphics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sprites300_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites300_PlainSDL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text60_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text60_PlainSDL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text60_GlyphAtlas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text60_ChangingEveryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_PlainSDL)->Unit(benchmark::kMillisecond);

}  // namespace
