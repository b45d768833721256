// A new start of the game in this same process (its id stays, so whoever launched it keeps waiting on it).
#include "StartAgain.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace StartAgain {

std::vector<std::string> NextArguments(int argc, char** argv) {
    std::vector<std::string> out;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        // Neither the QA script, a recording (it would be written over) nor a save transfer repeats.
        bool once = false;
        for (const char* flag : {"--script", "--record", "--replay", "--export-save", "--import-save"}) {
            if (a == flag) {
                ++i;  // and its file
                once = true;
            } else if (a.starts_with(std::string(flag) + "=")) {
                once = true;
            }
        }
        if (once) continue;
        out.push_back(a);
    }
    return out;
}

void Exec(int argc, char** argv) {
    std::vector<std::string> args = NextArguments(argc, argv);
    std::vector<char*> raw;
    for (std::string& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    engine::Log::Info("starting the game again");
    std::fflush(nullptr);
    // Under a user-mode emulator (the arm64 test run) the kernel cannot start this binary by itself: the
    // emulator named here starts it instead.
    if (const char* runner = std::getenv("LK_START_AGAIN_RUNNER"); runner && *runner) {
        std::error_code ec;
        std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
        std::string program = runner;
        std::vector<char*> wrapped{program.data(), exe.data()};
        wrapped.insert(wrapped.end(), raw.begin() + (args.empty() ? 0 : 1), raw.end());
        execv(program.c_str(), wrapped.data());
    } else {
        execv("/proc/self/exe", raw.data());
    }
    engine::Log::Errorf("the game could not start again: {}", std::strerror(errno));
}

}  // namespace StartAgain
