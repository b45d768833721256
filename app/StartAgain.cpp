// A new start of the game in this same process (its id stays, so whoever launched it keeps waiting on it).
#include "StartAgain.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
    execv("/proc/self/exe", raw.data());
    engine::Log::Errorf("the game could not start again: {}", std::strerror(errno));
}

}  // namespace StartAgain
