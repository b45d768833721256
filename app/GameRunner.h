// Runs the game from a parsed command line: opens the profile, boots a session (resources, seed, clock, scene
// file, scene switches) and steps it until the frames or seconds are done, the game quits, or a QA script ends.
#pragma once
#include "CommandLine.h"
#include "engine/core/GameSession.h"

class AppSession;
class SessionReplay;

class GameRunner {
public:
    static constexpr long kDefaultHeadlessFrames = 60;

    GameRunner(const CommandLine& args, std::string defaultResDir);

    // The process exit code: 0 after a clean run, 1 when the game could not boot or start-up stopped at a
    // missing table.
    int Run();

private:
    // The desktop host and ad provider, as the command line asks for them.
    void InstallPlatform();
    int RunHeadless(AppSession& app);
    // A resizable window at real frame times; without a display it falls back to a headless run.
    int RunWindowed(AppSession& app);
    void OpenDemo(engine::GameSession& session);
    // --export-save / --import-save on the profile, then exit.
    int TransferSave();
    // Plays a recording headless and prints its store digest (and writes the screenshot asked for).
    int RunReplay(AppSession& app, SessionReplay& replay);
    // Ends a running recording at the frames run so far and prints the store digest it ended with.
    static void EndRecording(AppSession& app);
    long FrameBudget() const;
    // Start-up stopped (the reason was logged); repeats it on stderr.
    static bool StartupFailed();

    const CommandLine& args_;
    std::string defaultResDir_;
};
