// Boot and frame loops of the executable.
#include "GameRunner.h"

#include <SDL.h>

#include <cmath>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/SdlEventPump.h"
#include "engine/platform/DesktopAdSdk.h"
#include "engine/platform/DesktopHost.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/Resources.h"

namespace {
// The window shows the 1080x1920 portrait canvas at half size; screenshots are what that window shows.
constexpr int kWindowWidth = 540, kWindowHeight = 960;
}  // namespace

GameRunner::GameRunner(const CommandLine& args, std::string defaultResDir)
    : args_(args), defaultResDir_(std::move(defaultResDir)) {}

long GameRunner::FrameBudget() const {
    if (args_.frames) return *args_.frames;
    if (args_.seconds)
        return static_cast<long>(std::ceil(*args_.seconds / engine::GameSession::kHeadlessFrameTime - 1e-6));
    return -1;
}

int GameRunner::Run() {
    engine::GameSession::Config config;
    config.resRoot = args_.resDir ? *args_.resDir : defaultResDir_;
    config.seed = args_.seed;
    config.clock = args_.clock;
    if (args_.profileDir) config.profileDir = *args_.profileDir;
    InstallPlatform();
    engine::GameSession session(config);
    if (!session.Boot()) {
        engine::Log::Error("the game could not start: the scene file is broken");
        return 1;
    }
    if (args_.demoUi) OpenDemo(session);
    return args_.headless ? RunHeadless(session) : RunWindowed(session);
}

void GameRunner::InstallPlatform() {
    engine::HostConfig host;
    if (args_.hostConfig) host = engine::HostConfig::Load(*args_.hostConfig);
    engine::Host::Install(std::make_unique<engine::DesktopHost>(std::move(host)));
    auto mode = engine::DesktopAdSdk::Mode::Interactive;
    if (args_.adMode) mode = *engine::DesktopAdSdk::ParseMode(*args_.adMode);
    engine::AdSdk::Install(std::make_unique<engine::DesktopAdSdk>(mode));
}

void GameRunner::OpenDemo(engine::GameSession& session) {
    if (!engine::EventSystem::Current()) session.scene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    if (!engine::Resources::Instantiate("templates/DemoWindow")) engine::Log::Error("the demo window template is missing");
}

int GameRunner::RunHeadless(engine::GameSession& session) {
    long budget = FrameBudget();
    if (budget < 0) budget = kDefaultHeadlessFrames;
    // Plain headless runs draw nothing (null renderer); a screenshot draws the last frame on the software surface.
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::FrameRenderer> renderer;
    if (args_.screenshot) {
        device = engine::RenderDevice::CreateSoftware(kWindowWidth, kWindowHeight);
        if (!device) return 1;
        renderer = std::make_unique<engine::FrameRenderer>(session.engine(), device.get());
        renderer->setAutoRender(false);
    }
    long ran = session.Run(budget);
    engine::Log::Infof("headless run: {} frames", ran);
    if (renderer) {
        renderer->RenderFrame();
        if (!device->SavePng(*args_.screenshot)) return 1;
        engine::Log::Infof("screenshot written to {}", *args_.screenshot);
    }
    return 0;
}

int GameRunner::RunWindowed(engine::GameSession& session) {
    auto device = engine::RenderDevice::CreateWindow("Lantern Kitchen", kWindowWidth, kWindowHeight);
    if (!device) {
        engine::Log::Warning("no display: running headless");
        return RunHeadless(session);
    }
    engine::AudioSystem::Instance().OpenMixer();
    engine::FrameRenderer renderer(session.engine(), device.get());
    engine::SdlEventPump pump(session.engine(), device->sdl());
    long budget = FrameBudget();
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long f = 0; (budget < 0 || f < budget) && !session.engine().quitRequested(); ++f) {
        Uint64 now = SDL_GetPerformanceCounter();
        session.Step(static_cast<float>((now - last) / freq));
        last = now;
    }
    if (args_.screenshot) {
        renderer.RenderFrame(false);  // a window's backbuffer is undefined once presented
        device->SavePng(*args_.screenshot);
        device->Present();
    }
    engine::AudioSystem::Instance().Shutdown();
    return 0;
}
