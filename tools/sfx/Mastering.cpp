// Level measurement and the limiter used on every clip before it is written.
#include "Mastering.h"

#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

namespace sfx {

namespace {
double toDb(double v) { return v > 1e-10 ? 20.0 * std::log10(v) : -200.0; }
double fromDb(double db) { return std::pow(10.0, db / 20.0); }

// Sample-wise gain that keeps |x| * gain under the ceiling. The gain is the minimum need over a
// 4 ms look-ahead, box-smoothed over the same span (so it ramps down before a peak instead of
// stepping), then recovers over ~60 ms. A looped clip is run twice round so the join gets the
// same, settled gain on both sides.
std::vector<float> limiterGain(const Clip& clip, float ceiling, bool looped) {
    const std::size_t n = clip.frames();
    std::vector<float> need(n, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        float m = 0.0f;
        for (int c = 0; c < clip.channels(); ++c) m = std::max(m, std::fabs(clip.channel(c)[i]));
        need[i] = m > ceiling ? ceiling / m : 1.0f;
    }
    const std::size_t look = secondsToFrames(0.004);
    const std::size_t span = looped ? 2 * n : n;
    auto needAt = [&](std::size_t k) { return k < n ? need[k] : (looped ? need[k % n] : 1.0f); };

    std::vector<float> minAhead(span, 1.0f);
    std::deque<std::size_t> window;  // indices with increasing need, front = minimum
    for (std::size_t k = 0; k < span + look; ++k) {
        const float v = needAt(k);
        while (!window.empty() && needAt(window.back()) >= v) window.pop_back();
        window.push_back(k);
        if (k < look) continue;
        const std::size_t i = k - look;
        while (window.front() < i) window.pop_front();
        minAhead[i] = needAt(window.front());
    }
    const float rel = static_cast<float>(1.0 - std::exp(-1.0 / (0.06 * kSampleRate)));
    std::vector<float> g(n, 1.0f);
    double box = static_cast<double>(look);  // unity gain before the start
    float cur = 1.0f;
    for (std::size_t k = 0; k < span; ++k) {
        box += minAhead[k] - (k >= look ? minAhead[k - look] : 1.0f);
        const float target = static_cast<float>(box / static_cast<double>(look));
        cur = target < cur ? target : cur + (target - cur) * rel;
        g[k % n] = std::min(cur, need[k % n]);
    }
    return g;
}
}  // namespace

void Mastering::loudnessWeighting(Mono& signal) {
    // What sits under ~150 Hz barely comes out of a phone speaker, so it must not count (a stamp's
    // thud would otherwise end up too quiet); the ear's extra sensitivity above ~1.7 kHz does count
    // (a whistle would otherwise end up too loud).
    Biquad hp(Biquad::Type::HighPass, 150.0, 0.707);
    Biquad shelf(Biquad::Type::HighShelf, 1700.0, 0.707, 4.0);
    for (float& v : signal) v = shelf.process(hp.process(v));
}

Levels Mastering::measure(const Clip& clip) {
    Levels lv;
    const std::size_t n = clip.frames();
    if (n == 0) return lv;
    double sum = 0.0;
    float peak = 0.0f;
    for (int c = 0; c < clip.channels(); ++c)
        for (float s : clip.channel(c)) {
            sum += s;
            peak = std::max(peak, std::fabs(s));
        }
    lv.dc = sum / static_cast<double>(n * static_cast<std::size_t>(clip.channels()));
    lv.peakDb = toDb(peak);
    std::vector<Mono> heard;
    for (int c = 0; c < clip.channels(); ++c) {
        heard.push_back(clip.channel(c));
        loudnessWeighting(heard.back());
    }
    const std::size_t block = secondsToFrames(0.02);
    std::vector<double> ms;
    for (std::size_t b = 0; b < n; b += block) {
        double acc = 0.0;
        std::size_t cnt = 0;
        for (const Mono& h : heard)
            for (std::size_t i = b; i < std::min(n, b + block); ++i, ++cnt) acc += double(h[i]) * h[i];
        ms.push_back(acc / static_cast<double>(std::max<std::size_t>(cnt, 1)));
    }
    const double top = *std::max_element(ms.begin(), ms.end());
    double acc = 0.0;
    std::size_t cnt = 0;
    for (double m : ms)
        if (m >= top * 0.01) {
            acc += m;
            ++cnt;
        }
    lv.gatedRmsDb = cnt ? toDb(std::sqrt(acc / static_cast<double>(cnt))) : -200.0;
    return lv;
}

void Mastering::removeDc(Clip& clip) {
    // Gentle 20 Hz high-pass, then whatever mean is left is subtracted outright.
    const float r = static_cast<float>(1.0 - 2.0 * std::numbers::pi * 20.0 / kSampleRate);
    for (int c = 0; c < clip.channels(); ++c) {
        Mono& s = clip.channel(c);
        float x1 = 0.0f, y1 = 0.0f;
        double mean = 0.0;
        for (float& v : s) {
            const float y = v - x1 + r * y1;
            x1 = v;
            y1 = y;
            v = y;
            mean += y;
        }
        mean /= static_cast<double>(std::max<std::size_t>(s.size(), 1));
        for (float& v : s) v -= static_cast<float>(mean);
    }
}

void Mastering::removeMean(Clip& clip) {
    for (int c = 0; c < clip.channels(); ++c) {
        Mono& s = clip.channel(c);
        double mean = 0.0;
        for (float v : s) mean += v;
        mean /= static_cast<double>(std::max<std::size_t>(s.size(), 1));
        for (float& v : s) v -= static_cast<float>(mean);
    }
}

void Mastering::centre(Clip& clip) {
    for (int c = 0; c < clip.channels(); ++c) {
        Mono& s = clip.channel(c);
        if (s.size() < 3) continue;
        double mean = 0.0, wsum = 0.0;
        std::vector<double> w(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double x = std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(s.size() - 1));
            w[i] = x * x;
            wsum += w[i];
            mean += s[i];
        }
        const double k = mean / wsum;
        for (std::size_t i = 0; i < s.size(); ++i) s[i] -= static_cast<float>(k * w[i]);
    }
}

