// Voice synthesis: Karplus-Strong strings, additive modes, pitch-dropping drums, a band-limited reed.
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "SineTable.h"

namespace sfx {

namespace {
// Each voice fills a mono buffer sample by sample, and all but plain noise end in a fade so they
// stop without a click. Oscillators add up phase from the current frequency, so pitch can move
// without jumps in the wave; pluck changes a delay length instead. Random values come from the
// caller's Rng, so the order of voice calls affects the result.
constexpr double kSr = kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// After t60 * kSr multiplications by this factor the gain is 0.001, which is -60 dB. The 1 ms
// floor avoids a division by zero.
float decayPerSample(float t60) { return static_cast<float>(std::pow(0.001, 1.0 / (std::max(t60, 1e-3f) * kSr))); }

// Removes DC and sub-audio drift that plucked noise leaves behind.
void dcBlock(Mono& s, double cutoff = 25.0) {
    // The difference v - x1 cancels any constant, and a pole just below 1 leaves content well
    // above the cutoff almost unchanged.
    const float r = static_cast<float>(1.0 - kTwoPi * cutoff / kSr);
    float x1 = 0.0f, y1 = 0.0f;
    for (float& v : s) {
        const float y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
}

// polyBLEP correction that takes the alias-heavy corner off a naive saw.
double polyBlep(double t, double dt) {
    // Returns -1 at t = 0 and nears +1 as t approaches 1. Subtracted from a saw that jumps from +1
    // to -1, it brings both sides of the jump to 0 within one sample step.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

double Voices::noteFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Mono Voices::noise(double seconds, Rng& rng) {
    Mono s(secondsToFrames(seconds));
    for (float& v : s) v = rng.bipolar();
    return s;
}

// The decay already runs during the attack, so a long attack with a short t60 peaks below 1. A
// zero attack skips the ramp and its division.
void Voices::envelope(Mono& s, double attack, float t60, double release) {
    const std::size_t a = secondsToFrames(attack);
    const float k = decayPerSample(t60);
    float g = 1.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float e = g;
        if (i < a) e *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / a));
        s[i] *= e;
        g *= k;
    }
    fadeEdges(s, 0.0, release);
}

// Fades are cut to the buffer length, and in a short buffer they overlap and multiply. Any nonzero
// fade sets the outermost sample to exactly 0.
void Voices::fadeEdges(Mono& s, double fadeIn, double fadeOut) {
    const std::size_t in = std::min(secondsToFrames(fadeIn), s.size());
    const std::size_t out = std::min(secondsToFrames(fadeOut), s.size());
    for (std::size_t i = 0; i < in; ++i)
        s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / in));
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / out));
}

