// Biquad coefficients and the transposed direct form II loop.
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {

// Replaces only the coefficients; z1_ and z2_ are left alone. q must not be zero, as alpha divides
// by it, and gainDb matters only to Peak and HighShelf.
void Biquad::set(Type type, double freq, double q, double gainDb) {
    // The upper limit is 21609 Hz, just under half the sample rate, where sw would reach zero and
    // alpha with it.
    freq = std::clamp(freq, 10.0, kSampleRate * 0.49);
    const double w = 2.0 * std::numbers::pi * freq / kSampleRate;
    const double cw = std::cos(w), sw = std::sin(w);
    const double alpha = sw / (2.0 * q);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (type) {
        case Type::LowPass:
            b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Type::HighPass:
            b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Type::BandPass:  // 0 dB at the centre
            b0 = alpha; b1 = 0; b2 = -alpha;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Type::Peak: {
            // Divided by 40, not 20, because the gain at the centre is a squared: 6 dB gives a =
            // 1.41 and a boost of about 2.
            const double a = std::pow(10.0, gainDb / 40.0);
            b0 = 1 + alpha * a; b1 = -2 * cw; b2 = 1 - alpha * a;
            a0 = 1 + alpha / a; a1 = -2 * cw; a2 = 1 - alpha / a;
            break;
        }
        case Type::HighShelf: {
            const double a = std::pow(10.0, gainDb / 40.0);
            const double sa = 2.0 * std::sqrt(a) * alpha;
            b0 = a * ((a + 1) + (a - 1) * cw + sa);
            b1 = -2 * a * ((a - 1) + (a + 1) * cw);
            b2 = a * ((a + 1) + (a - 1) * cw - sa);
            a0 = (a + 1) - (a - 1) * cw + sa;
            a1 = 2 * ((a - 1) - (a + 1) * cw);
            a2 = (a + 1) - (a - 1) * cw - sa;
            break;
        }
    }
    // Scaling by a0 makes it 1, so process needs no division per sample.
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + z1_;
    // z1_ takes the old z2_, so it must be updated first.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

// Filters in place and continues from the current state, so a second signal starts with the first
// one's ringing.
void Biquad::run(Mono& signal) {
    for (float& s : signal) s = process(s);
}

}  // namespace sfx
