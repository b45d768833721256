// One recipe per effect name: what the player hears when buttons, coins, upgrades and visitors happen.
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Biquad.h"
#include "Reverb.h"
#include "Rng.h"
#include "Voices.h"

namespace sfx {

namespace {

std::size_t at(double seconds) { return secondsToFrames(seconds); }

Mono filtered(Mono s, Biquad::Type type, double freq, double q) {
    Biquad f(type, freq, q);
    f.run(s);
    return s;
}

// Soft wooden click: two short wood modes and a tick of noise.
Clip button() {
    Clip out(1, at(0.12));
    Rng rng(101);
    out.mix(Voices::modal({.freq = 820.0, .seconds = 0.1, .modes = {{1.0, 1.0f, 0.045f}, {2.43, 0.45f, 0.025f}, {3.91, 0.2f, 0.015f}}, .attack = 0.0008}), 0, 1.0f);
    Mono tick = filtered(Voices::noise(0.01, rng), Biquad::Type::BandPass, 2600.0, 1.2);
    Voices::envelope(tick, 0.0003, 0.006f, 0.001);
    out.mix(tick, 0, 0.6f);
    return out;
}

// Bright coin clink: two strikes of a small metal disc, the second a touch higher and softer.
Clip coin() {
    Clip out(1, at(0.7));
    const std::vector<Mode> disc{{1.0, 1.0f, 0.45f}, {1.52, 0.6f, 0.35f}, {2.27, 0.45f, 0.3f}, {2.93, 0.3f, 0.22f}, {3.71, 0.2f, 0.15f}};
    out.mix(Voices::modal({.freq = 2093.0, .seconds = 0.6, .modes = disc, .attack = 0.0005, .release = 0.05}), 0, 1.0f);
    out.mix(Voices::modal({.freq = 2637.0, .seconds = 0.55, .modes = disc, .attack = 0.0005, .release = 0.05}), at(0.07), 0.7f);
    Rng rng(102);
    Mono tick = filtered(Voices::noise(0.006, rng), Biquad::Type::BandPass, 7500.0, 1.5);
    Voices::envelope(tick, 0.0002, 0.004f, 0.001);
    out.mix(tick, 0, 0.3f);
    out.mix(tick, at(0.07), 0.15f);
    return out;
}

// Short bell for each step of the slot reel: it repeats quickly, so it dies away fast.
Clip ding() {
    Clip out(1, at(0.26));
    out.mix(Effects::bell(1760.0, 0.22f, 0.25), 0, 1.0f);
    return out;
}

// Brass-like note for the fanfare: a saw-ish reed with a brighter, shorter scoop.
Mono brass(double freq, double seconds, std::uint64_t seed) {
    Rng rng(seed);
    return Voices::reed({.freq = freq, .seconds = seconds, .vibratoCents = 10.0, .vibratoRate = 6.0, .vibratoDelay = 0.2,
                         .scoopCents = -40.0, .scoopTime = 0.02, .attack = 0.012, .release = 0.12, .breath = 0.01f}, rng);
}

// Restaurant level up: a rising pentatonic run into a held major chord with bells on top.
Clip fgupgrade() {
    Clip out(1, at(1.9));
    const int run[] = {67, 69, 72, 74, 76};  // G A C D E
    for (int i = 0; i < 5; ++i) out.mix(brass(Voices::noteFreq(run[i]), 0.16, 200 + i), at(0.08 * i), 0.55f);
    for (int m : {72, 76, 79, 84}) out.mix(brass(Voices::noteFreq(m), 1.1, 210 + m), at(0.42), 0.32f);
    Rng rng(203);
    DrumHit boom{.f0 = 150.0, .f1 = 70.0, .pitchTime = 0.05, .t60 = 0.6f, .seconds = 0.7, .click = 0.4f};
    out.mix(Voices::drum(boom, rng), at(0.42), 0.7f);
    out.mix(Voices::cymbal(1.2, 0.9f, 0.8f, rng), at(0.42), 0.18f);
    Effects::sparkle(out, 0.5, 5, 0.07, 84, 0.22f, 204);
    Reverb::apply(out, {.room = 0.78f, .damp = 0.4f, .wet = 0.18f});
    return out;
}

// Dish upgrade: a pan sizzle that swells and crackles, answered by a two-bell chime.
Clip cpupgrade() {
    Clip out(1, at(1.5));
    Rng rng(301);
    Mono hiss = Voices::noise(0.75, rng);
    Biquad hp(Biquad::Type::HighPass, 2500.0, 0.7), bp(Biquad::Type::Peak, 6500.0, 1.0, 6.0);
    for (std::size_t i = 0; i < hiss.size(); ++i) {
        // Fat popping: sparse sharp spikes on top of the hiss, denser at the start.
        float pop = 0.0f;
        if (rng.uniform() < 0.004f * (1.2f - static_cast<float>(i) / hiss.size())) pop = rng.bipolar() * 6.0f;
        hiss[i] = bp.process(hp.process(hiss[i] * (0.6f + 0.4f * rng.uniform()) + pop));
    }
    Voices::envelope(hiss, 0.04, 0.9f, 0.15);
    out.mix(hiss, 0, 0.35f);
    out.mix(Effects::bell(Voices::noteFreq(88), 0.9f, 1.0), at(0.32), 0.55f);   // E6
    out.mix(Effects::bell(Voices::noteFreq(95), 0.9f, 0.95), at(0.44), 0.5f);   // B6
    Reverb::apply(out, {.room = 0.75f, .damp = 0.3f, .wet = 0.15f});
    return out;
}

// Marimba-like bar: strong fundamental, the fourth partial, a mallet tick.
Mono bar(double freq, float t60, double seconds) {
    return Voices::modal({.freq = freq, .seconds = seconds, .modes = {{1.0, 1.0f, t60}, {3.98, 0.35f, t60 * 0.35f}, {9.1, 0.12f, t60 * 0.12f}}, .attack = 0.0015, .release = 0.03});
}

// Staff hired or upgraded: a cheerful step up a fourth.
Clip ygupgrade() {
    Clip out(1, at(0.8));
    out.mix(bar(Voices::noteFreq(79), 0.35f, 0.3), 0, 0.8f);          // G5
    out.mix(bar(Voices::noteFreq(84), 0.6f, 0.65), at(0.13), 1.0f);   // C6
    out.mix(bar(Voices::noteFreq(72), 0.6f, 0.65), at(0.13), 0.35f);  // C5 under it
    Reverb::apply(out, {.room = 0.7f, .damp = 0.4f, .wet = 0.12f});
    return out;
}

// A hammer knock on wood: thud plus a hard, short knock.
Mono hammer(std::uint64_t seed) {
    Rng rng(seed);
    Mono hit = Voices::drum({.f0 = 220.0, .f1 = 110.0, .pitchTime = 0.015, .t60 = 0.12f, .seconds = 0.2, .click = 0.8f, .clickCut = 3500.0}, rng);
    Mono knock = Voices::modal({.freq = 430.0, .seconds = 0.15, .modes = {{1.0, 1.0f, 0.08f}, {2.71, 0.6f, 0.05f}, {4.6, 0.3f, 0.03f}}, .attack = 0.0005});
    for (std::size_t i = 0; i < hit.size() && i < knock.size(); ++i) hit[i] += 0.8f * knock[i];
    return hit;
}

// Decoration bought: two hammer blows, then a sparkle of bells.
Clip zxupgrade() {
    Clip out(1, at(1.4));
    out.mix(hammer(401), 0, 0.8f);
    out.mix(hammer(402), at(0.17), 1.0f);
    Effects::sparkle(out, 0.36, 6, 0.075, 86, 0.35f, 403);
    Reverb::apply(out, {.room = 0.76f, .damp = 0.35f, .wet = 0.16f});
    return out;
}

// Broom sweep: bristly noise through a band that slides up as the broom moves; quick to start,
// trailing off, with the bristles catching the floor in little bursts.
Mono stroke(double seconds, double fromHz, double toHz, std::uint64_t seed) {
    Rng rng(seed);
    Mono s = Voices::noise(seconds, rng);
    Biquad bp1, bp2, lp(Biquad::Type::LowPass, 9000.0, 0.7);
    float grain = 1.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / s.size();
        if (i % 32 == 0) {
            const double f = fromHz * std::pow(toHz / fromHz, t);
            bp1.set(Biquad::Type::BandPass, f, 1.1);
            bp2.set(Biquad::Type::BandPass, f * 1.6, 1.1);
        }
        if (i % 180 == 0) grain = 0.45f + 0.55f * rng.uniform();
        const double shape = std::pow(t, 0.35) * std::pow(1.0 - t, 1.4) / 0.42;
        const float x = s[i];
        s[i] = static_cast<float>(shape) * grain * lp.process(bp1.process(x) + 0.6f * bp2.process(x));
    }
    Voices::fadeEdges(s, 0.004, 0.03);
    return s;
}

Clip saodi() {
    Clip out(1, at(0.85));
    out.mix(stroke(0.36, 1300.0, 3800.0, 501), 0, 1.0f);
    out.mix(stroke(0.42, 1500.0, 4600.0, 502), at(0.36), 0.85f);
    return out;
}

// A gong: inharmonic partials whose upper ones bloom a little late; pitch bends by glide.
Mono gong(double freq, float t60, double seconds, double glide, std::uint64_t seed) {
    Rng rng(seed);
    std::vector<Mode> modes;
    const double ratios[] = {1.0, 1.47, 1.98, 2.44, 2.91, 3.38, 4.12, 4.87, 5.6, 6.9};
    for (int i = 0; i < 10; ++i) {
        const float amp = (i == 0 ? 1.0f : 0.7f / (1.0f + 0.25f * i)) * (0.8f + 0.4f * rng.uniform());
        modes.push_back({ratios[i] * (1.0 + 0.004 * rng.bipolar()), amp, t60 / (1.0f + 0.22f * i), 0.01f * i});
    }
    Mono g = Voices::modal({.freq = freq, .seconds = seconds, .modes = modes, .attack = 0.002, .release = 0.2, .glide = glide, .glideTime = 0.25});
    Mono strike = filtered(Voices::noise(0.05, rng), Biquad::Type::BandPass, freq * 4.0, 0.8);
    Voices::envelope(strike, 0.0005, 0.03f, 0.005);
    for (std::size_t i = 0; i < strike.size(); ++i) g[i] += 0.6f * strike[i];
    return g;
}

// God of wealth: a big festive gong with a cymbal splash, then a rain of little bells.
Clip csxf() {
    Clip out(1, at(2.8));
    // Pitched where a phone speaker still carries it, bending down a little as opera gongs do.
    out.mix(gong(294.0, 2.6f, 2.7, -0.03, 601), 0, 1.0f);
    Rng rng(602);
    out.mix(Voices::cymbal(1.4, 1.0f, 0.9f, rng), 0, 0.12f);
    const int bells[] = {91, 93, 95, 98, 100, 103, 98, 103};  // G6 A6 B6 D7 E7 G7 ...
    for (int i = 0; i < 8; ++i) out.mix(Effects::bell(Voices::noteFreq(bells[i]), 0.7f, 0.8), at(0.15 + 0.075 * i), 0.3f);
    Reverb::apply(out, {.room = 0.82f, .damp = 0.3f, .wet = 0.2f});
    return out;
}

// A pea whistle: a sine with the ball's fast warble and some breath.
Mono whistle(double freq, double seconds, std::uint64_t seed) {
    Rng rng(seed);
    Mono s(at(seconds));
    double phase = 0.0;
    Biquad breathBand(Biquad::Type::BandPass, freq, 4.0), breathBand2(Biquad::Type::BandPass, freq, 4.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double warble = std::sin(2.0 * 3.14159265 * 32.0 * t);
        phase += freq * (1.0 + 0.012 * warble) / kSampleRate;
        const float am = static_cast<float>(0.8 + 0.2 * warble);
        s[i] = am * static_cast<float>(std::sin(2.0 * 3.14159265 * phase)) + 0.5f * breathBand2.process(breathBand.process(rng.bipolar()));
    }
    Voices::fadeEdges(s, 0.015, 0.04);
    return s;
}

// Inspector arrives: a two-tone whistle, high then low.
Clip jcy() {
    Clip out(1, at(0.85));
    out.mix(whistle(2794.0, 0.28, 701), 0, 0.8f);   // F7-ish
    out.mix(whistle(2093.0, 0.42, 702), at(0.34), 0.8f);  // C7
    return out;
}

// Rubber stamp coming down on a desk: a thump, the wooden desk's knock, a slap of rubber on paper.
// Most of it sits above 150 Hz so phones can play it.
Mono stamp(float brightness, std::uint64_t seed) {
    Rng rng(seed);
    Mono s = Voices::drum({.f0 = 190.0, .f1 = 85.0, .pitchTime = 0.025, .t60 = 0.2f, .seconds = 0.35, .click = 0.0f}, rng);
    Mono body = Voices::modal({.freq = 310.0, .seconds = 0.25, .modes = {{1.0, 1.0f, 0.12f}, {2.37, 0.6f, 0.07f}, {3.9, 0.3f, 0.04f}}, .attack = 0.0008});
    Mono slap = filtered(Voices::noise(0.06, rng), Biquad::Type::BandPass, 1200.0 + 1800.0 * brightness, 0.8);
    Voices::envelope(slap, 0.0004, 0.035f, 0.005);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i < body.size()) s[i] += 0.9f * body[i];
        if (i < slap.size()) s[i] += (0.9f + 0.5f * brightness) * slap[i];
    }
    return s;
}