Mono Voices::pluck(const PluckNote& n, Rng& rng) {
    const std::size_t frames = secondsToFrames(n.seconds);
    Mono out(frames, 0.0f);
    const double period = kSr / n.freq;
    // At least two samples, so that pick can lie between 1 and exLen - 1 and neither slope of the
    // triangle divides by zero.
    const std::size_t exLen = std::max<std::size_t>(2, static_cast<std::size_t>(period));

    // Excitation: the string's shape at release. A triangle peaked at the pluck point (soft finger)
    // blended toward a narrow pulse (hard pick) by brightness, with a little noise for the nail.
    const std::size_t pick = std::clamp<std::size_t>(static_cast<std::size_t>(n.position * exLen), 1, exLen - 1);
    Mono combed(exLen);
    float lp = 0.0f;
    const float c = 0.1f + 0.5f * n.brightness;
    for (std::size_t i = 0; i < exLen; ++i) {
        // With exLen 100 and position 0.2, pick is 20: the triangle climbs for 20 samples, reaches
        // 1 at sample 20 and falls over the other 80.
        const float tri = i < pick ? static_cast<float>(i) / pick : static_cast<float>(exLen - i) / (exLen - pick);
        const float pulse = i < pick ? 1.0f : 0.0f;
        lp += c * (rng.bipolar() - lp);
        combed[i] = (1.0f - n.brightness) * tri + n.brightness * 0.6f * pulse + 0.25f * n.brightness * lp;
    }
    // An offset in the burst would circulate in the loop along with the note, so the mean goes
    // first. Scaling the peak to 1 afterwards keeps loudness independent of brightness and pick
    // position.
    float mean = 0.0f;
    for (float v : combed) mean += v;
    mean /= static_cast<float>(exLen);
    float exPeak = 1e-6f;
    for (float& v : combed) {
        v -= mean;
        exPeak = std::max(exPeak, std::fabs(v));
    }
    for (float& v : combed) v /= exPeak;

    constexpr std::size_t kLine = 8192;  // strings down to ~6 Hz
    std::vector<float> line(kLine, 0.0f);
    // Applied once per trip round the loop, and there are freq trips a second: 440 Hz with t60 = 2
    // s makes 880 trips to fall to 0.001.
    const float loss = static_cast<float>(std::pow(0.001, 1.0 / (std::max(n.t60, 0.05f) * n.freq)));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSr;
        double cents = n.bendCents * std::exp(-t / n.bendTime);
        if (n.vibratoCents != 0.0 && t > n.vibratoDelay) {
            const double ramp = std::min(1.0, (t - n.vibratoDelay) / 0.3);
            cents += n.vibratoCents * ramp * std::sin(kTwoPi * n.vibratoRate * (t - n.vibratoDelay));
        }
        const double f = n.freq * std::exp2(cents / 1200.0);
        // Averaging d0 and d1 below adds half a sample of delay, taken off here to stay in tune.
        // The minimum of 2 keeps r0 + 1 on a sample already written, and the maximum keeps r0 - 1
        // on one not yet overwritten.
        const double delay = std::clamp(kSr / f - 0.5, 2.0, static_cast<double>(kLine - 4));
        // Adding kLine keeps the position positive in the first samples, before the unsigned cast;
        // the modulo removes it again.
        const double readPos = static_cast<double>(i + kLine) - delay;
        const std::size_t r0 = static_cast<std::size_t>(readPos);
        const float frac = static_cast<float>(readPos - static_cast<double>(r0));
        const float a = line[r0 % kLine], b = line[(r0 - 1) % kLine];
        const float d0 = a + (line[(r0 + 1) % kLine] - a) * frac;   // y[n - D]
        const float d1 = b + (a - b) * frac;                            // y[n - D - 1]
        float y = loss * 0.5f * (d0 + d1);
        // The burst enters only during the first exLen samples; from then on the string feeds
        // itself.
        if (i < exLen) y += combed[i];
        line[i % kLine] = y;
        out[i] = y;
    }
    dcBlock(out);
    fadeEdges(out, 0.0, 0.02);
    return out;
}

Mono Voices::modal(const ModalNote& n) {
    const std::size_t frames = secondsToFrames(n.seconds);
    Mono out(frames, 0.0f);
    std::vector<double> bend(frames, 1.0);
    // One curve shared by all modes, so their ratios hold while the pitch moves. About 63% of the
    // glide is done after glideTime.
    if (n.glide != 0.0)
        for (std::size_t i = 0; i < frames; ++i)
            bend[i] = 1.0 + n.glide * (1.0 - std::exp(-static_cast<double>(i) / kSr / n.glideTime));
    for (const Mode& m : n.modes) {
        const double f = n.freq * m.ratio;
        // Drops partials that would come near half the sample rate and alias. Only an upward glide
        // raises the highest pitch, so a downward one counts as 0.
        if (f * (1.0 + std::max(0.0, n.glide)) > kSr * 0.45) continue;
        const float k = decayPerSample(m.t60);
        const std::size_t swell = secondsToFrames(m.attack);
        float g = m.amp;
        double phase = 0.0;
        for (std::size_t i = 0; i < frames; ++i) {
            float e = g;
            if (i < swell) e *= static_cast<float>(i) / static_cast<float>(swell);
            out[i] += e * SineTable::at(phase);
            phase += f * bend[i] / kSr;
            g *= k;
        }
    }
    const std::size_t a = secondsToFrames(n.attack);
    // Divides by the full attack even when the note is shorter, so such a note ends partway up the
    // ramp.
    for (std::size_t i = 0; i < std::min(a, frames); ++i)
        out[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / a));
    fadeEdges(out, 0.0, n.release);
    return out;
}

