// TimeSpan conversions from fractional units (rounded to the nearest tick, saturating).
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
int64_t ToTicks(double ticks) {
    if (std::isnan(ticks)) return 0;
    constexpr double kMax = 9.2e18;  // just under INT64_MAX, exactly representable region
    if (ticks >= kMax) return std::numeric_limits<int64_t>::max();
    if (ticks <= -kMax) return -std::numeric_limits<int64_t>::max();  // not min(): negating it must not overflow
    return std::llround(ticks);
}
}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) { return TimeSpan(ToTicks(s * kTicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return TimeSpan(ToTicks(ms * kTicksPerMillisecond)); }

}  // namespace engine
