// 16-bit PCM WAV writing, and reading back the header of a hand-made file.
#pragma once

#include <filesystem>
#include <optional>

#include "Clip.h"

namespace sfx {

struct AudioInfo {
    int channels = 0;
    int rate = 0;
    std::size_t frames = 0;
    double seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

class WavFile {
public:
    // Samples are rounded and clamped to 16 bits. Throws std::runtime_error if the file cannot be written.
    static void write(const std::filesystem::path& path, const Clip& clip);
    // Empty for anything that is not a readable PCM WAV.
    static std::optional<AudioInfo> info(const std::filesystem::path& path);
};

}  // namespace sfx
