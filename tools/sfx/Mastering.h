// Final levels: DC removal, trimming, edge fades, loudness matching and a peak ceiling.
#pragma once

#include "Clip.h"

namespace sfx {

struct LevelTarget {
    double rmsDb = -16.0;   // gated RMS the sound is brought to
    double peakDb = -1.0;   // ceiling for any sample
    double maxLimitDb = 6.0; // how much the limiter may squash peaks before the whole sound goes down instead
};

struct Levels {
    double peakDb = -200.0;
    double gatedRmsDb = -200.0;
    double dc = 0.0;
};

class Mastering {
public:
    // Loudness of the parts that are actually sounding: 20 ms blocks within 20 dB of the loudest,
    // after loudnessWeighting.
    static Levels measure(const Clip& clip);
    // Filters a copy of a signal the way loudness is judged: bass cut at 150 Hz, +4 dB above 1.7 kHz.
    static void loudnessWeighting(Mono& signal);
    static void removeDc(Clip& clip);
    // Loop-safe: a filter would start cold at the join, a constant offset does not.
    static void removeMean(Clip& clip);
    // Takes out what mean is left after fades, along a window that is zero at both ends,
    // so the silent edges stay silent.
    static void centre(Clip& clip);
    // Cuts the tail once everything is 60 dB under the peak.
    static void trimTail(Clip& clip, double floorDb = -60.0);
    static void fadeEdges(Clip& clip, double fadeIn, double fadeOut);
    // Brings the clip to the target loudness; peaks above the ceiling are limited (look-ahead) or,
    // past maxLimitDb, the gain is reduced instead.
    static void normalise(Clip& clip, const LevelTarget& target, bool looped);
};

}  // namespace sfx
