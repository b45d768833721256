// Renders scenes on the software surface and checks what a player would see: colours of known areas,
// draw order, clipping, group alpha, fills, slices, text ink and letterboxing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/render/TestAtlas.h"

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
};

class FrameRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = Resources::Root();
        Resources::SetRoot(lktest::WriteTestAtlas());
        device = RenderDevice::CreateSoftware(540, 960);
        ASSERT_TRUE(device);
        renderer = std::make_unique<FrameRenderer>(engine, device.get());
        renderer->setAutoRender(false);
        canvasGo = engine.scene().CreateObject("Canvas");
        canvasGo->AddComponent<Canvas>();
        canvasGo->AddComponent<CanvasScaler>();
    }
    void TearDown() override { Resources::SetRoot(oldRoot); }

    // An object anchored at the canvas origin: `x, y` is its centre in canvas units.
    GameObject* Place(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* go = parent->CreateChild(name);
        go->rect().anchorMin = go->rect().anchorMax = {0, 0};
        go->rect().anchoredPosition = {x, y, 0};
        go->rect().sizeDelta = {w, h};
        return go;
    }
    Image* PlaceImage(const std::string& name, GameObject* parent, float x, float y, float w, float h,
                      Color c) {
        auto* img = Place(name, parent, x, y, w, h)->AddComponent<Image>();
        img->color = c;
        return img;
    }

    void Render() {
        engine.Step(1.0f / 60.0f);
        renderer->RenderFrame();
        if (frame) SDL_FreeSurface(frame);
        frame = device->ReadPixels();
        ASSERT_TRUE(frame);
        // LK_SHOT_DIR=/tmp/shots keeps each test's last frame to look at.
        if (const char* dir = std::getenv("LK_SHOT_DIR"))
            device->SavePng(std::string(dir) + "/" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    }
    // Pixel at a canvas-space point (540x960 surface = half scale).
    Rgba At(float cx, float cy) const {
        return AtPixel(static_cast<int>(cx * 0.5f), static_cast<int>((1920 - cy) * 0.5f));
    }
    Rgba AtPixel(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static bool Near(Rgba a, Rgba b, int tol = 8) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }
    // Pixels in a canvas-space box whose colour differs from `bg`.
    int InkIn(float x0, float y0, float x1, float y1, Rgba bg) const {
        int n = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2)
                if (!Near(At(x, y), bg, 40)) ++n;
        return n;
    }
    ~FrameRenderTest() override {
        if (frame) SDL_FreeSurface(frame);
    }

    std::filesystem::path oldRoot;
    Engine engine;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<FrameRenderer> renderer;
    GameObject* canvasGo = nullptr;
    SDL_Surface* frame = nullptr;
};

TEST_F(FrameRenderTest, ColoursDrawOrderAndGroupAlpha) {
    PlaceImage("Bg", canvasGo, 540, 960, 1080, 1920, {0.2f, 0.2f, 0.2f, 1});
    PlaceImage("A", canvasGo, 300, 1500, 200, 200, {1, 0, 0, 1});
    PlaceImage("B", canvasGo, 400, 1500, 200, 200, {0, 0, 1, 1});  // later sibling draws on top
    GameObject* faded = Place("Faded", canvasGo, 540, 500, 400, 400);
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    PlaceImage("White", faded, 0, 0, 0, 0, {1, 1, 1, 1})->rect().anchorMax = {1, 1};
    Render();
    EXPECT_TRUE(Near(At(250, 1500), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(350, 1500), {0, 0, 255, 255}));
    Rgba half = At(540, 500);
    EXPECT_TRUE(Near(half, {153, 153, 153, 255}, 6))
        << half.r << "," << half.g << "," << half.b;  // half white over dark grey
    EXPECT_TRUE(Near(At(100, 100), {51, 51, 51, 255}));
}

