// Boot and frame loops of the executable.
#include "GameRunner.h"

#include <filesystem>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>
#include <string>

#include "AppSession.h"
#include "QaConsole.h"
#include "DesktopSaveTransfer.h"
#include "RecordedAdSdk.h"
#include "SaveFile.h"
#include "SessionRecorder.h"
#include "SessionReplay.h"
#include "StoreDigest.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/GlyphWarmup.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/ui/Timer.h"
#include "game/ui/UIManager.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/input/SdlEventPump.h"
#include "engine/platform/DesktopAdOverlay.h"
#include "engine/platform/DesktopAdSdk.h"
#include "engine/platform/DesktopHost.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/Resources.h"

namespace {
// The window shows the 1080x1920 portrait canvas at half size.
constexpr int kWindowWidth = 540, kWindowHeight = 960;
// Screenshots are drawn at the canvas's own size unless --screenshot-size says otherwise.
constexpr int kShotWidth = 1080, kShotHeight = 1920;
// Window runs: glyph warm-up per frame, and when an unchanged screen steps only now and then.
constexpr double kWarmupMsPerFrame = 4;
constexpr double kBackgroundUntilMs = 24;  // page uploads and glyphs stop here, well inside 33 ms
constexpr int kIdleFrames = 30;
constexpr Uint32 kIdleWaitMs = 100;

// What start-up costs in a window, logged for bench/startup.sh: when the first frame was on screen (on the
// system's monotonic clock, which the script shares) and the longest frame of the launch bar.
class StartupTrace {
public:
    void FirstFrame() {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        engine::Log::Infof("first frame presented at monotonic {:.3f} ms", ts.tv_sec * 1e3 + ts.tv_nsec / 1e6);
    }
    // Frames after the first (the first is start-up itself).
    void Frame(double seconds, bool launchBarShown) {
        if (launchBarShown) {
            if (seconds > 0.033) engine::Log::Infof("launch bar frame {} took {:.1f} ms", frames_, seconds * 1e3);
            ++frames_;
            longest_ = std::max(longest_, seconds);
            seen_ = true;
        } else if (seen_ && !reported_) {
            reported_ = true;
            engine::Log::Infof("launch bar: {} frames, longest {:.1f} ms", frames_, longest_ * 1e3);
        }
    }

private:
    long frames_ = 0;
    double longest_ = 0;
    bool seen_ = false, reported_ = false;
};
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
    if (args_.exportSave || args_.importSave) return TransferSave();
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
    std::optional<SessionReplay> replay;
    if (args_.replay) {
        std::string error;
        replay = SessionReplay::Load(*args_.replay, error);
        if (!replay) {
            engine::Log::Error(error);
            return 2;
        }
        const SessionReplay::Header& h = replay->header();
        if (h.build != SessionRecorder::BuildId())
            engine::Log::Warningf("the recording was made by build {}, this is build {}: replaying anyway", h.build,
                                  SessionRecorder::BuildId());
        if (!h.hostConfig.empty() && !args_.hostConfig)
            engine::Log::Warningf("the recording ran with the host file '{}'; pass it with --host-config to answer alike",
                                  h.hostConfig);
        // A replay starts from the recorded store in memory and never touches a profile.
        config.seed = h.seed;
        config.clock = h.clock;
        config.initialStore = h.store;
        if (!config.sceneSettings) config.sceneSettings = h.sceneSettings;
    }
    // A recorded run fixes the seed and a wall clock that moves with the frames: the file then says it all.
    if (args_.record) {
        if (!config.seed) config.seed = engine::Random::SystemSeed();
        if (!config.clock) config.clock = engine::Clock::SystemNow();
        SessionRecorder::Header header{*config.seed, *config.clock, args_.adMode.value_or("interactive"),
                                       args_.hostConfig.value_or("")};
        config.storeOpened = [header, path = *args_.record](engine::Prefs& store) {
            std::string error;
            if (!SessionRecorder::Start(path, header, store, error)) engine::Log::Error(error);
        };
    }
    // A scripted run keeps a wall clock that moves with the frames, so the script is reproducible.
    if (!config.clock && args_.script) config.clock = engine::Clock::SystemNow();
    if (replay)
        engine::Log::Info("replay: the saved data lives in memory only");
    else if (args_.profileDir)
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
    // A window decodes the atlas pages on workers from the moment the atlas is read (a headless screenshot
    // draws one frame and decodes only the pages it shows).
    engine::SpriteAtlas::decodeAhead = !args_.headless;
    // A save that the settings window checked is imported before the game reads the store, and before a
    // recording notes the store it starts from.
    if (config.profileDir)
        config.storeOpened = [profile = *config.profileDir, record = std::move(config.storeOpened)](engine::Prefs& store) {
            DesktopSaveTransfer::ApplyPending(store, profile);
            if (record) record(store);
        };
    if (replay) replay->TakeOverPlatform();
    AppSession app(config);
    if (!app.Start()) {
        engine::Log::Errorf("the game could not start: {}", app.error());
        return 1;
    }
    if (replay) return RunReplay(app, *replay);
    if (args_.record && !SessionRecorder::Current()) return 1;
    if (args_.script) {
        QaConsole console(app);
        app.Step();  // start-up runs in the first frame, then the platform's first resume
        if (StartupFailed()) return 1;
        int code = console.RunFile(*args_.script);
        EndRecording(app);
        app.Quit();
        return code;
    }
    if (args_.demoUi) OpenDemo(*app.session());
    int code = args_.headless ? RunHeadless(app) : RunWindowed(app);
    return StartupFailed() ? 1 : code;
}

