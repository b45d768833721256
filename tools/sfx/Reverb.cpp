// Comb and allpass delay lengths tuned for 44.1 kHz; the right side is spread a little for width.
#include "Reverb.h"

#include <array>
#include <vector>

namespace sfx {

namespace {

// Averages the clip's channels to mono, runs that through a fresh set of filters for each channel
// and adds the result to the dry signal. The two filter classes are ring buffers that read the
// oldest sample before overwriting it, so buffer length equals delay in samples. Output is as long
// as the input, so ringing past the last frame is cut.
class Comb {
public:
    explicit Comb(std::size_t n) : buf_(n, 0.0f) {}
    float process(float x, float feedback, float damp) {
        const float out = buf_[pos_];
        // One-pole low-pass inside the feedback loop, so highs die faster on every pass. At damp
        // 0.3, store_ is 70% delayed sample and 30% its old value.
        store_ = out * (1.0f - damp) + store_ * damp;
        buf_[pos_] = x + store_ * feedback;
        if (++pos_ == buf_.size()) pos_ = 0;
        return out;
    }

private:
    std::vector<float> buf_;
    std::size_t pos_ = 0;
    float store_ = 0.0f;
};

class Allpass {
public:
    explicit Allpass(std::size_t n) : buf_(n, 0.0f) {}
    float process(float x) {
        const float b = buf_[pos_];
        buf_[pos_] = x + b * 0.5f;
        if (++pos_ == buf_.size()) pos_ = 0;
        return b - x;
    }

private:
    std::vector<float> buf_;
    std::size_t pos_ = 0;
};

constexpr std::array<std::size_t, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllpasses{556, 441, 341, 225};
constexpr std::size_t kSpread = 23;

Mono tail(const Mono& in, std::size_t spread, const Reverb::Settings& s) {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
    for (auto n : kCombs) combs.emplace_back(n + spread);
    for (auto n : kAllpasses) allpasses.emplace_back(n + spread);
    Mono out(in.size(), 0.0f);
    for (std::size_t i = 0; i < in.size(); ++i) {
        const float x = in[i] * 0.015f;
        float acc = 0.0f;
        for (auto& c : combs) acc += c.process(x, s.room, s.damp);
        for (auto& a : allpasses) acc = a.process(acc);
        out[i] = acc;
    }
    return out;
}

}  // namespace

void Reverb::apply(Clip& clip, const Settings& s) {
    Mono in(clip.frames(), 0.0f);
    for (int c = 0; c < clip.channels(); ++c)
        for (std::size_t i = 0; i < in.size(); ++i) in[i] += clip.channel(c)[i] / static_cast<float>(clip.channels());
    for (int c = 0; c < clip.channels(); ++c) {
        // Channels after the first get 23 extra samples on each delay, 1116 becoming 1139, so the
        // sides ring differently.
        const Mono wet = tail(in, c == 0 ? 0 : kSpread, s);
        Mono& out = clip.channel(c);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = out[i] * s.dry + wet[i] * s.wet * 3.0f;
    }
}

}  // namespace sfx