TEST_F(FrameRenderTest, CanvasSortingOverridesSceneOrder) {
    GameObject* top = engine.scene().CreateObject("Top");
    auto* topCanvas = top->AddComponent<Canvas>();
    topCanvas->sortingOrder = 5;
    top->AddComponent<CanvasScaler>();
    PlaceImage("Green", top, 540, 960, 300, 300, {0, 1, 0, 1});
    // Scene order puts this one later, but its order is lower.
    GameObject* low = engine.scene().CreateObject("Low");
    low->AddComponent<Canvas>()->sortingOrder = 1;
    low->AddComponent<CanvasScaler>();
    PlaceImage("Red", low, 540, 960, 300, 300, {1, 0, 0, 1});
    // A nested canvas with override sorting jumps above both.
    GameObject* nested = Place("Nested", low, 540, 960, 100, 100);
    auto* nc = nested->AddComponent<Canvas>();
    nc->overrideSorting = true;
    nc->sortingOrder = 9;
    PlaceImage("Blue", nested, 0, 0, 0, 0, {0, 0, 1, 1})->rect().anchorMax = {1, 1};
    Render();
    EXPECT_TRUE(Near(At(540 + 120, 960), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(540, 960), {0, 0, 255, 255}));
}

TEST_F(FrameRenderTest, RectMaskClipsChildren) {
    GameObject* mask = Place("Mask", canvasGo, 540, 960, 400, 400);
    mask->AddComponent<RectMask2D>();
    PlaceImage("Big", mask, 0, 0, 1000, 1000, {1, 1, 0, 1})->rect().anchorMin = {0.5f, 0.5f};
    mask->FindChild("Big")->rect().anchorMax = {0.5f, 0.5f};
    Render();
    EXPECT_TRUE(Near(At(540, 960), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(540 + 250, 960), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(540, 960 + 250), {0, 0, 0, 255}));
}

TEST_F(FrameRenderTest, SpritesSimpleSlicedFilledMirrored) {
    auto* simple = PlaceImage("Quad", canvasGo, 300, 1600, 320, 160, Color::White());
    simple->SetSpriteByName("quad");
    ASSERT_TRUE(simple->sprite());
    auto* mirrored = PlaceImage("Mirror", canvasGo, 800, 1600, 320, 160, Color::White());
    mirrored->SetSpriteByName("quad");
    mirrored->rect().localScale = {-1, 1, 1};
    // A quarter turn counter-clockwise puts the yellow (left) half at the bottom.
    auto* turned = PlaceImage("Turned", canvasGo, 900, 1300, 240, 120, Color::White());
    turned->SetSpriteByName("quad");
    turned->rect().localRotation = 90;
    auto* sliced = PlaceImage("Frame", canvasGo, 300, 1000, 400, 200, Color::White());
    sliced->SetSpriteByName("frame");
    sliced->type = Image::Type::Sliced;
    auto* bar = PlaceImage("Bar", canvasGo, 800, 1000, 400, 100, Color::White());
    bar->SetSpriteByName("red");
    bar->type = Image::Type::Filled;
    bar->setFillAmount(0.25f);
    // A bordered sprite fills sliced: the filled part ends in the sprite's own border, not a stretched cut.
    auto* roundBar = PlaceImage("RoundBar", canvasGo, 300, 700, 400, 100, Color::White());
    roundBar->SetSpriteByName("frame");
    roundBar->type = Image::Type::Filled;
    roundBar->setFillAmount(0.5f);
    auto* radial = PlaceImage("Radial", canvasGo, 540, 400, 400, 400, Color::White());
    radial->SetSpriteByName("green");
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = 2;  // from the top, clockwise
    radial->setFillAmount(0.25f);
    // Native size takes the sprite's pixels; preserving the aspect letterboxes a 2:1 sprite in a square.
    auto* native = PlaceImage("Native", canvasGo, 100, 200, 10, 10, Color::White());
    native->SetSpriteByName("quad");
    native->SetNativeSize();
    EXPECT_EQ(native->rect().Size(), (Vec2{32, 16}));
    auto* fitted = PlaceImage("Fitted", canvasGo, 900, 300, 200, 200, Color::White());
    fitted->SetSpriteByName("quad");
    fitted->preserveAspect = true;
    Render();
    EXPECT_TRUE(Near(At(850, 300), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(850, 380), {0, 0, 0, 255}));       // above the fitted 200x100 picture
    EXPECT_TRUE(Near(At(220, 1600), {255, 255, 0, 255}));  // left half yellow
    EXPECT_TRUE(Near(At(380, 1600), {255, 0, 255, 255}));
    EXPECT_TRUE(Near(At(720, 1600), {255, 0, 255, 255}));  // mirrored: magenta on the left
    EXPECT_TRUE(Near(At(880, 1600), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(900, 1240), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(900, 1360), {255, 0, 255, 255}));
    EXPECT_TRUE(Near(At(980, 1300), {0, 0, 0, 255}));  // only 120 wide now
    // Slice: the 8-unit border stays 8 units wide; the middle is white.
    EXPECT_TRUE(Near(At(104, 1000), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(120, 1000), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(300, 1000), {255, 255, 255, 255}));
    // Horizontal fill from the left: the first quarter only.
    EXPECT_TRUE(Near(At(620, 1000), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(760, 1000), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(104, 700), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(200, 700), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(296, 700), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(320, 700), {0, 0, 0, 255}));
    // Radial quarter from the top clockwise covers the upper-right quadrant only.
    EXPECT_TRUE(Near(At(640, 500), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(440, 500), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(640, 300), {0, 0, 0, 255}));
}

