// Child-process runs of the app for command-line and QA-script tests.
#include "support/AppProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace lktest {

namespace {
// Longer than a few headless frames take, short enough to keep the suite quick.
constexpr int kAdLatencyMs = 150;
}  // namespace

AppResult RunApp(const std::string& args) {
    std::string late = args.find("--script") != std::string::npos ? " --ad-latency " + std::to_string(kAdLatencyMs) : "";
    std::string cmd = std::string(LK_APP_RUNNER) + "'" + LK_APP_PATH + "' " + args + late + " 2>&1";
    AppResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

AppResult RunScript(const std::filesystem::path& script, const std::string& profile, const ScriptRun& how) {
    const std::filesystem::path settings =
        std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts" / how.settings;
    const std::string seed = how.seed ? "--seed " + std::to_string(*how.seed) + " " : "";
    return RunApp("--headless " + seed + "--profile '" + profile + "' --clock " + how.clock +
                  " --scene-settings '" + settings.string() + "' --script '" + script.string() + "'");
}

}  // namespace lktest
