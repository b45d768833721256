// SDL event translation for windowed runs.
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Viewport.h"

namespace engine {

// Drains SDL's event queue each time the Platform phase hook runs and passes pointer, wheel, text
// and key input to the current EventSystem, with positions converted to canvas units. The
// EventSystem only queues them and acts on them in its own Process call. Quit requests and audio
// pausing work even when there is no EventSystem. The hook captures this object, so the destructor
// removes it, and the engine must outlive the pump.
SdlEventPump::SdlEventPump(Engine& engine, SDL_Renderer* renderer) : engine_(engine), renderer_(renderer) {
    // Touches arrive as touches; we do not want SDL's copies of them as mouse clicks too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    hookId_ = engine_.AddHook(FramePhase::Platform, "SdlEventPump", [this] { Poll(); });
}

SdlEventPump::~SdlEventPump() { engine_.RemoveHook(hookId_); }

void SdlEventPump::Poll() {
    EventSystem* es = EventSystem::Current();
    // Goes from window to the renderer's logical coordinates, then to canvas units. Without a
    // renderer, the window position is used as the logical one.
    auto toCanvas = [this](float wx, float wy) {
        float lx = wx, ly = wy;
        if (renderer_) SDL_RenderWindowToLogical(renderer_, static_cast<int>(wx), static_cast<int>(wy), &lx, &ly);
        return Viewport::Current().ToCanvas({lx, ly});
    };
    // SDL reports finger positions as fractions of the window, so x = 0.5 in a window 800 wide
    // becomes 400. If the window is not found, the size stays 0 and the touch maps to the window
    // origin.
    auto fingerToCanvas = [&](const SDL_TouchFingerEvent& f) {
        int w = 0, h = 0;
        if (SDL_Window* win = SDL_GetWindowFromID(f.windowID)) SDL_GetWindowSize(win, &w, &h);
        return toCanvas(f.x * w, f.y * h);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: engine_.RequestQuit(); break;
            case SDL_APP_WILLENTERBACKGROUND: AudioSystem::Instance().SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: AudioSystem::Instance().SetPaused(false); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) AudioSystem::Instance().SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) AudioSystem::Instance().SetPaused(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The device check drops mouse events that SDL makes from touches, which would
                // otherwise press pointer 0 beside the finger's own pointer.
                if (es && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    es->PointerDown(0, toCanvas(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (es && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    es->PointerUp(0, toCanvas(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                // Stored even without an EventSystem, because the wheel case below takes its
                // position from here.
                lastX_ = float(e.motion.x);
                lastY_ = float(e.motion.y);
                if (es && e.motion.which != SDL_TOUCH_MOUSEID) es->PointerMove(0, toCanvas(lastX_, lastY_));
                break;
            case SDL_MOUSEWHEEL:
                if (es) es->Scroll(toCanvas(lastX_, lastY_), {float(e.wheel.x), float(e.wheel.y)});
                break;
            case SDL_FINGERDOWN:
                // Adding 1 keeps finger 0 apart from the mouse, which uses pointer id 0.
                if (es) es->PointerDown(static_cast<int>(e.tfinger.fingerId) + 1, fingerToCanvas(e.tfinger));
                break;
            case SDL_FINGERMOTION:
                if (es) es->PointerMove(static_cast<int>(e.tfinger.fingerId) + 1, fingerToCanvas(e.tfinger));
                break;
            case SDL_FINGERUP:
                if (es) es->PointerUp(static_cast<int>(e.tfinger.fingerId) + 1, fingerToCanvas(e.tfinger));
                break;
            case SDL_TEXTINPUT:
                // The text becomes a std::string here, so the queued copy does not depend on the
                // event buffer that the next poll overwrites.
                if (es) es->TextInput(e.text.text);
                break;
            case SDL_TEXTEDITING:
                if (es) es->TextComposition(e.edit.text, e.edit.start);
                break;
            case SDL_KEYDOWN:
                if (es) es->KeyDown(e.key.keysym.sym);
                break;
            default: break;
        }
    }
}

}  // namespace engine