TEST_F(FrameRenderTest, TextInksItsBoxInColourAndLetterboxStaysBlack) {
    PlaceImage("Bg", canvasGo, 540, 960, 1080, 1920, {1, 1, 1, 1});
    auto* text = Place("Title", canvasGo, 540, 1400, 800, 200)->AddComponent<Text>();
    text->setText("Lantern <color=#ff0000>厨房</color>");
    text->fontSize = 80;
    text->color = Color::Black();
    text->alignment = TextAnchor::MiddleCenter;
    Render();
    Rgba white{255, 255, 255, 255};
    EXPECT_GT(InkIn(140, 1300, 940, 1500, white), 200);
    EXPECT_EQ(InkIn(140, 1000, 940, 1200, white), 0);
    // Some ink is red (the tagged part) and some is black.
    int red = 0, black = 0;
    for (float y = 1300; y < 1500; y += 2)
        for (float x = 140; x < 940; x += 2) {
            Rgba p = At(x, y);
            red += p.r > 200 && p.g < 60 && p.b < 60;
            black += p.r < 60 && p.g < 60 && p.b < 60;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(black, 50);

    // A wide device letterboxes: bars left and right stay the clear colour.
    device = RenderDevice::CreateSoftware(960, 540);
    renderer->setDevice(device.get());
    Render();
    EXPECT_TRUE(Near(AtPixel(10, 270), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(AtPixel(480, 10), {255, 255, 255, 255}));
}

TEST_F(FrameRenderTest, CounterTextDrawsFromGlyphAtlasWithTheSameInk) {
    PlaceImage("Bg", canvasGo, 540, 960, 1080, 1920, {1, 1, 1, 1});
    auto* steady = Place("Steady", canvasGo, 540, 1400, 800, 120)->AddComponent<Text>();
    auto* counter = Place("Counter", canvasGo, 540, 1000, 800, 120)->AddComponent<Text>();
    for (auto* t : {steady, counter}) {
        t->fontSize = 80;
        t->color = {0, 0, 0.6f, 1};
        t->alignment = TextAnchor::MiddleCenter;
        t->setText("金币 12345");
    }
    Render();
    // A number that changes every frame (a counting tween) switches to the glyph atlas.
    for (int i = 0; i < 3; ++i) {
        counter->setText("金币 1234" + std::to_string(i));
        Render();
    }
    counter->setText("金币 12345");
    Render();
    EXPECT_FALSE(steady->drewFromGlyphAtlas());
    EXPECT_TRUE(counter->drewFromGlyphAtlas());
    EXPECT_EQ(steady->labelRenders(), 1);  // rendered once, drawn from its texture since
    Rgba white{255, 255, 255, 255};
    int a = InkIn(140, 1340, 940, 1460, white), b = InkIn(140, 940, 940, 1060, white);
    EXPECT_GT(a, 200);
    EXPECT_NEAR(b, a, a * 0.1);
}

// A window keeps its last frame: an unchanged scene is not drawn again, any change (or a forced redraw after
// the window was uncovered) is.
TEST_F(FrameRenderTest, UnchangedFramesAreSkippedAndAnyChangeIsDrawn) {
    auto* box = PlaceImage("Box", canvasGo, 540, 960, 200, 200, Color{1, 0, 0, 1});
    renderer->setSkipUnchanged(true);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
    } steps[] = {
        {"first frame", [] {}, true},
        {"nothing changed", [] {}, false},
        {"a colour", [&] { box->color = {0, 1, 0, 1}; }, true},
        {"again nothing", [] {}, false},
        {"a move", [&] { box->rect().anchoredPosition.x += 3; }, true},
        {"a fade", [&] { box->color.a = 0.5f; }, true},
        {"forced", [&] { renderer->ForceRedraw(); }, true},
        {"still", [] {}, false},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        st.change();
        engine.Step(1.0f / 60.0f);
        renderer->RenderFrame();
        EXPECT_EQ(renderer->lastSkipped(), !st.drawn);
    }
}

// A page decoded on a worker goes up in bands; drawing from it before the last band finishes it at once.
TEST_F(FrameRenderTest, APageUploadsInBandsAndADrawFinishesIt) {
    auto tex = Texture::FromFile(engine::Resources::Root().string() + "/Image/Image_0.png");
    tex->DecodeAhead();
    for (int i = 0; i < 200 && !tex->ReadyToUpload(); ++i) SDL_Delay(5);
    ASSERT_TRUE(tex->ReadyToUpload());
    EXPECT_FALSE(tex->UploadSome(*device, 8));  // 8 of 32 rows
    EXPECT_FALSE(tex->uploaded());
    auto* quad = PlaceImage("Quad", canvasGo, 540, 960, 320, 160, Color::White());
    quad->setSprite(std::make_shared<Sprite>(Sprite{"quad", tex, 0, 16, 32, 16}));
    Render();  // draws rows 16-31, which were not up yet
    EXPECT_TRUE(tex->uploaded());
    EXPECT_TRUE(Near(At(460, 960), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(620, 960), {255, 0, 255, 255}));
}

}  // namespace