Clip fakuan() {
    Clip out(1, at(0.5));
    out.mix(stamp(0.2f, 801), 0, 1.0f);
    Reverb::apply(out, {.room = 0.6f, .damp = 0.5f, .wet = 0.12f});
    return out;
}

// Fine ticket: paper torn off a pad (fibres snapping in little resonant clicks that come faster
// as the tear runs), then stamped.
Clip fkgz() {
    Clip out(1, at(0.85));
    Rng rng(901);
    Mono tear(at(0.3), 0.0f);
    Biquad lo(Biquad::Type::BandPass, 2200.0, 1.6), hi(Biquad::Type::BandPass, 4800.0, 1.6), hp(Biquad::Type::HighPass, 900.0, 0.7);
    float level = 0.6f;
    for (std::size_t i = 0; i < tear.size(); ++i) {
        const float t = static_cast<float>(i) / tear.size();
        if (i % 400 == 0) level = 0.4f + 0.6f * rng.uniform();  // the tear catches and runs
        const float snap = rng.uniform() < 0.02f + 0.08f * t ? rng.bipolar() * 2.0f : 0.0f;
        const float x = snap + 0.08f * rng.bipolar();
        tear[i] = level * hp.process(lo.process(x) + 0.7f * hi.process(x));
    }
    Voices::fadeEdges(tear, 0.01, 0.03);
    out.mix(tear, 0, 1.6f);
    out.mix(stamp(0.7f, 902), at(0.4), 0.9f);
    Reverb::apply(out, {.room = 0.6f, .damp = 0.5f, .wet = 0.1f});
    return out;
}

