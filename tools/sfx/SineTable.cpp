// 8192-entry sine with linear interpolation (error below -100 dB).
#include "SineTable.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sfx {

namespace {
// Reads sines from a table built on first use, blending the two entries around the phase.
constexpr int kSize = 8192;

const std::array<float, kSize + 1>& table() {
    static const std::array<float, kSize + 1> t = [] {
        std::array<float, kSize + 1> a{};
        for (int i = 0; i <= kSize; ++i) a[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSize));
        return a;
    }();
    return t;
}
}  // namespace

float SineTable::at(double phase) {
    const auto& t = table();
    double f = (phase - std::floor(phase)) * kSize;
    int i = static_cast<int>(f);
    // A tiny negative phase can round the fraction up to 1.0, giving i = 8192; the clamp keeps i +
    // 1 inside the 8193 entries.
    if (i >= kSize) i = kSize - 1;
    const float frac = static_cast<float>(f - i);
    return t[i] + (t[i + 1] - t[i]) * frac;
}

}  // namespace sfx
