// Mixing, looping and level helpers for float audio blocks.
#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {

// All channels get the same length; frames() relies on that and looks at the first one only.
Clip::Clip(int channels, std::size_t frames)
    : ch_(static_cast<std::size_t>(channels), Mono(frames, 0.0f)) {}

void Clip::mix(const Mono& voice, std::size_t offset, float gain, float pan) {
    if (ch_.empty() || offset >= frames()) return;
    // Cuts the voice at the clip's end: 100 samples at offset 950 of 1000 frames add only 50.
    const std::size_t n = std::min(voice.size(), frames() - offset);
    if (ch_.size() == 1) {
        float* out = ch_[0].data() + offset;
        for (std::size_t i = 0; i < n; ++i) out[i] += gain * voice[i];
        return;
    }
    // Constant-power pan keeps a voice equally loud wherever it sits.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    // The factor of root two makes the centre neutral: there both cosine and sine are 0.707, so
    // each side gets exactly gain. Hard left gives 1.41 and 0.
    const float gl = gain * static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    const float gr = gain * static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    float* l = ch_[0].data() + offset;
    float* r = ch_[1].data() + offset;
    for (std::size_t i = 0; i < n; ++i) {
        l[i] += gl * voice[i];
        r[i] += gr * voice[i];
    }
}

void Clip::foldLoop(std::size_t loopFrames) {
    if (loopFrames == 0) return;
    for (auto& c : ch_) {
        // The modulo lets a tail longer than the loop wrap repeatedly: with a loop of 100, frame
        // 250 is added to frame 50.
        for (std::size_t i = loopFrames; i < c.size(); ++i) c[i % loopFrames] += c[i];
        // A clip shorter than the loop is padded with silence instead.
        c.resize(loopFrames, 0.0f);
    }
}

void Clip::resize(std::size_t frames) {
    for (auto& c : ch_) c.resize(frames, 0.0f);
}

void Clip::scale(float gain) {
    for (auto& c : ch_)
        for (float& s : c) s *= gain;
}

float Clip::peak() const {
    float p = 0.0f;
    for (const auto& c : ch_)
        for (float s : c) p = std::max(p, std::fabs(s));
    return p;
}

}  // namespace sfx
