// Writes every sound (synthesised, or copied from a hand-made override) and the Audio.json index.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sfx {

struct BuildOptions {
    std::filesystem::path outDir;
    std::filesystem::path contentDir;  // hand-made overrides; may be missing
    std::vector<std::string> only;     // empty: every sound
    unsigned jobs = 0;                 // 0: one per core
};

struct ClipEntry {
    std::string name;  // clip name, "sound_g_<sound>"
    std::string file;
    double seconds = 0.0;
    bool loop = false;
    bool handMade = false;
};

class AudioBuilder {
public:
    // Throws std::runtime_error naming the sound when one cannot be made.
    static std::vector<ClipEntry> build(const BuildOptions& options);
    static void writeIndex(const std::filesystem::path& path, const std::vector<ClipEntry>& entries);
};

}  // namespace sfx
