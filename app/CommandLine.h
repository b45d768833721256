// The command line of lantern-kitchen. Flags are rows of one table in CommandLine.cpp: to add a flag, add a
// field here and a row there (name, argument, help, how to read it).
#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

class CommandLine {
public:
    enum class Outcome { Run, Help, Error };

    // Reads argv; on Error, error() says what was wrong.
    Outcome Parse(int argc, const char* const* argv);
    Outcome Parse(const std::vector<std::string>& args);
    const std::string& error() const { return error_; }
    static std::string HelpText();

    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    std::optional<std::string> resDir;
    std::optional<std::string> profileDir;  // where the preference store lives (stored for the store to use)
    std::optional<engine::DateTime> clock;
    std::optional<std::string> adMode;      // "success" | "fail" | "interactive": how desktop ads end
    long adLatencyMs = 0;                   // how late desktop ads answer
    std::optional<std::string> hostConfig;  // JSON file the desktop host answers from
    std::optional<std::string> screenshot;  // PNG written after the last frame
    std::optional<std::pair<int, int>> screenshotSize;  // its pixel size (default the 1080 x 1920 canvas)
    bool demoUi = false;
    std::optional<std::string> script;         // QA script to run (see docs/qa-console.md)
    std::optional<std::string> sceneSettings;  // JSON file whose values override the scene's switches
    std::optional<std::string> record;      // session recording written as the run goes
    std::optional<std::string> replay;      // session recording to play again
    std::optional<std::string> exportSave;  // saved game written from the profile
    std::optional<std::string> importSave;  // saved game read into the profile

private:
    std::string error_;
};
