// The platform phase of a windowed run: polls SDL events and turns mouse, touch, wheel, keyboard and text
// input into EventSystem input (in canvas units); quit and background events reach the engine and audio.
#pragma once

struct SDL_Renderer;

namespace engine {

class Engine;

class SdlEventPump {
public:
    // `renderer` maps window coordinates to backbuffer pixels (HiDPI windows differ).
    SdlEventPump(Engine& engine, SDL_Renderer* renderer);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    void Poll();

private:
    Engine& engine_;
    SDL_Renderer* renderer_;
    int hookId_ = 0;
    float lastX_ = 0, lastY_ = 0;
};

}  // namespace engine