int GameRunner::TransferSave() {
    const std::string profile = args_.profileDir.value_or(engine::Prefs::DefaultProfileDir());
    // The file is checked before the profile is opened: a bad file changes nothing.
    std::optional<std::vector<engine::Prefs::Entry>> incoming;
    std::string error;
    if (args_.importSave) {
        incoming = SaveFile::Read(*args_.importSave, error);
        if (!incoming) {
            std::fprintf(stderr, "lantern-kitchen: the save was not imported: %s\n", error.c_str());
            return 2;
        }
    }
    engine::Prefs::OpenResult opened = engine::Prefs::Open(profile);
    if (opened.status == engine::Prefs::OpenStatus::Locked) {
        std::fprintf(stderr, "lantern-kitchen: the game is running on '%s': use its settings window, or close it first\n",
                     profile.c_str());
        return 2;
    }
    if (!opened.prefs) {
        std::fprintf(stderr, "lantern-kitchen: the profile '%s' cannot be opened: %s\n", profile.c_str(),
                     opened.message.c_str());
        return 1;
    }
    if (args_.exportSave) {
        if (!SaveFile::Export(*opened.prefs, *args_.exportSave, error)) {
            std::fprintf(stderr, "lantern-kitchen: the save was not exported: %s\n", error.c_str());
            return 1;
        }
        std::printf("save exported to %s (%zu keys)\n", args_.exportSave->c_str(), opened.prefs->Entries().size());
        return 0;
    }
    std::filesystem::path backup = SaveFile::BackupPath(profile);
    if (!SaveFile::Import(*opened.prefs, *incoming, backup, error)) {
        std::fprintf(stderr, "lantern-kitchen: the save was not imported: %s\n", error.c_str());
        return 1;
    }
    std::printf("save imported from %s (%zu keys); the old store is kept in %s\n", args_.importSave->c_str(),
                incoming->size(), backup.string().c_str());
    return 0;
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
    auto ads = std::make_unique<engine::DesktopAdSdk>(mode);
    ads->SetLatency(std::chrono::milliseconds(args_.adLatencyMs));
    // Recorded and replayed sessions take ad answers at frame boundaries (see RecordedAdSdk).
    if (args_.replay)
        engine::AdSdk::Install(std::make_unique<RecordedAdSdk>(std::move(ads), RecordedAdSdk::Mode::Replay));
    else
        engine::AdSdk::Install(std::make_unique<RecordedAdSdk>(std::move(ads), RecordedAdSdk::Mode::Record));
    // The stand-in ad speaks the player's language, looked up when it opens.
    engine::DesktopAdOverlay::SetTexts([] {
        engine::DesktopAdOverlay::Texts t;
        const std::pair<const char*, std::string*> keys[] = {
            {"ad_title", &t.title}, {"ad_reward_in", &t.rewardIn}, {"ad_tap_close", &t.tapClose}};
        for (auto [key, into] : keys)
            if (std::string s = game::LanguageManager::GetLanguage(key); !s.empty()) *into = std::move(s);
        return t;
    });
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
        auto [w, h] = args_.screenshotSize.value_or(std::pair{kShotWidth, kShotHeight});
        device = engine::RenderDevice::CreateSoftware(w, h);
        if (!device) return 1;
        renderer = std::make_unique<engine::FrameRenderer>(app.session()->engine(), device.get());
        renderer->setAutoRender(false);
    }
    long ran = 0;
    if (budget > 0) {
        app.Step();
        ran = 1;
        StartupTrace().FirstFrame();
    }
    ran += app.Run(budget - ran);
    engine::Log::Infof("headless run: {} frames", ran);
    if (renderer) {
        renderer->RenderFrame();
        if (!device->SavePng(*args_.screenshot)) return 1;
        engine::Log::Infof("screenshot written to {}", *args_.screenshot);
    }
    renderer.reset();
    EndRecording(app);
    app.Quit();
    return 0;
}

