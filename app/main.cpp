// lantern-kitchen: parses the command line and runs the game, headless or in a window.
#include <malloc.h>

#include <cstdio>
#include <exception>

#include "CommandLine.h"
#include "GameRunner.h"
#include "InstallPaths.h"
#include "StartAgain.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopHost.h"

int main(int argc, char** argv) {
    // Big buffers (decoded atlas pages, screenshots) go back to the system when freed instead of staying in
    // the heap: without this glibc raises its threshold after the first free and keeps 16 MB per page.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    CommandLine args;
    switch (args.Parse(argc, argv)) {
        case CommandLine::Outcome::Help: std::fputs(CommandLine::HelpText().c_str(), stdout); return 0;
        case CommandLine::Outcome::Error: std::fprintf(stderr, "lantern-kitchen: %s\n", args.error().c_str()); return 2;
        case CommandLine::Outcome::Run: break;
    }
    int code = 0;
    try {
        code = GameRunner(args, InstallPaths::ResourceDir(LK_DEFAULT_RES_DIR)).Run();
    } catch (const std::exception& e) {
        engine::Log::Errorf("lantern-kitchen stopped: {}", e.what());
        return 1;
    }
    // A run that quit for a new start (the language was changed) is followed by one, once it has ended
    // well and saved; a failed run keeps its exit code.
    auto* host = dynamic_cast<engine::DesktopHost*>(&engine::Host::Get());
    if (code == 0 && host && host->startAgainAfterQuit()) {
        StartAgain::Exec(argc, argv);
        return 1;
    }
    return code;
}
