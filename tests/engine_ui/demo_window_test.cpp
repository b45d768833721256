// The widget demo: the app's headless screenshot shows it (colours of known areas, text ink in the title and
// rows), and taps and drags through the event system work its widgets.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/DemoWindow.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LoopList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/HeadlessGame.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

class Shot {
public:
    explicit Shot(const std::string& path) : s_(IMG_Load(path.c_str())) {
        if (s_) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s_);
            s_ = c;
        }
    }
    ~Shot() {
        if (s_) SDL_FreeSurface(s_);
    }
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    // Canvas units (1080x1920, y up) to the 540x960 picture.
    Rgb At(float cx, float cy) const {
        int x = static_cast<int>(cx * w() / 1080), y = static_cast<int>((1920 - cy) * h() / 1920);
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels in a canvas box close to a colour.
    int Count(float x0, float y0, float x1, float y1, Rgb c, int tol = 40) const {
        int n = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2) {
                Rgb p = At(x, y);
                n += std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol && std::abs(p.b - c.b) <= tol;
            }
        return n;
    }

private:
    SDL_Surface* s_;
};

bool Near(Rgb a, Rgb b, int tol = 6) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST(DemoWindowScreenshot, HeadlessAppShotShowsTheWindow) {
    std::string out =
        (std::filesystem::temp_directory_path() / ("lk_demo_" + std::to_string(::getpid()) + ".png"))
            .string();
    std::string cmd = std::string(LK_APP_RUNNER) + LK_APP_PATH + " --headless --frames 10 --demo-ui --screenshot-size 540x960 --screenshot " + out +
                      " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    Shot shot(out);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.w(), 540);
    EXPECT_EQ(shot.h(), 960);
    const Rgb wood{0x3b, 0x1f, 0x14}, red{0xb3, 0x26, 0x1e}, gold{0xd4, 0xa0, 0x17},
        titleInk{0xff, 0xe9, 0xa8}, row{0xff, 0xf8, 0xe8};
    EXPECT_TRUE(Near(shot.At(20, 20), wood));     // background outside the panel
    EXPECT_TRUE(Near(shot.At(80, 1840), red));    // header corner
    EXPECT_TRUE(Near(shot.At(105, 1527), gold));  // the Start button
    // The title has ink in its colour across both halves (Chinese on the left, English on the right).
    EXPECT_GT(shot.Count(100, 1680, 500, 1830, titleInk), 150);
    EXPECT_GT(shot.Count(560, 1680, 1000, 1830, titleInk), 150);
    // The first row is drawn, with dark text on it.
    EXPECT_TRUE(Near(shot.At(900, 974), row));
    EXPECT_GT(shot.Count(130, 950, 500, 1000, wood, 60), 40);
    std::filesystem::remove(out);
}

class DemoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.scene().CreateObject("EventSystem")->AddComponent<EventSystem>();
        root = game.Instantiate("templates/DemoWindow");
        ASSERT_TRUE(root);
        demo = root->GetComponent<DemoWindow>();
        events = EventSystem::Current();
        game.Step(2);
    }
    void Tap(Vec2 p) {
        events->PointerDown(0, p);
        game.Step();
        events->PointerUp(0, p);
        game.Step();
    }
    void Drag(Vec2 from, Vec2 to, int steps) {
        events->PointerDown(0, from);
        game.Step();
        for (int i = 1; i <= steps; ++i) {
            events->PointerMove(0, Vec2::Lerp(from, to, float(i) / steps));
            game.Step();
        }
        events->PointerUp(0, to);
        game.Step();
    }
    lk_test::HeadlessGame game;
    GameObject* root = nullptr;
    DemoWindow* demo = nullptr;
    EventSystem* events = nullptr;
};

TEST_F(DemoWindowTest, ButtonsTogglesInputAndList) {
    Tap({235, 1480});
    EXPECT_EQ(demo->lastStatus(), "点击 Clicked: 开始 Start");
    EXPECT_EQ(root->FindChild("Panel/Status")->GetComponent<Text>()->text(), demo->lastStatus());

    auto* sound = root->FindChild("Panel/Sound")->GetComponent<Toggle>();
    ASSERT_TRUE(sound->isOn());
    Tap({305, 1330});
    EXPECT_FALSE(sound->isOn());
    EXPECT_FALSE(root->FindChild("Panel/Sound/Box/Check")->activeSelf());

    auto* chinese = root->FindChild("Panel/Lang/Chinese")->GetComponent<Toggle>();
    auto* english = root->FindChild("Panel/Lang/English")->GetComponent<Toggle>();
    Tap({880, 1330});
    EXPECT_TRUE(english->isOn());
    EXPECT_FALSE(chinese->isOn());

    Tap({540, 1200});
    events->TextInput("小王");
    events->KeyDown(SDLK_RETURN);
    game.Step();
    EXPECT_EQ(demo->lastStatus(), "你好 Hello, 小王");

    auto* list = root->FindChild("Panel/List")->GetComponent<LoopList>();
    EXPECT_EQ(list->itemCount(), 100);
    Tap({540, 974});  // the first row
    EXPECT_EQ(demo->lastStatus(), "第 1 行 · Row 1");
    Drag({540, 300}, {540, 900}, 10);
    game.Step(90);
    EXPECT_GT(list->ScrollOffset(), 400);
    EXPECT_EQ(list->ShownItem(0), nullptr);  // recycled
    EXPECT_LT(list->ShownIndices().size(), 14u);
    EXPECT_EQ(demo->lastStatus(), "第 1 行 · Row 1");  // the drag did not click a row
    // LK_SHOT_DIR=/tmp/shots keeps a picture of the scrolled window to look at.
    if (const char* dir = std::getenv("LK_SHOT_DIR")) {
        auto device = RenderDevice::CreateSoftware(540, 960);
        FrameRenderer renderer(game.engine(), device.get());
        renderer.RenderFrame();
        device->SavePng(std::string(dir) + "/DemoScrolled.png");
    }

    // Close quits.
    Tap({845, 1480});
    EXPECT_TRUE(game.engine().quitRequested());
}

}  // namespace
