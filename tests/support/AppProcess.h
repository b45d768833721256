// Runs the built lantern-kitchen as a child process and collects its exit code and output.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace lktest {

struct AppResult {
    int code = -1;       // exit code, -1 when the process did not exit normally
    std::string output;  // stdout and stderr together
};

// `args` is appended to the app's path as shell words (quote paths with blanks yourself). A scripted run
// (--script) gets desktop ads that answer late, as a phone's do, so a script that waits a fixed time for an
// ad's result instead of `ad-settle` fails here rather than now and then on a busy machine.
AppResult RunApp(const std::string& args);

// How a QA script runs: from a local time, with scene settings (a file of tests/scripts unless absolute) and
// the game's random seed (its own when none).
struct ScriptRun {
    std::string clock = "2025-03-05T10:00:00";
    std::string settings = "gates_off.json";
    std::optional<int> seed = std::nullopt;
};

// Runs the QA script headless on the profile folder `profile`.
AppResult RunScript(const std::filesystem::path& script, const std::string& profile,
                    const ScriptRun& how = {});

}  // namespace lktest