Mono Voices::drum(const DrumHit& d, Rng& rng) {
    const std::size_t frames = secondsToFrames(d.seconds);
    Mono out(frames, 0.0f);
    const float k = decayPerSample(d.t60);
    float g = 1.0f;
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSr;
        // Falls exponentially from f0 to f1: with 160, 60 and 0.04 s, the pitch is about 97 Hz
        // after 40 ms.
        const double f = d.f1 + (d.f0 - d.f1) * std::exp(-t / d.pitchTime);
        out[i] = g * SineTable::at(phase);
        phase += f / kSr;
        g *= k;
    }
    // Without a click no random numbers are drawn, so switching it on or off also shifts the
    // values later voices get.
    if (d.click > 0.0f) {
        Mono hit = noise(std::min(d.seconds, 0.08), rng);
        Biquad lp(Biquad::Type::LowPass, d.clickCut, 0.7);
        lp.run(hit);
        envelope(hit, 0.0005, 0.03f, 0.002);
        for (std::size_t i = 0; i < hit.size() && i < frames; ++i) out[i] += d.click * hit[i];
    }
    fadeEdges(out, 0.0005, 0.01);
    return out;
}

Mono Voices::reed(const ReedNote& n, Rng& rng) {
    const std::size_t frames = secondsToFrames(n.seconds);
    Mono raw(frames, 0.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSr;
        double cents = n.scoopCents * std::exp(-t / n.scoopTime);
        if (t > n.vibratoDelay) {
            // Vibrato depth grows from 0 over 0.15 s and its sine starts at 0, so the pitch
            // doesn't jump when the delay ends.
            const double ramp = std::min(1.0, (t - n.vibratoDelay) / 0.15);
            cents += n.vibratoCents * ramp * std::sin(kTwoPi * n.vibratoRate * (t - n.vibratoDelay));
        }
        const double dt = n.freq * std::exp2(cents / 1200.0) / kSr;
        const double saw = 2.0 * phase - 1.0 - polyBlep(phase, dt);
        raw[i] = static_cast<float>(saw) + n.breath * rng.bipolar();
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
    // The bell of the horn: two formants over a darker body.
    Mono body = raw, f1 = raw, f2 = raw;
    // Each filter has its own copy of raw, so the three bands add side by side instead of
    // filtering one another.
    Biquad lp(Biquad::Type::LowPass, 3200.0, 0.7);
    Biquad bp1(Biquad::Type::BandPass, 1150.0, 2.0);
    Biquad bp2(Biquad::Type::BandPass, 2700.0, 3.0);
    lp.run(body);
    bp1.run(f1);
    bp2.run(f2);
    Mono out(frames);
    for (std::size_t i = 0; i < frames; ++i) out[i] = 0.35f * body[i] + 0.9f * f1[i] + 0.5f * f2[i];
    const std::size_t a = secondsToFrames(n.attack);
    for (std::size_t i = 0; i < std::min(a, frames); ++i) out[i] *= static_cast<float>(i) / static_cast<float>(a);
    fadeEdges(out, 0.0, n.release);
    return out;
}

Mono Voices::cymbal(double seconds, float t60, float brightness, Rng& rng) {
    const std::size_t frames = secondsToFrames(seconds);
    Mono out(frames, 0.0f);
    // Six detuned square waves give the clangy ring; noise gives the wash.
    static constexpr double kRatios[] = {1.0, 1.483, 1.801, 2.546, 2.633, 3.897};
    const double base = 300.0 + 250.0 * brightness;
    double phases[6] = {};
    // Random start phases keep the squares from all switching together at the first sample.
    for (int m = 0; m < 6; ++m) phases[m] = rng.uniform();
    for (std::size_t i = 0; i < frames; ++i) {
        float sq = 0.0f;
        for (int m = 0; m < 6; ++m) {
            phases[m] += base * kRatios[m] / kSr;
            if (phases[m] >= 1.0) phases[m] -= 1.0;
            sq += phases[m] < 0.5 ? 1.0f : -1.0f;
        }
        // The six squares sum to between -6 and 6, so they add at most 0.72 against noise of up to
        // 0.8.
        out[i] = 0.12f * sq + 0.8f * rng.bipolar();
    }
    // Two equal high-passes in series give a steeper cut than one; at brightness 0.5 both sit at
    // 5000 Hz.
    Biquad hp1(Biquad::Type::HighPass, 3500.0 + 3000.0 * brightness, 0.7);
    Biquad hp2(Biquad::Type::HighPass, 3500.0 + 3000.0 * brightness, 0.7);
    Biquad peak(Biquad::Type::Peak, 8000.0 + 2000.0 * brightness, 1.0, 6.0);
    hp1.run(out);
    hp2.run(out);
    peak.run(out);
    envelope(out, 0.001, t60, 0.02);
    return out;
}

}  // namespace sfx