void Mastering::trimTail(Clip& clip, double floorDb) {
    const float limit = clip.peak() * static_cast<float>(fromDb(floorDb));
    std::size_t last = 0;
    for (int c = 0; c < clip.channels(); ++c) {
        const Mono& s = clip.channel(c);
        for (std::size_t i = s.size(); i-- > last;)
            if (std::fabs(s[i]) > limit) {
                last = i;
                break;
            }
    }
    clip.resize(std::min(clip.frames(), last + secondsToFrames(0.01)));
}

void Mastering::fadeEdges(Clip& clip, double fadeIn, double fadeOut) {
    for (int c = 0; c < clip.channels(); ++c) {
        Mono& s = clip.channel(c);
        const std::size_t in = std::min(secondsToFrames(fadeIn), s.size());
        const std::size_t out = std::min(secondsToFrames(fadeOut), s.size());
        for (std::size_t i = 0; i < in; ++i)
            s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / in));
        for (std::size_t i = 0; i < out; ++i)
            s[s.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / out));
        if (in > 0) s.front() = 0.0f;
        if (out > 0) s.back() = 0.0f;
    }
}

void Mastering::normalise(Clip& clip, const LevelTarget& target, bool looped) {
    const Levels lv = measure(clip);
    if (lv.peakDb <= -199.0) return;
    double gainDb = target.rmsDb - lv.gatedRmsDb;
    // Peaks may go at most maxLimitDb into the limiter.
    gainDb = std::min(gainDb, target.peakDb + target.maxLimitDb - lv.peakDb);
    clip.scale(static_cast<float>(fromDb(gainDb)));
    const float ceiling = static_cast<float>(fromDb(target.peakDb));
    if (clip.peak() > ceiling) {
        const std::vector<float> g = limiterGain(clip, ceiling, looped);
        for (int c = 0; c < clip.channels(); ++c) {
            Mono& s = clip.channel(c);
            for (std::size_t i = 0; i < s.size(); ++i) s[i] *= g[i];
        }
    }
}

}  // namespace sfx
