// Boot and frame loops of the executable.
#include "GameRunner.h"

#include <filesystem>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "AppSession.h"
#include "QaConsole.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/GlyphWarmup.h"
#include "game/core/ScriptMain.h"
#include "engine/core/Clock.h"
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
    AppSession::Config config;
    config.resRoot = args_.resDir ? *args_.resDir : defaultResDir_;
    engine::Log::Infof("resources: {}", config.resRoot.string());
    // A resource folder that is missing or empty is a typo or a broken install, not a game to run.
    {
        std::error_code ec;
        if (!std::filesystem::is_directory(config.resRoot, ec)) {
            engine::Log::Errorf("the resource folder '{}' does not exist", config.resRoot.string());
            return 2;
        }
        if (std::filesystem::is_empty(config.resRoot, ec) || ec) {
            engine::Log::Errorf("the resource folder '{}' is empty: nothing to run", config.resRoot.string());
            return 2;
        }
    }
    config.seed = args_.seed;
    config.clock = args_.clock;
    // A scripted run keeps a wall clock that moves with the frames, so the script is reproducible.
    if (!config.clock && args_.script) config.clock = engine::Clock::SystemNow();
    if (args_.profileDir)
        config.profileDir = *args_.profileDir;
    else if (!args_.headless)
        config.profileDir = engine::Prefs::DefaultProfileDir();
    else
        engine::Log::Info("headless run without --profile: the saved data lives in memory only");
    if (args_.sceneSettings) {
        std::string error;
        config.sceneSettings = AppSession::ReadSceneSettings(*args_.sceneSettings, error);
        if (!config.sceneSettings) {
            engine::Log::Error(error);
            return 2;
        }
    }
    InstallPlatform();
    AppSession app(config);
    if (!app.Start()) {
        engine::Log::Errorf("the game could not start: {}", app.error());
        return 1;
    }
    if (args_.script) {
        QaConsole console(app);
        app.Step();  // start-up runs in the first frame, then the platform's first resume
        if (StartupFailed()) return 1;
        int code = console.RunFile(*args_.script);
        app.Quit();
        return code;
    }
    if (args_.demoUi) OpenDemo(*app.session());
    int code = args_.headless ? RunHeadless(app) : RunWindowed(app);
    return StartupFailed() ? 1 : code;
}

bool GameRunner::StartupFailed() {
    const std::string& why = game::ScriptMain::StartupFailure();
    if (why.empty()) return false;
    // Said once more on stderr, where a player who started us from a terminal looks.
    std::fprintf(stderr, "Lantern Kitchen cannot start: %s\n", why.c_str());
    return true;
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

int GameRunner::RunHeadless(AppSession& app) {
    long budget = FrameBudget();
    if (budget < 0) budget = kDefaultHeadlessFrames;
    // Plain headless runs draw nothing (null renderer); a screenshot draws the last frame on the software surface.
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::FrameRenderer> renderer;
    if (args_.screenshot) {
        device = engine::RenderDevice::CreateSoftware(kWindowWidth, kWindowHeight);
        if (!device) return 1;
        renderer = std::make_unique<engine::FrameRenderer>(app.session()->engine(), device.get());
        renderer->setAutoRender(false);
    }
    long ran = app.Run(budget);
    engine::Log::Infof("headless run: {} frames", ran);
    if (renderer) {
        renderer->RenderFrame();
        if (!device->SavePng(*args_.screenshot)) return 1;
        engine::Log::Infof("screenshot written to {}", *args_.screenshot);
    }
    renderer.reset();
    app.Quit();
    return 0;
}

int GameRunner::RunWindowed(AppSession& app) {
    auto device = engine::RenderDevice::CreateWindow("Lantern Kitchen", kWindowWidth, kWindowHeight);
    if (!device) {
        engine::Log::Warning("no display: running headless");
        return RunHeadless(app);
    }
    engine::GameSession& session = *app.session();
    engine::AudioSystem::Instance().OpenMixer();
    engine::FrameRenderer renderer(session.engine(), device.get());
    engine::SdlEventPump pump(session.engine(), device->sdl());
    // Testers' console: F12 reads one QA command from the terminal (the game waits while it is typed).
    QaConsole console(app);
    bool f12WasDown = false;
    long budget = FrameBudget();
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long f = 0; (budget < 0 || f < budget) && !app.quitRequested() && !console.quitRequested(); ++f) {
        // A minimised window is a phone in the background: pause, run no frames, resume when restored.
        if (SDL_GetWindowFlags(device->window()) & SDL_WINDOW_MINIMIZED) {
            app.Pause();
            while (SDL_GetWindowFlags(device->window()) & SDL_WINDOW_MINIMIZED) {
                SDL_Event e;
                while (SDL_PollEvent(&e))
                    if (e.type == SDL_QUIT) app.Quit();
                if (app.quitRequested()) break;
                SDL_Delay(50);
            }
            app.Resume();
            last = SDL_GetPerformanceCounter();
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        app.Step(static_cast<float>((now - last) / freq));
        last = now;
        // Once start-up has loaded the language, rasterise the texts the game will show and upload the atlas
        // pages, behind the launch bar.
        if (f == 0) {
            game::GlyphWarmup::Run();
            if (auto atlas = engine::SpriteAtlas::Named("Image")) atlas->Preload(*device);
        }
        bool f12 = SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_F12] != 0;
        if (f12 && !f12WasDown) {
            std::fputs("qa> ", stdout);
            std::fflush(stdout);
            std::string line;
            if (std::getline(std::cin, line)) {
                std::string error = console.ExecuteLine(line);
                std::puts(error.empty() ? "ok" : error.c_str());
                // A tester's pipe or log file sees each reply as it comes, not at exit.
                std::fflush(stdout);
            }
            last = SDL_GetPerformanceCounter();  // the time spent typing is not game time
        }
        f12WasDown = f12;
    }
    if (args_.screenshot) {
        renderer.RenderFrame(false);  // a window's backbuffer is undefined once presented
        bool saved = device->SavePng(*args_.screenshot);
        device->Present();
        if (!saved) {
            app.Quit();
            engine::AudioSystem::Instance().Shutdown();
            return 1;
        }
    }
    app.Quit();
    engine::AudioSystem::Instance().Shutdown();
    return 0;
}
