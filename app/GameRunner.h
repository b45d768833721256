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
    // The desktop host and ad provider, as the command line asks for them.
    void InstallPlatform();
    int RunHeadless(engine::GameSession& session);
    // A resizable window at real frame times; without a display it falls back to a headless run.
    int RunWindowed(engine::GameSession& session);
    void OpenDemo(engine::GameSession& session);
    long FrameBudget() const;

    const CommandLine& args_;
    std::string defaultResDir_;
};
