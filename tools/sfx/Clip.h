// A block of float audio (one or two channels) that voices are mixed into.
#pragma once

#include <cstddef>
#include <vector>

namespace sfx {

constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

inline std::size_t secondsToFrames(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

class Clip {
public:
    Clip() = default;
    Clip(int channels, std::size_t frames);

    int channels() const { return static_cast<int>(ch_.size()); }
    std::size_t frames() const { return ch_.empty() ? 0 : ch_[0].size(); }
    double seconds() const { return static_cast<double>(frames()) / kSampleRate; }

    Mono& channel(int c) { return ch_[static_cast<std::size_t>(c)]; }
    const Mono& channel(int c) const { return ch_[static_cast<std::size_t>(c)]; }

    // Adds a mono voice at a frame offset; pan -1 (left) .. 1 (right), ignored for mono clips.
    // Frames past the end are dropped unless the clip grows to hold them.
    void mix(const Mono& voice, std::size_t offset, float gain, float pan = 0.0f);

    // Wraps everything past loopFrames onto the start, so the last frame flows into the first.
    void foldLoop(std::size_t loopFrames);

    void resize(std::size_t frames);
    void scale(float gain);
    float peak() const;

private:
    std::vector<Mono> ch_;
};

}  // namespace sfx
