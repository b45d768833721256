// D major pentatonic at 80 bpm, 16 bars (48 s). Melody on zither in the first half, lute tremolo in the second.
#include "CalmLoop.h"

#include <vector>

#include "Biquad.h"
#include "Reverb.h"
#include "Score.h"
#include "Voices.h"

namespace sfx {

namespace {

constexpr std::size_t kFramesPerBeat = 33075;  // 80 bpm
constexpr int kBars = 16;
constexpr double kTail = 8.0;                  // seconds rendered past the loop, then wrapped

struct Note {
    double beat;   // within the bar
    double len;    // beats
    int degree;    // 0 = D4
    bool slide = false;  // pressed up from a tone below
};

// Chord root per bar, as a pentatonic degree (0 D, 1 E, 3 A, 4 B): every root has its fifth in the scale.
constexpr int kRoots[kBars] = {0, 4, 1, 3, 0, 4, 3, 0, 4, 1, 3, 0, 4, 1, 3, 0};

const std::vector<std::vector<Note>>& melody() {
    static const std::vector<std::vector<Note>> m{
        {{0, 1.5, 3}, {1.5, 0.5, 4}, {2, 1, 5}, {3, 1, 6}},
        {{0, 2, 7, true}, {2, 0.5, 6}, {2.5, 0.5, 5}, {3, 1, 4}},
        {{0, 1.5, 6}, {1.5, 0.5, 5}, {2, 1, 4}, {3, 1, 3}},
        {{0, 3, 3, true}},
        {{0, 1, 5}, {1, 0.5, 6}, {1.5, 0.5, 7}, {2, 2, 8, true}},
        {{0, 1, 7}, {1, 1, 6}, {2, 1, 5}, {3, 1, 4}},
        {{0, 1.5, 6}, {1.5, 0.5, 7}, {2, 1, 6}, {3, 1, 3}},
        {{0, 3.5, 5, true}},
        {{0, 1.5, 9, true}, {1.5, 0.5, 8}, {2, 1, 7}, {3, 1, 6}},
        {{0, 1, 7}, {1, 0.5, 6}, {1.5, 0.5, 5}, {2, 2, 4}},
        {{0, 1, 3}, {1, 1, 4}, {2, 1, 5}, {3, 1, 6}},
        {{0, 3, 7, true}},
        {{0, 1, 8}, {1, 1, 7}, {2, 1.5, 6}, {3.5, 0.5, 5}},
        {{0, 2, 6, true}, {2, 1, 4}, {3, 1, 5}},
        {{0, 1, 6}, {1, 0.5, 5}, {1.5, 0.5, 4}, {2, 2, 3}},
        {{0, 3, 5, true}},
    };
    return m;
}

// Broken chords in eighths, degrees above the bar's root; the second half rolls a little wider.
constexpr int kArp[2][8] = {{0, 3, 5, 3, 6, 5, 3, 5}, {0, 3, 6, 3, 5, 3, 6, 5}};

}  // namespace

Clip CalmLoop::render() {
    Score score(kFramesPerBeat, kBars * 4, 62, 0xB6);
    const double beat = score.beatSeconds();
    Clip out(2, score.loopFrames() + secondsToFrames(kTail));
    Rng& rng = score.rng();

    for (int bar = 0; bar < kBars; ++bar) {
        const double b0 = bar * 4.0;
        const int root = kRoots[bar];
        const bool second = bar >= 8;

        // Bass strings: root on one, fifth on three.
        for (int k = 0; k < 2; ++k) {
            const int deg = root - 10 + (k == 0 ? 0 : 3);
            PluckNote n{.freq = score.freq(deg), .seconds = 3.5, .t60 = 3.2f, .brightness = 0.35f, .position = 0.22f};
            out.mix(Voices::pluck(n, rng), score.frameAt(b0 + 2.0 * k, 4.0), 0.42f * score.vary(0.08f), -0.1f);
        }

        // Broken chords under the tune.
        for (int e = 0; e < 8; ++e) {
            const int deg = root - 5 + kArp[second ? 1 : 0][e];
            PluckNote n{.freq = score.freq(deg), .seconds = 2.0, .t60 = 1.6f, .brightness = 0.45f, .position = 0.18f};
            const float g = (e % 2 == 0 ? 0.2f : 0.15f) * score.vary(0.12f);
            out.mix(Voices::pluck(n, rng), score.frameAt(b0 + 0.5 * e, 6.0), g, -0.45f);
        }

        // Drone: root and fifth swelling under the bar, like a mouth organ held softly.
        for (int deg : {root - 5, root - 2}) {
            ModalNote pad{.freq = score.freq(deg), .seconds = 4.0 * beat + 0.8,
                          .modes = {{1.0, 1.0f, 30.0f}, {2.0, 0.3f, 30.0f}, {3.0, 0.12f, 30.0f}, {4.0, 0.05f, 30.0f}},
                          .attack = 0.9, .release = 0.9};
            out.mix(Voices::modal(pad), score.frameAt(b0), 0.045f, deg == root - 5 ? 0.3f : -0.3f);
        }

        // Melody: zither in the first half, lute tremolo in the second.
        for (const Note& nt : melody()[static_cast<std::size_t>(bar)]) {
            const double start = b0 + nt.beat;
            const double len = nt.len * beat;
            if (!second) {
                PluckNote n{.freq = score.freq(nt.degree), .seconds = len + 2.0, .t60 = 2.6f, .brightness = 0.7f, .position = 0.15f,
                            .bendCents = nt.slide ? -200.0 : 0.0, .bendTime = 0.07,
                            .vibratoCents = nt.len >= 1.5 ? 22.0 : 0.0, .vibratoRate = 4.5, .vibratoDelay = 0.35};
                out.mix(Voices::pluck(n, rng), score.frameAt(start, 5.0), 0.5f * score.vary(0.06f), 0.25f);
            } else {
                // Tremolo: quick repeated picks across a long note, single picks on short ones.
                const int picks = nt.len >= 1.0 ? static_cast<int>(len * 11.0) : 1;
                for (int p = 0; p < picks; ++p) {
                    const double t = p / 11.0;
                    PluckNote n{.freq = score.freq(nt.degree), .seconds = picks == 1 ? len + 1.2 : 0.6, .t60 = picks == 1 ? 1.3f : 0.5f,
                                .brightness = 0.85f, .position = 0.1f, .bendCents = (nt.slide && p == 0) ? -200.0 : 0.0, .bendTime = 0.06};
                    const float swell = picks == 1 ? 1.0f : 0.55f + 0.45f * static_cast<float>(std::min(1.0, t / 0.4));
                    out.mix(Voices::pluck(n, rng), score.frameAt(start + t / beat, 2.0), 0.32f * swell * score.vary(0.1f), 0.3f);
                }
            }
        }

        // Soft drum on one, a lighter one on the "and" of three; a wood block in the second half.
        DrumHit soft{.f0 = 120.0, .f1 = 72.0, .pitchTime = 0.05, .t60 = 0.7f, .seconds = 0.8, .click = 0.12f, .clickCut = 900.0};
        out.mix(Voices::drum(soft, rng), score.frameAt(b0, 3.0), 0.45f);
        out.mix(Voices::drum(soft, rng), score.frameAt(b0 + 2.5, 3.0), 0.22f);
        if (second) {
            for (double wb : {1.0, 3.0}) {
                ModalNote block{.freq = 980.0, .seconds = 0.12, .modes = {{1.0, 1.0f, 0.06f}, {2.6, 0.3f, 0.03f}}, .attack = 0.0008};
                out.mix(Voices::modal(block), score.frameAt(b0 + wb, 3.0), 0.08f, 0.5f);
            }
        }

        // A quick run up the strings closes each half and carries into the next.
        if (bar == 7 || bar == 15) {
            for (int s = 0; s < 10; ++s) {
                PluckNote n{.freq = score.freq(s), .seconds = 2.0, .t60 = 1.8f, .brightness = 0.6f, .position = 0.15f};
                out.mix(Voices::pluck(n, rng), score.frameAt(b0 + 3.5 + s * 0.05, 1.0), 0.16f + 0.01f * s, -0.2f + 0.05f * s);
            }
        }
    }

    // Roll off the top (a calm loop should not hiss); before the fold, like everything else, so the join stays exact.
    for (int c = 0; c < 2; ++c) {
        Biquad top(Biquad::Type::LowPass, 10000.0, 0.6);
        top.run(out.channel(c));
    }
    Reverb::apply(out, {.room = 0.84f, .damp = 0.35f, .wet = 0.3f});
    out.foldLoop(score.loopFrames());
    return out;
}

}  // namespace sfx
