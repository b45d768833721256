// G major pentatonic at 120 bpm, 16 bars (32 s): "dong dong qiang" drum and cymbal pattern, gongs at the phrase starts.
#include "FestiveLoop.h"

#include <vector>

#include "Biquad.h"
#include "Effects.h"
#include "Reverb.h"
#include "Score.h"
#include "Voices.h"

namespace sfx {

namespace {

constexpr std::size_t kFramesPerBeat = 22050;  // 120 bpm
constexpr int kBars = 16;
constexpr double kTail = 6.0;

struct Note {
    double beat;
    double len;
    int degree;  // 0 = G4
};

// Roots as degrees: 0 G, 1 A, 3 D, 4 E.
constexpr int kRoots[kBars] = {0, 4, 3, 0, 0, 1, 3, 3, 4, 3, 0, 0, 4, 1, 3, 3};

const std::vector<std::vector<Note>>& melody() {
    static const std::vector<std::vector<Note>> m{
        {{0, .5, 3}, {.5, .5, 4}, {1, 1, 5}, {2, .5, 4}, {2.5, .5, 3}, {3, 1, 4}},
        {{0, .5, 5}, {.5, .5, 6}, {1, .5, 5}, {1.5, .5, 4}, {2, 1, 3}, {3, 1, 2}},
        {{0, .5, 1}, {.5, .5, 2}, {1, 1, 3}, {2, .5, 4}, {2.5, .5, 3}, {3, 1, 1}},
        {{0, 2, 0}, {3, .5, 3}, {3.5, .5, 4}},
        {{0, 1, 5}, {1, .5, 6}, {1.5, .5, 5}, {2, 1, 4}, {3, 1, 3}},
        {{0, .5, 4}, {.5, .5, 5}, {1, .5, 4}, {1.5, .5, 3}, {2, 1, 2}, {3, 1, 1}},
        {{0, .5, 2}, {.5, .5, 3}, {1, .5, 1}, {1.5, .5, 2}, {2, 2, 3}},
        {{0, 1, 3}, {1, .5, 4}, {1.5, .5, 3}, {2, 1, 2}, {3, 1, 1}},
        {{0, 1, 7}, {1, .5, 6}, {1.5, .5, 5}, {2, 1, 4}, {3, 1, 5}},
        {{0, 1.5, 6}, {1.5, .5, 5}, {2, 1, 4}, {3, 1, 3}},
        {{0, .5, 4}, {.5, .5, 5}, {1, .5, 6}, {1.5, .5, 5}, {2, .5, 4}, {2.5, .5, 3}, {3, 1, 2}},
        {{0, 2, 3}, {3, .5, 5}, {3.5, .5, 6}},
        {{0, .5, 7}, {.5, .5, 6}, {1, .5, 5}, {1.5, .5, 6}, {2, 1, 7}, {3, 1, 5}},
        {{0, 1, 6}, {1, .5, 5}, {1.5, .5, 4}, {2, 1, 3}, {3, 1, 4}},
        {{0, .5, 3}, {.5, .5, 4}, {1, .5, 3}, {1.5, .5, 2}, {2, 1, 1}, {3, 1, 2}},
        {{0, 1, 1}, {1, 1, 2}, {2, 2, 3}},
    };
    return m;
}

constexpr int kArp[8] = {0, 3, 5, 3, 0, 3, 5, 6};

}  // namespace

Clip FestiveLoop::render() {
    Score score(kFramesPerBeat, kBars * 4, 67, 0x2B6);
    const double beat = score.beatSeconds();
    Clip out(2, score.loopFrames() + secondsToFrames(kTail));
    Rng& rng = score.rng();

    for (int bar = 0; bar < kBars; ++bar) {
        const double b0 = bar * 4.0;
        const int root = kRoots[bar];
        const bool roll = bar == 7 || bar == 15;

        // Lead reed with a little vibrato on the longer notes.
        for (const Note& nt : melody()[static_cast<std::size_t>(bar)]) {
            ReedNote n{.freq = score.freq(nt.degree), .seconds = nt.len * beat * 0.95 + 0.04,
                       .vibratoCents = nt.len >= 1.0 ? 22.0 : 8.0, .vibratoRate = 6.0, .vibratoDelay = 0.1,
                       .scoopCents = nt.len >= 1.0 ? -90.0 : -40.0, .scoopTime = 0.03, .attack = 0.015, .release = 0.04};
            out.mix(Voices::reed(n, rng), score.frameAt(b0 + nt.beat, 4.0), 0.16f * score.vary(0.05f), 0.15f);
        }

        // Hammered strings in eighths.
        for (int e = 0; e < 8; ++e) {
            PluckNote n{.freq = score.freq(root + kArp[e]), .seconds = 1.2, .t60 = 0.9f, .brightness = 0.9f, .position = 0.12f};
            out.mix(Voices::pluck(n, rng), score.frameAt(b0 + 0.5 * e, 4.0), (e % 2 ? 0.12f : 0.17f) * score.vary(0.1f), -0.4f);
        }

        // Bass on one and three, a push on the "and" of two.
        for (auto [pos, off] : {std::pair{0.0, 0}, std::pair{1.5, 3}, std::pair{2.0, 0}}) {
            PluckNote n{.freq = score.freq(root - 10 + off), .seconds = 1.6, .t60 = 1.2f, .brightness = 0.4f, .position = 0.2f};
            out.mix(Voices::pluck(n, rng), score.frameAt(b0 + pos, 3.0), 0.38f * score.vary(0.06f), 0.0f);
        }

        // dong dong QIANG, dong dong QIANG: big drum, then cymbals with the small gong.
        DrumHit big{.f0 = 150.0, .f1 = 78.0, .pitchTime = 0.035, .t60 = 0.45f, .seconds = 0.6, .click = 0.35f, .clickCut = 1800.0};
        const std::vector<double> drums = roll ? std::vector<double>{0, 0.5, 2, 2.25, 2.5, 2.75, 3, 3.25, 3.5, 3.75}
                                               : std::vector<double>{0, 0.5, 2, 2.5};
        for (double d : drums) {
            const float accent = (d == 0 || d == 2) ? 1.0f : 0.7f;
            const float rise = roll && d > 2.0 ? 0.6f + 0.2f * static_cast<float>(d - 2.0) : 1.0f;
            out.mix(Voices::drum(big, rng), score.frameAt(b0 + d, 3.0), 0.55f * accent * rise, -0.05f);
        }
        for (double q : roll ? std::vector<double>{1.0} : std::vector<double>{1.0, 3.0}) {
            out.mix(Voices::cymbal(0.9, 0.55f, 0.7f, rng), score.frameAt(b0 + q, 2.0), 0.22f, 0.35f);
            ModalNote smallGong{.freq = 720.0, .seconds = 0.7,
                                .modes = {{1.0, 1.0f, 0.5f}, {1.52, 0.4f, 0.35f}, {2.34, 0.25f, 0.2f}},
                                .attack = 0.001, .release = 0.05, .glide = 0.09, .glideTime = 0.12};
            out.mix(Voices::modal(smallGong), score.frameAt(b0 + q, 2.0), 0.12f, -0.3f);
        }
        // Offbeat cymbal ticks keep it moving.
        for (double t : {0.5, 1.5, 2.5, 3.5}) out.mix(Voices::cymbal(0.12, 0.06f, 1.0f, rng), score.frameAt(b0 + t, 2.0), 0.07f, 0.5f);

        // The big gong marks the start of each eight-bar phrase; bells answer it.
        if (bar == 0 || bar == 8) {
            std::vector<Mode> modes;
            const double ratios[] = {1.0, 1.47, 1.98, 2.44, 2.91, 3.38, 4.12, 4.87};
            for (int i = 0; i < 8; ++i) modes.push_back({ratios[i], i == 0 ? 1.0f : 0.6f / (1.0f + 0.3f * i), 3.0f / (1.0f + 0.25f * i), 0.015f * i});
            out.mix(Voices::modal({.freq = 130.0, .seconds = 4.0, .modes = modes, .attack = 0.003, .release = 0.4, .glide = -0.025, .glideTime = 0.4}),
                    score.frameAt(b0), 0.3f, 0.0f);
            for (int i = 0; i < 4; ++i)
                out.mix(Effects::bell(score.freq(10 + 2 * i), 0.8f, 1.0), score.frameAt(b0 + 0.25 * i + 0.5, 3.0), 0.06f, 0.4f - 0.25f * i);
        }
    }

    // Roll off the top (tame the very top of cymbals and reed); before the fold, like everything else, so the join stays exact.
    for (int c = 0; c < 2; ++c) {
        Biquad top(Biquad::Type::LowPass, 12000.0, 0.6);
        top.run(out.channel(c));
    }
    Reverb::apply(out, {.room = 0.78f, .damp = 0.4f, .wet = 0.2f});
    out.foldLoop(score.loopFrames());
    return out;
}

}  // namespace sfx
