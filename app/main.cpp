// lantern-kitchen: parses the command line and runs the game, headless or in a window.
#include <cstdio>
#include <exception>

#include "CommandLine.h"
#include "GameRunner.h"
#include "InstallPaths.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CommandLine args;
    switch (args.Parse(argc, argv)) {
        case CommandLine::Outcome::Help: std::fputs(CommandLine::HelpText().c_str(), stdout); return 0;
        case CommandLine::Outcome::Error: std::fprintf(stderr, "lantern-kitchen: %s\n", args.error().c_str()); return 2;
        case CommandLine::Outcome::Run: break;
    }
    try {
        return GameRunner(args, InstallPaths::ResourceDir(LK_DEFAULT_RES_DIR)).Run();
    } catch (const std::exception& e) {
        engine::Log::Errorf("lantern-kitchen stopped: {}", e.what());
        return 1;
    }
}
