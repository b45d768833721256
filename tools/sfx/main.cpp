// sfx: writes the game's sounds and Audio.json into a resource folder.
#include <chrono>
#include <cstring>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

#include "AudioBuilder.h"

namespace {
// Turns the command line into BuildOptions, has AudioBuilder make the sounds, then writes the
// index from the entries it returns and prints a summary. The exit code is 0 for success or help,
// 1 when building or writing fails and 2 for bad arguments.
void usage() {
    std::cout << "usage: sfx --out DIR [--content DIR] [--only name,name] [--jobs N]\n"
                 "  Synthesises every sound (effects as WAV, music loops as OGG) into DIR and lists them\n"
                 "  in DIR/Audio.json. A file in --content named like an output (sound_g_<name>.wav/.ogg)\n"
                 "  is copied instead of the synthesised sound.\n";
}
}  // namespace

int main(int argc, char** argv) {
    sfx::BuildOptions opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Captures i by reference and moves it on, so the loop doesn't take the value for another
        // option. A missing value throws, as std::stoul does for text that isn't a number, and the
        // catch below turns both into exit code 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        try {
            if (a == "--out") opt.outDir = value();
            else if (a == "--content") opt.contentDir = value();
            else if (a == "--jobs") opt.jobs = static_cast<unsigned>(std::stoul(value()));
            else if (a == "--only") {
                std::stringstream ss(value());
                // Empty parts are skipped, so "a,,b" gives two names. A second --only adds to the
                // list.
                for (std::string n; std::getline(ss, n, ',');)
                    if (!n.empty()) opt.only.push_back(n);
            } else if (a == "--help" || a == "-h") {
                usage();
                return 0;
            } else {
                std::cerr << "sfx: unknown argument " << a << "\n";
                usage();
                return 2;
            }
        } catch (const std::exception& ex) {
            std::cerr << "sfx: " << ex.what() << "\n";
            return 2;
        }
    }
    if (opt.outDir.empty()) {
        usage();
        return 2;
    }
    try {
        const auto t0 = std::chrono::steady_clock::now();
        // Must come before writeIndex, which lists what was built; if this throws, the index step
        // isn't reached.
        const auto entries = sfx::AudioBuilder::build(opt);
        sfx::AudioBuilder::writeIndex(opt.outDir / "Audio.json", entries);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        int handMade = 0;
        for (const auto& e : entries) handMade += e.handMade ? 1 : 0;
        std::cout << "sfx: " << entries.size() << " sounds (" << handMade << " hand-made) in " << static_cast<int>(ms) << " ms -> "
                  << opt.outDir.string() << "\n";
    } catch (const std::exception& ex) {
        std::cerr << "sfx: " << ex.what() << "\n";
        return 1;
    }
    return 0;
}
