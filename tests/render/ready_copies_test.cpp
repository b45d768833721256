// The software renderer's ready copies: once a scaled or tinted copy repeats it is drawn from an image made
// ready at its size and colour (one of a single colour without per-pixel alpha), and that frame looks as the
// plain one did; turned copies land where SDL turns them; changed pixels are never shown stale, and the
// images stay inside their budget.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/CopyCache.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"

using namespace engine;

namespace {

// Art with a bit of everything a copy meets: opaque and translucent texels, hard edges and a gradient.
SDL_Surface* MakeArt(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Uint8 a = (x / 4 + y / 4) % 3 == 0 ? 255 : static_cast<Uint8>((x * 255) / w);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 5), 200, a);
        }
    return s;
}

class ReadyCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::CreateSoftware(540, 960);
        ASSERT_TRUE(device);
        ASSERT_TRUE(device->copyCache());
        view = Viewport::Fit({1080, 1920}, 540, 960);
    }
    // One frame: a backdrop to blend over, then `draw`; returns the pixels (caller frees).
    SDL_Surface* Frame(const std::function<void(Painter&)>& draw) {
        device->Clear(Color{0.2f, 0.3f, 0.4f, 1});
        Painter p(*device, view);
        p.FillQuad({0, 960, 1080, 960}, {}, Color{0.9f, 0.8f, 0.1f, 1});
        draw(p);
        SDL_RenderFlush(device->sdl());
        return device->ReadPixels();
    }
    // The largest channel difference over rows [y0, y1).
    static int MostApart(SDL_Surface* a, SDL_Surface* b, int y0 = 0, int y1 = 1 << 30) {
        int most = 0;
        for (int y = y0; y < std::min(y1, a->h); ++y) {
            const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
            const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
            for (int x = 0; x < a->w * 4; ++x) most = std::max(most, std::abs(pa[x] - pb[x]));
        }
        return most;
    }
    std::unique_ptr<RenderDevice> device;
    Viewport view;
};

TEST_F(ReadyCopiesTest, ARepeatedCopyLooksAsThePlainOneDid) {
    // A file image is filtered when scaled; a surface (a label) is sampled nearest. Scaled down, up, tinted,
    // translucent, cut by the clip: the frame drawn from ready images is within two steps in 255 of the
    // plain.
    namespace fs = std::filesystem;
    const fs::path png = fs::temp_directory_path() / ("lk_ready_art_" + std::to_string(::getpid()) + ".png");
    SDL_Surface* art = MakeArt(96, 64);
    ASSERT_EQ(IMG_SavePNG(art, png.string().c_str()), 0);
    std::shared_ptr<Texture> file = Texture::FromFile(png.string());
    std::shared_ptr<Texture> label = Texture::FromSurface(art, /*keepAfterUpload=*/true);
    // One colour (a dim's or a backdrop's white square): made ready without per-pixel alpha.
    SDL_Surface* whiteArt = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(whiteArt, nullptr, 0xffffffffu);
    std::shared_ptr<Texture> white = Texture::FromSurface(whiteArt, /*keepAfterUpload=*/true);
    struct Case {
        const char* what;
        Texture* texture;
        Rect src, dst;
        Color color;
        bool clipped;
    } cases[] = {
        {"filtered, down, white", file.get(), {0, 0, 96, 64}, {100, 1200, 120, 80}, Color::White(), false},
        {"filtered, up, tinted",
         file.get(),
         {8, 8, 48, 32},
         {100, 300, 700, 500},
         {0.9f, 0.6f, 0.3f, 1},
         false},
        {"filtered, up, translucent",
         file.get(),
         {0, 0, 96, 64},
         {50, 900, 900, 700},
         {1, 1, 1, 0.6f},
         false},
        {"filtered, same size, tinted",
         file.get(),
         {0, 0, 96, 64},
         {400, 1300, 192, 128},
         {0.5f, 1, 1, 0.8f},
         false},
        {"nearest, up, tinted",
         label.get(),
         {0, 0, 96, 64},
         {200, 200, 600, 400},
         {0.3f, 0.9f, 0.6f, 0.7f},
         false},
        {"filtered, up, clipped", file.get(), {0, 0, 96, 64}, {100, 600, 800, 600}, Color::White(), true},
        {"one colour, a dim",
         white.get(),
         {0, 0, 16, 16},
         {0, 0, 1080, 1920},
         {0.16f, 0.07f, 0.03f, 0.56f},
         false},
        {"one colour, a backdrop",
         white.get(),
         {0, 0, 16, 16},
         {0, 0, 1080, 1920},
         {0.23f, 0.16f, 0.12f, 1},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device->setReadyCopies(true);  // a fresh cache for each case
        auto draw = [&](Painter& p) {
            if (c.clipped) p.SetClip(Rect{0, 700, 1080, 500});
            p.DrawQuad(*c.texture, c.src, c.dst, {}, c.color);
        };
        SDL_Surface* plain = Frame(draw);  // first sight: drawn as always
        SDL_FreeSurface(Frame(draw));      // seen again: made ready
        SDL_Surface* ready = Frame(draw);
        ASSERT_TRUE(plain && ready);
        EXPECT_EQ(device->copyCache()->readyCount(), 1);
        if (c.clipped) {
            // Rows the clip cuts come from the whole ready image, where SDL samples the cut part afresh (a
            // shift under a pixel); outside the clip nothing is drawn either way.
            EXPECT_EQ(MostApart(plain, ready, 0, 360), 0);
            EXPECT_EQ(MostApart(plain, ready, 610), 0);
        } else {
            EXPECT_LE(MostApart(plain, ready), 2);  // its fast blend rounds a little differently
        }
        SDL_FreeSurface(plain);
        SDL_FreeSurface(ready);
    }
    fs::remove(png);
}

TEST_F(ReadyCopiesTest, PixelsChangedInPlaceAreNeverShownStale) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    std::shared_ptr<Texture> page = Texture::FromSurface(s, /*keepAfterUpload=*/true);
    auto draw = [&](Painter& p) { p.DrawQuad(*page, {0, 0, 32, 32}, {0, 0, 1080, 1920}, {}, {1, 1, 1, 1}); };
    for (int i = 0; i < 3; ++i) SDL_FreeSurface(Frame(draw));
    ASSERT_EQ(device->copyCache()->readyCount(), 1);
    // A glyph page grows this way.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    page->MarkDirty(0, 0, 32, 32);
    SDL_Surface* after = Frame(draw);
    const auto* px = static_cast<const Uint8*>(after->pixels) + 480 * after->pitch + 270 * 4;  // RGBA
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[2], 255);
    SDL_FreeSurface(after);
}

