// Ogg Vorbis writing for the music loops, and reading a file's length back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Clip.h"
#include "WavFile.h"

namespace sfx {

class OggFile {
public:
    // quality -0.1 .. 1 (vorbisenc VBR). The stream serial comes from the title, so output is repeatable.
    // A loop gets LOOPSTART/LOOPLENGTH tags covering the whole file.
    static void write(const std::filesystem::path& path, const Clip& clip, float quality, const std::string& title, bool loop);
    static std::optional<AudioInfo> info(const std::filesystem::path& path);
};

}  // namespace sfx
