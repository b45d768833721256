// Runs the game from a parsed command line: boots a session (resources, seed, clock, scene file) and steps
// it until the frames or seconds are done or the game asks to quit.
#pragma once
#include "CommandLine.h"
#include "engine/core/GameSession.h"

class GameRunner {
public:
    static constexpr long kDefaultHeadlessFrames = 60;

    GameRunner(const CommandLine& args, std::string defaultResDir);

    // The process exit code: 0 after a clean run, 1 when the game could not boot.
    int Run();

private:
    int RunHeadless(engine::GameSession& session);
    // The window loop goes here once the window backend exists; until then a window run is a headless run.
    int RunWindowed(engine::GameSession& session);
    long FrameBudget() const;

    const CommandLine& args_;
    std::string defaultResDir_;
};