void GameRunner::EndRecording(AppSession& app) {
    SessionRecorder* recorder = SessionRecorder::Current();
    if (!recorder) return;
    recorder->SetFrame(app.framesRun());
    recorder->Finish();
    if (engine::Prefs* prefs = app.prefs()) std::printf("recording digest %s\n", StoreDigest::Of(*prefs).c_str());
    std::fflush(stdout);
    SessionRecorder::Stop();
}

int GameRunner::RunReplay(AppSession& app, SessionReplay& replay) {
    std::unique_ptr<engine::RenderDevice> device;
    if (args_.screenshot) {
        auto [w, h] = args_.screenshotSize.value_or(std::pair{kShotWidth, kShotHeight});
        device = engine::RenderDevice::CreateSoftware(w, h);
        if (!device) return 1;
    }
    engine::Log::Infof("replaying {} lines over {} frames{}", replay.events(), replay.endFrame(),
                       replay.truncated() ? " (the recording was cut off)" : "");
    long ran = replay.Play(app);
    engine::Log::Infof("replay: {} frames", ran);
    if (StartupFailed()) return 1;
    std::printf("replay digest %s\n", StoreDigest::Of(*app.prefs()).c_str());
    std::fflush(stdout);
    if (device) {
        // Drawn on the session that runs now (a recorded restart made a new one).
        engine::FrameRenderer renderer(app.session()->engine(), device.get());
        renderer.setAutoRender(false);
        renderer.RenderFrame();
        if (!device->SavePng(*args_.screenshot)) return 1;
        engine::Log::Infof("screenshot written to {}", *args_.screenshot);
    }
    app.Quit();
    return 0;
}

