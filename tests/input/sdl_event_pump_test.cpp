// SDL events become event-system input: window coordinates go through the viewport to canvas units, text
// and keys reach the focused box, quit reaches the engine.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/input/SdlEventPump.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Button.h"
#include "tests/engine_ui/UiFixture.h"

using namespace engine;

namespace {

class SdlEventPumpTest : public lktest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        saved = Viewport::Current();
        // A 540x1060 window: the 540x960 canvas area sits 50 pixels down.
        Viewport::SetCurrent(Viewport::Fit({1080, 1920}, 540, 1060));
        pump = std::make_unique<SdlEventPump>(engine, nullptr);
    }
    void TearDown() override {
        pump.reset();
        Viewport::SetCurrent(saved);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = 0;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    Viewport saved;
    std::unique_ptr<SdlEventPump> pump;
};

TEST_F(SdlEventPumpTest, MouseClickLandsInCanvasUnitsAndQuitStops) {
    // A button at canvas (200, 1700): window pixel (100, 50 + 110).
    GameObject* go = MakeImage("B", canvas, {200, 1700}, {100, 100});
    int clicks = 0;
    go->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 160);
    Mouse(SDL_MOUSEBUTTONUP, 100, 160);
    Step();
    EXPECT_EQ(clicks, 1);
    // The same spot without the letterbox offset misses.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 110 - 60);
    Mouse(SDL_MOUSEBUTTONUP, 100, 110 - 60);
    Step();
    EXPECT_EQ(clicks, 1);
    // Copies of touches as mouse events are ignored (touches come as touches).
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.x = 100;
    e.button.y = 160;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    Step();
    EXPECT_EQ(clicks, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Step();
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
