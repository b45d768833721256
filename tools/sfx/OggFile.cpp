// vorbisenc / vorbisfile glue.
#include "OggFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace sfx {

namespace {
void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Deriving the serial from the title gives the same title the same stream serial on every run. The
// unsigned arithmetic wraps on overflow, and the mask clears the top bit, so the result is never
// negative.
int serialFor(const std::string& title) {
    unsigned h = 2166136261u;
    for (unsigned char c : title) h = (h ^ c) * 16777619u;
    return static_cast<int>(h & 0x7FFFFFFF);
}
}  // namespace

void OggFile::write(const std::filesystem::path& path, const Clip& clip, float quality, const std::string& title, bool loop) {
    // Truncation happens before the encoder settings are checked, so refused settings leave an
    // empty file behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, clip.channels(), kSampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis encoder refused the settings for " + path.string());
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    if (loop) {
        vorbis_comment_add_tag(&vc, "LOOPSTART", "0");
        // Counted in frames, not samples summed over channels: a stereo clip of 1000 frames gives
        // 1000. The loop spans the whole clip.
        vorbis_comment_add_tag(&vc, "LOOPLENGTH", std::to_string(clip.frames()).c_str());
    }
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serialFor(title));

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing forces the three headers out even on a part-filled page, because Vorbis audio must
    // begin on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) writePage(out, page);

    // Moves every block the encoder has ready through analysis and bitrate management into
    // packets, then pages. Only pages that are due get written here; the remainder waits in the
    // stream state for a later call or the final flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) writePage(out, page);
            }
        }
    };
    constexpr std::size_t kChunk = 4096;
    // 10000 frames go in as 4096, 4096 and 1808. The chunk size is never zero here, which matters
    // because zero means end of stream.
    for (std::size_t start = 0; start < clip.frames(); start += kChunk) {
        const std::size_t n = std::min(kChunk, clip.frames() - start);
        float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (int c = 0; c < clip.channels(); ++c)
            for (std::size_t i = 0; i < n; ++i) buf[c][i] = clip.channel(c)[start + i];
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Zero marks the end of input, so the encoder releases its held-back blocks; drain must run
    // once more to collect them.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &page) != 0) writePage(out, page);

    // Torn down in reverse order of setup, since the block uses the encoder state and that state
    // uses the info.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::optional<AudioInfo> OggFile::info(const std::filesystem::path& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.string().c_str(), &vf) != 0) return std::nullopt;
    AudioInfo info;
    const vorbis_info* vi = ov_info(&vf, -1);
    info.channels = vi ? vi->channels : 0;
    info.rate = vi ? static_cast<int>(vi->rate) : 0;
    // The total is per channel across the whole file; a negative error code becomes 0 frames.
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    info.frames = total > 0 ? static_cast<std::size_t>(total) : 0;
    // Also closes the file that ov_fopen opened.
    ov_clear(&vf);
    return info;
}

}  // namespace sfx
