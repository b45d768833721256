// RIFF/WAVE with a plain "fmt " (PCM) and "data" chunk; the reader walks chunks so extra ones are fine.
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace sfx {

namespace {
// Builds a WAV file in memory, low byte first, and writes it in one go; reading loads the whole
// file and steps from chunk to chunk. The get helpers don't check bounds, so info tests the
// remaining size before calling them. Reading needs the format chunk ahead of the data chunk,
// because the frame count is worked out from channels and bits.
void put16(std::vector<unsigned char>& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
void put32(std::vector<unsigned char>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}
void putTag(std::vector<unsigned char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
// The top byte becomes unsigned before the shift, since as an int it could run into the sign bit.
std::uint32_t get32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

void WavFile::write(const std::filesystem::path& path, const Clip& clip) {
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const std::size_t frames = clip.frames();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    std::vector<unsigned char> b;
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    // Counts everything after this field: 36 header bytes plus the samples. 100 stereo frames are
    // 400 data bytes, giving 436.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, channels);
    put32(b, kSampleRate);
    put32(b, kSampleRate * channels * 2u);
    put16(b, static_cast<std::uint16_t>(channels * 2));
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataBytes);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const float s = std::clamp(clip.channel(c)[i], -1.0f, 1.0f);
            // Both -1 and 1 scale to a magnitude of 32767, so -32768 is never written. Going
            // through int16_t keeps the two's complement bits: -1 is stored as 0xFFFF.
            put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
        }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::optional<AudioInfo> WavFile::info(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return std::nullopt;
    AudioInfo info;
    int bits = 0;
    for (std::size_t p = 12; p + 8 <= b.size();) {
        const std::uint32_t size = get32(b.data() + p + 4);
        if (std::memcmp(b.data() + p, "fmt ", 4) == 0 && size >= 16 && p + 8 + 16 <= b.size()) {
            if (get16(b.data() + p + 8) != 1) return std::nullopt;  // only PCM
            info.channels = get16(b.data() + p + 10);
            info.rate = static_cast<int>(get32(b.data() + p + 12));
            bits = get16(b.data() + p + 22);
        } else if (std::memcmp(b.data() + p, "data", 4) == 0) {
            if (info.channels == 0 || bits == 0) return std::nullopt;
            // A data chunk that claims more than the file holds is counted by the bytes present.
            const std::size_t avail = std::min<std::size_t>(size, b.size() - p - 8);
            info.frames = avail / (static_cast<std::size_t>(info.channels) * static_cast<std::size_t>(bits / 8));
            return info;
        }
        // Chunks are padded to an even length, so one of size 5 advances 8 + 5 + 1 = 14 bytes.
        p += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace sfx