// Seed planted: a soft thump into soil, a crumble of earth, and a small sparkle.
Clip zc() {
    Clip out(1, at(1.1));
    Rng rng(1001);
    Mono thump = Voices::drum({.f0 = 170.0, .f1 = 80.0, .pitchTime = 0.03, .t60 = 0.15f, .seconds = 0.25, .click = 0.3f, .clickCut = 700.0}, rng);
    out.mix(thump, 0, 0.9f);
    Mono soil = filtered(Voices::noise(0.18, rng), Biquad::Type::BandPass, 700.0, 0.8);
    for (std::size_t i = 0; i < soil.size(); ++i) soil[i] *= (i / 300) % 3 == 0 ? 1.0f : 0.4f;  // grains
    Voices::envelope(soil, 0.003, 0.12f, 0.02);
    out.mix(soil, 0, 0.8f);
    Effects::sparkle(out, 0.2, 4, 0.09, 84, 0.3f, 1002);
    Reverb::apply(out, {.room = 0.72f, .damp = 0.4f, .wet = 0.14f});
    return out;
}

}  // namespace

Mono Effects::bell(double freq, float t60, double seconds, float brightness) {
    return Voices::modal({.freq = freq,
                          .seconds = seconds,
                          .modes = {{1.0, 1.0f, t60}, {2.0, 0.45f * brightness, t60 * 0.6f}, {2.76, 0.4f * brightness, t60 * 0.45f},
                                    {4.07, 0.22f * brightness, t60 * 0.3f}, {5.4, 0.15f * brightness, t60 * 0.22f}},
                          .attack = 0.0008,
                          .release = std::min(0.05, seconds * 0.2)});
}