TEST_F(FrameRenderTest, TiledSpritesRepeatAtTheirSizeKeepBordersAndSkipWhatIsOffCanvas) {
    // "quad" is 32 x 16, yellow then magenta: tiled over 100 x 16 it repeats every 32 units, the last cut.
    auto* strip = PlaceImage("Strip", canvasGo, 500, 1700, 100, 16, Color::White());
    strip->SetSpriteByName("quad");
    strip->type = Image::Type::Tiled;
    // "frame" has 8-unit borders: tiled over 200 x 100 the borders stay, the white middle repeats.
    auto* framed = PlaceImage("Framed", canvasGo, 500, 1400, 200, 100, Color::White());
    framed->SetSpriteByName("frame");
    framed->type = Image::Type::Tiled;
    // A strip mostly off the canvas issues only the tiles that can show.
    auto* wide = PlaceImage("Wide", canvasGo, 540, 600, 7000, 16, Color::White());
    wide->SetSpriteByName("quad");
    wide->type = Image::Type::Tiled;
    std::vector<Painter::Issued> issued;
    Painter::record = &issued;
    Render();
    Painter::record = nullptr;
    const float left = 500 - 50;
    for (float x : {left + 8, left + 40, left + 72}) EXPECT_TRUE(Near(At(x, 1700), {255, 255, 0, 255})) << x;
    for (float x : {left + 24, left + 56, left + 88}) EXPECT_TRUE(Near(At(x, 1700), {255, 0, 255, 255})) << x;
    EXPECT_TRUE(Near(At(left + 98, 1700), {255, 255, 0, 255}));  // the cut tile starts yellow again
    EXPECT_TRUE(Near(At(404, 1400), {0, 0, 255, 255}));          // left border, 8 wide
    EXPECT_TRUE(Near(At(500, 1400), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(596, 1400), {0, 0, 255, 255}));
    int wideTiles = 0;
    for (auto& d : issued)
        if (std::abs(d.dst.y - (1920 - 608) * 0.5f) < 4) ++wideTiles;  // half-scale surface
    EXPECT_LE(wideTiles, 1080 / 32 + 2);
    EXPECT_GE(wideTiles, 1080 / 32);
}

