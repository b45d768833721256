// Boot and frame loops of the executable.
#include "GameRunner.h"

#include <cmath>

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
    engine::GameSession::Config config;
    config.resRoot = args_.resDir ? *args_.resDir : defaultResDir_;
    config.seed = args_.seed;
    config.clock = args_.clock;
    if (args_.profileDir) config.profileDir = *args_.profileDir;
    engine::GameSession session(config);
    if (!session.Boot()) {
        engine::Log::Error("the game could not start: the scene file is broken");
        return 1;
    }
    return args_.headless ? RunHeadless(session) : RunWindowed(session);
}

int GameRunner::RunHeadless(engine::GameSession& session) {
    long budget = FrameBudget();
    if (budget < 0) budget = kDefaultHeadlessFrames;
    long ran = session.Run(budget);
    engine::Log::Infof("headless run: {} frames", ran);
    return 0;
}

int GameRunner::RunWindowed(engine::GameSession& session) {
    engine::Log::Info("no window backend yet: running headless");
    return RunHeadless(session);
}