TEST_F(ReadyCopiesTest, ReadyImagesStayInsideTheirBudget) {
    // Full-screen copies at ever new sizes, each drawn twice: the images made ready never pass the budget
    // (six screens), and those a frame no longer draws make room.
    SDL_Surface* s = MakeArt(16, 16);
    std::shared_ptr<Texture> t = Texture::FromSurface(s, /*keepAfterUpload=*/true);
    const size_t budget = 6u * 540 * 960 * 4;
    for (int i = 0; i < 20; ++i) {
        auto draw = [&](Painter& p) {
            p.DrawQuad(*t, {0, 0, 16, 16}, {0, 0, 1080.0f - i * 8, 1920}, {}, {1, 1, 1, 0.5f});
        };
        SDL_FreeSurface(Frame(draw));
        SDL_FreeSurface(Frame(draw));
        EXPECT_LE(device->copyCache()->residentBytes(), budget);
    }
    EXPECT_GE(device->copyCache()->readyCount(), 1);
}

}  // namespace

namespace {

// Where the ink of a frame sits, and how much of it: the centre of mass of its difference from `bg`.
struct Ink {
    double x = 0, y = 0, mass = 0;
};
Ink InkOf(SDL_Surface* s, SDL_Surface* bg) {
    Ink ink;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const auto* q = static_cast<const Uint8*>(bg->pixels) + y * bg->pitch + x * 4;
            const double m = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            ink.x += m * x;
            ink.y += m * y;
            ink.mass += m;
        }
    if (ink.mass > 0) ink.x /= ink.mass, ink.y /= ink.mass;
    return ink;
}

TEST_F(ReadyCopiesTest, ATurnedCopyLandsWhereSdlTurnsIt) {
    // Turned (a spinning glow) and mirrored, scaled up, over black: a plain-coloured image's ink is centred
    // on the copy's centre, SDL's own rotation within its rounding of it; a graded image's ink stands where
    // SDL puts it (mirrored the wrong way it would be tens of pixels off), with as much of it.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path();
    const std::string pid = std::to_string(::getpid());
    SDL_Surface* graded = MakeArt(96, 64);
    SDL_Surface* plainArt = MakeArt(96, 64);
    SDL_FillRect(plainArt, nullptr, SDL_MapRGBA(plainArt->format, 40, 200, 220, 255));
    const fs::path gradedPng = dir / ("lk_turn_graded_" + pid + ".png"),
                   plainPng = dir / ("lk_turn_plain_" + pid + ".png");
    ASSERT_EQ(IMG_SavePNG(graded, gradedPng.string().c_str()), 0);
    ASSERT_EQ(IMG_SavePNG(plainArt, plainPng.string().c_str()), 0);
    SDL_FreeSurface(graded);
    SDL_FreeSurface(plainArt);
    auto frame = [&](const std::function<void(Painter&)>& draw) {
        device->Clear(Color::Black());
        Painter p(*device, view);
        draw(p);
        SDL_RenderFlush(device->sdl());
        return device->ReadPixels();
    };
    SDL_Surface* black = frame([](Painter&) {});
    for (const fs::path& png : {plainPng, gradedPng}) {
        std::shared_ptr<Texture> art = Texture::FromFile(png.string());
        const bool plainColoured = png == plainPng;
        for (float degrees : {17.0f, 90.0f, 200.0f})
            for (bool mirror : {false, true}) {
                SCOPED_TRACE(png.filename().string() + " " + std::to_string(degrees) +
                             (mirror ? " mirrored" : ""));
                device->setReadyCopies(true);
                Affine2D world = Affine2D::Translate({540, 960}) * Affine2D::RotateDegrees(degrees) *
                                 Affine2D::Scale({mirror ? -1.0f : 1.0f, 1});
                auto draw = [&](Painter& p) {
                    p.DrawQuad(*art, {0, 0, 96, 64}, {-300, -200, 600, 400}, world, {});
                };
                SDL_Surface* bySdl = frame(draw);
                SDL_FreeSurface(frame(draw));
                SDL_Surface* turned = frame(draw);
                EXPECT_EQ(device->copyCache()->readyCount(), 1);
                Ink a = InkOf(bySdl, black), b = InkOf(turned, black);
                if (plainColoured) {
                    EXPECT_NEAR(b.x, 269.5, 0.3);  // pixel indices: the centre of pixel x is x + 0.5
                    EXPECT_NEAR(b.y, 479.5, 0.3);
                }
                EXPECT_NEAR(a.x, b.x, 1.5);
                EXPECT_NEAR(a.y, b.y, 1.5);
                EXPECT_NEAR(a.mass, b.mass, a.mass * 0.03);
                SDL_FreeSurface(bySdl);
                SDL_FreeSurface(turned);
            }
    }
    SDL_FreeSurface(black);
    fs::remove(gradedPng);
    fs::remove(plainPng);
}

}  // namespace