namespace {

// A backdrop the layout marks opaque hides what lies under it: only it and what is above it are drawn, and
// only while it is whole, unfaded and over the entire canvas.
TEST_F(FrameRenderTest, AnOpaqueFullCanvasBackdropHidesWhatIsUnderIt) {
    PlaceImage("Under", canvasGo, 300, 300, 200, 200, Color{1, 0, 0, 1});
    auto* backdrop = PlaceImage("Backdrop", canvasGo, 540, 960, 1080, 1920, Color{0, 0, 1, 1});
    PlaceImage("Over", canvasGo, 800, 300, 100, 100, Color{0, 1, 0, 1});
    struct Case {
        const char* what;
        bool opaque;
        float alpha, width;
        int calls;
    } cases[] = {
        {"marked opaque", true, 1, 1080, 2},
        {"not marked", false, 1, 1080, 3},
        {"fading", true, 0.5f, 1080, 3},
        {"narrower than the canvas", true, 1, 1000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backdrop->opaque = c.opaque;
        backdrop->color.a = c.alpha;
        backdrop->rect().sizeDelta = {c.width, 1920};
        Render();
        EXPECT_EQ(renderer->lastDrawCalls(), c.calls);
    }
}

}  // namespace

namespace {

// Atlas pages nothing drew for a while give their pixels back, and come back when drawn again.
TEST_F(FrameRenderTest, AnIdlePageIsLetGoAndDrawsAgainWhenItShows) {
    auto atlas = SpriteAtlas::Named("Image");
    ASSERT_TRUE(atlas);
    auto* red = PlaceImage("Red", canvasGo, 540, 960, 160, 160, Color::White());
    red->SetSpriteByName("red");
    Render();
    EXPECT_TRUE(Near(At(540, 960), {255, 0, 0, 255}));
    EXPECT_EQ(atlas->ResidentPages(), 1);
    red->gameObject()->SetActive(false);
    // Drawn frames alone do not age it; seconds without a draw do.
    for (int f = 0; f < 30; ++f) renderer->RenderFrame();
    EXPECT_EQ(atlas->ResidentPages(), 1);
    for (double t = 0; t <= FrameRenderer::kReleaseAfterSeconds + 1.5; t += 0.25) {
        engine.Step(0.25f);
        renderer->RenderFrame();
    }
    EXPECT_EQ(atlas->ResidentPages(), 0);
    EXPECT_EQ(atlas->ResidentBytes(), 0u);
    red->gameObject()->SetActive(true);
    Render();
    EXPECT_TRUE(Near(At(540, 960), {255, 0, 0, 255}));
    EXPECT_EQ(atlas->ResidentPages(), 1);
}

// A window never waits for a decode: the sprite shows once the worker is done. Art hidden under a
// full-screen backdrop starts decoding at once, so it is ready when the backdrop goes.
TEST_F(FrameRenderTest, AWindowDrawsAPageOnceDecodedAndPrefetchesWhatABackdropHides) {
    device->setWaitsForImages(false);
    const std::string page = engine::Resources::Root().string() + "/Image/Image_0.png";
    auto shown = Texture::FromFile(page), hidden = Texture::FromFile(page);
    auto* quad = PlaceImage("Quad", canvasGo, 300, 960, 320, 160, Color::White());
    quad->setSprite(std::make_shared<Sprite>(Sprite{"quad", shown, 0, 16, 32, 16}));
    auto* under = PlaceImage("Under", canvasGo, 800, 960, 100, 100, Color::White());
    under->setSprite(std::make_shared<Sprite>(Sprite{"red", hidden, 0, 0, 16, 16}));
    auto* backdrop = PlaceImage("Backdrop", canvasGo, 540, 960, 1080, 1920, Color{0, 0, 1, 1});
    backdrop->opaque = true;
    quad->gameObject()->SetAsLastSibling();

    Render();  // the first draw only starts the decode
    EXPECT_TRUE(Near(At(220, 960), {0, 0, 255, 255}));
    EXPECT_TRUE(shown->decoding());
    EXPECT_TRUE(hidden->decoding());
    EXPECT_FALSE(hidden->uploaded());
    for (int i = 0; i < 200 && !(shown->ReadyToUpload() && hidden->ReadyToUpload()); ++i) SDL_Delay(5);
    Render();
    EXPECT_TRUE(Near(At(220, 960), {255, 255, 0, 255}));
    backdrop->gameObject()->SetActive(false);
    Render();  // decoded ahead: shows in the very frame the backdrop goes
    EXPECT_TRUE(Near(At(800, 960), {255, 0, 0, 255}));
}

}  // namespace
