// Decodes WAV (PCM 16-bit, header fields cross-checked) and Ogg Vorbis into float channels.
#include "DecodedAudio.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Turns a sound file into one float vector per channel, with the Ogg or the WAV reader chosen by
// file extension. Both readers report failure through the error string of the result instead of
// throwing, so a caller has to look at error before using the samples. The WAV reader walks the
// chunks with the little-endian helpers and returns at the first data chunk, which needs an fmt
// chunk ahead of it. The Ogg reader pulls float blocks until the stream ends and leaves bits at 0.
std::uint32_t u32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

DecodedAudio loadWav(const std::filesystem::path& path) {
    DecodedAudio a;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
        a.error = "not a RIFF/WAVE file";
        return a;
    }
    // The RIFF size leaves out its own 8-byte header, so a 44-byte file has to store 36.
    if (u32(b.data() + 4) + 8 != b.size()) {
        a.error = "RIFF size does not match the file size";
        return a;
    }
    int nch = 0;
    for (std::size_t p = 12; p + 8 <= b.size();) {
        const std::uint32_t size = u32(b.data() + p + 4);
        if (p + 8 + size > b.size()) {
            a.error = "chunk runs past the end";
            return a;
        }
        const unsigned char* d = b.data() + p + 8;
        if (!std::memcmp(b.data() + p, "fmt ", 4)) {
            nch = u16(d + 2);
            a.rate = static_cast<int>(u32(d + 4));
            a.bits = u16(d + 14);
            // Block align and byte rate must follow from the other fields: stereo at 44100 Hz
            // needs 2 * 2 = 4 and 44100 * 4 = 176400.
            if (u16(d) != 1 || a.bits != 16 || nch < 1 || u16(d + 12) != nch * 2 || u32(d + 8) != static_cast<std::uint32_t>(a.rate * nch * 2)) {
                a.error = "fmt chunk is not consistent 16-bit PCM";
                return a;
            }
        } else if (!std::memcmp(b.data() + p, "data", 4)) {
            // nch stays 0 until an fmt chunk is accepted, and testing it first keeps the modulo
            // from dividing by zero.
            if (nch == 0 || size % (2u * nch) != 0) {
                a.error = "data chunk before fmt, or not whole frames";
                return a;
            }
            a.channels.assign(static_cast<std::size_t>(nch), {});
            // Samples are interleaved, so in stereo sample 5 goes to channel 1. Dividing by 32768
            // maps -32768 to exactly -1.
            for (std::size_t i = 0; i < size / 2; ++i)
                a.channels[i % nch].push_back(static_cast<std::int16_t>(u16(d + 2 * i)) / 32768.0f);
            return a;
        }
        // Chunks are padded to an even length and size leaves the pad byte out: a 5-byte chunk
        // advances p by 14.
        p += 8 + size + (size & 1);
    }
    a.error = "no data chunk";
    return a;
}

DecodedAudio loadOgg(const std::filesystem::path& path) {
    DecodedAudio a;
    OggVorbis_File vf;
    if (ov_fopen(path.string().c_str(), &vf) != 0) {
        a.error = "libvorbisfile cannot open it";
        return a;
    }
    const vorbis_info* vi = ov_info(&vf, -1);
    a.rate = static_cast<int>(vi->rate);
    a.channels.assign(static_cast<std::size_t>(vi->channels), {});
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // n counts frames per channel. The pcm buffers belong to the library, so they are copied
        // out before the next read.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            a.error = "decode error in the stream";
            break;
        }
        for (int c = 0; c < vi->channels; ++c) a.channels[c].insert(a.channels[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&vf);
    return a;
}

}  // namespace

DecodedAudio DecodedAudio::load(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) {
        DecodedAudio a;
        a.error = "file is missing";
        return a;
    }
    return path.extension() == ".ogg" ? loadOgg(path) : loadWav(path);
}