void Effects::sparkle(Clip& out, double start, int count, double spacing, int lowMidi, float gain, std::uint64_t seed) {
    static constexpr int kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};  // major pentatonic
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const int step = std::min(9, i + static_cast<int>(rng.uniform() * 2.0f));
        const double when = start + spacing * i + 0.015 * rng.uniform();
        out.mix(bell(Voices::noteFreq(lowMidi + kSteps[step]), 0.45f, 0.55, 0.7f), at(when), gain * (0.7f + 0.3f * rng.uniform()));
    }
}

const std::vector<std::string>& Effects::names() {
    static const std::vector<std::string> n{"button", "fgupgrade", "cpupgrade", "ygupgrade", "zxupgrade", "ding", "saodi",
                                            "csxf", "jcy", "fakuan", "fkgz", "zc", "coin"};
    return n;
}

Clip Effects::render(const std::string& name) {
    static const std::map<std::string, Clip (*)()> recipes{
        {"button", button}, {"coin", coin}, {"ding", ding}, {"fgupgrade", fgupgrade}, {"cpupgrade", cpupgrade},
        {"ygupgrade", ygupgrade}, {"zxupgrade", zxupgrade}, {"saodi", saodi}, {"csxf", csxf}, {"jcy", jcy},
        {"fakuan", fakuan}, {"fkgz", fkgz}, {"zc", zc}};
    const auto it = recipes.find(name);
    return it == recipes.end() ? Clip{} : it->second();
}

}  // namespace sfx
