// Test-side reader for the written sounds: a strict WAV parser and libvorbisfile, apart from the tool's own code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct DecodedAudio {
    int rate = 0;
    int bits = 0;
    std::vector<std::vector<float>> channels;  // samples in [-1, 1)
    std::string error;                          // empty when the file decoded

    std::size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0.0; }

    static DecodedAudio load(const std::filesystem::path& path);
};
