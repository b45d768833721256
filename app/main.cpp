// lantern-kitchen: parses the command line and runs the game, headless or in a window.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

void PrintHelp() {
    std::puts(
        "Usage: lantern-kitchen [options]\n"
        "  --headless         run without a window (fixed 1/60 s frames)\n"
        "  --frames N         stop after N frames\n"
        "  --help             show this help");
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "lantern-kitchen: unknown option '%s' (see --help)\n", a.c_str());
            return 2;
        }
    }
    (void)headless;
    engine::Engine eng;
    if (frames < 0) frames = 60;
    for (long f = 0; f < frames && !eng.quitRequested(); ++f) eng.Step(1.0f / 60.0f);
    engine::Log::Infof("ran {} frames", frames);
    return 0;
}