int GameRunner::RunWindowed(AppSession& app) {
    auto device = engine::RenderDevice::CreateWindow("Lantern Kitchen", kWindowWidth, kWindowHeight);
    if (!device) {
        engine::Log::Warning("no display: running headless");
        return RunHeadless(app);
    }
    // Renderer and input pump belong to one game session; a restart from the console (or a recording that
    // starts) makes a new one, and they are made again for it.
    engine::GameSession* drawn = nullptr;
    std::unique_ptr<engine::FrameRenderer> renderer;
    std::unique_ptr<engine::SdlEventPump> pump;
    auto attach = [&] {
        if (app.session() == drawn && renderer) return;
        drawn = app.session();
        pump.reset();
        renderer = std::make_unique<engine::FrameRenderer>(drawn->engine(), device.get());
        // An unchanged frame is not drawn again: the window keeps showing the last one.
        renderer->setSkipUnchanged(true);
        pump = std::make_unique<engine::SdlEventPump>(drawn->engine(), device->sdl());
    };
    attach();
    app.SetOnSessionEnd([&] {
        pump.reset();
        renderer.reset();
        drawn = nullptr;
    });
    // The window was uncovered or resized: its old pixels may be gone, so the next frame draws whatever.
    // Focus changes go into a recording (the game itself pauses only when the window is hidden).
    SDL_EventFilter watch = [](void* r, SDL_Event* e) {
        if (e->type != SDL_WINDOWEVENT) return 0;
        if (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e->window.event == SDL_WINDOWEVENT_RESTORED || e->window.event == SDL_WINDOWEVENT_SHOWN)
            if (auto& renderer = *static_cast<std::unique_ptr<engine::FrameRenderer>*>(r)) renderer->ForceRedraw();
        if (e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e->window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            if (SessionRecorder* recorder = SessionRecorder::Current())
                recorder->Event("focus", {{"on", e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED}});
        return 0;
    };
    SDL_AddEventWatch(watch, &renderer);
    // Nothing outlives this function that points into it.
    struct Release {
        AppSession& app;
        SDL_EventFilter watch;
        void* data;
        ~Release() {
            SDL_DelEventWatch(watch, data);
            app.SetOnSessionEnd(nullptr);
        }
    } release{app, watch, &renderer};
    // The settings window's save buttons work on the window's own profile.
    DesktopSaveTransfer::Install(app, args_.profileDir.value_or(engine::Prefs::DefaultProfileDir()));
    // Testers' console: F12 reads one QA command from the terminal (the game waits while it is typed).
    QaConsole console(app);
    bool f12WasDown = false;
    long budget = FrameBudget();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Never faster than the display refreshes, whether or not the driver waits for vertical sync.
    SDL_DisplayMode mode{};
    int refresh = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(device->window()), &mode) == 0 ? mode.refresh_rate : 0;
    const double frameSeconds = 1.0 / (refresh > 0 ? refresh : 60);
    StartupTrace trace;
    bool uploading = true, warming = false;
    int unchanged = 0;
    auto atlas = engine::SpriteAtlas::Named("Image");
    for (long f = 0; (budget < 0 || f < budget) && !app.quitRequested() && !console.quitRequested(); ++f) {
        // A minimised or hidden window is a phone in the background: pause, draw and step nothing, resume
        // when it is back.
        constexpr Uint32 kAway = SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
        if (SDL_GetWindowFlags(device->window()) & kAway) {
            app.Pause();
            while (SDL_GetWindowFlags(device->window()) & kAway) {
                SDL_Event e;
                if (SDL_WaitEventTimeout(&e, 250) && e.type == SDL_QUIT) app.Quit();
                if (app.quitRequested()) break;
            }
            app.Resume();
            renderer->ForceRedraw();
            last = SDL_GetPerformanceCounter();
            continue;
        }
        attach();
        Uint64 start = SDL_GetPerformanceCounter();
        app.Step(static_cast<float>((start - last) / freq));
        last = start;
        if (f == 0) {
            trace.FirstFrame();
            // Nothing plays before the launch bar ends: the audio device opens after the first frame.
            engine::AudioSystem::Instance().OpenMixer();
            // The launch screen is up: the texts the game will show warm a slice a frame behind the bar.
            game::GlyphWarmup::Start();
            warming = true;
        } else {
            // One finished page upload a frame, then a few milliseconds of glyphs, so no frame stalls.
            // Background work only fills what the frame leaves of its budget.
            auto spentMs = [&] { return (SDL_GetPerformanceCounter() - start) / freq * 1e3; };
            if (uploading && atlas && spentMs() < kBackgroundUntilMs - 12) uploading = atlas->UploadNextReady(*device);
            if (warming && spentMs() < kBackgroundUntilMs - 1)
                warming = game::GlyphWarmup::Step(std::min(kWarmupMsPerFrame, kBackgroundUntilMs - spentMs()));
        }
        if (f > 0)
            trace.Frame((SDL_GetPerformanceCounter() - start) / freq, game::UIManager::GetUI("PanelLaunch") != nullptr);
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
            if (renderer) renderer->ForceRedraw();
        }
        f12WasDown = f12;
        // Nothing moved for a while: wake for input at once, else step a few times a second only.
        unchanged = renderer->lastSkipped() && !uploading && !warming ? unchanged + 1 : 0;
        if (unchanged > kIdleFrames) {
            // ... but never past a timer or a timed routine that is due sooner: its frame runs on time.
            double due = std::min<double>(game::Timer::SecondsUntilNextDue(),
                                          engine::RoutineScheduler::Current()
                                              ? engine::RoutineScheduler::Current()->SecondsUntilNextWake()
                                              : std::numeric_limits<double>::infinity());
            if (due * 1000 >= kIdleWaitMs) {
                SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
                continue;
            }
            if (due > 0.002) SDL_WaitEventTimeout(nullptr, static_cast<int>(due * 1000));
            continue;
        }
        double spent = (SDL_GetPerformanceCounter() - start) / freq;
        if (spent < frameSeconds - 0.001) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000));
    }
    if (args_.screenshot) {
        device->setWaitsForImages(true);  // the shot shows every image, however late it was asked for
        renderer->RenderFrame(false);  // a window's backbuffer is undefined once presented
        bool saved = device->SavePng(*args_.screenshot);
        device->Present();
        if (!saved) {
            app.Quit();
            engine::AudioSystem::Instance().Shutdown();
            return 1;
        }
    }
    EndRecording(app);
    app.Quit();
    engine::AudioSystem::Instance().Shutdown();
    return 0;
}
