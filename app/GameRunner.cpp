// Boot and frame loops of the executable.
#include "GameRunner.h"

#include <cmath>

#include "AppSession.h"
#include "QaConsole.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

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
    AppSession app(config);
    if (!app.Start()) {
        engine::Log::Errorf("the game could not start: {}", app.error());
        return 1;
    }
    if (args_.script) {
        QaConsole console(app);
        app.Step();  // start-up runs in the first frame, then the platform's first resume
        int code = console.RunFile(*args_.script);
        app.Quit();
        return code;
    }
    return args_.headless ? RunHeadless(app) : RunWindowed(app);
}

int GameRunner::RunHeadless(AppSession& app) {
    long budget = FrameBudget();
    if (budget < 0) budget = kDefaultHeadlessFrames;
    long ran = app.Run(budget);
    app.Quit();
    engine::Log::Infof("headless run: {} frames", ran);
    return 0;
}

int GameRunner::RunWindowed(AppSession& app) {
    engine::Log::Info("no window backend yet: running headless");
    return RunHeadless(app);
}
