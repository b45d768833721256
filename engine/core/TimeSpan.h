// A length of time in 100 ns ticks: what subtracting two DateTimes gives.
#pragma once
#include <compare>
#include <cstdint>

namespace engine {

// Stores a signed tick count on which the arithmetic, comparisons and accessors work directly.
// Totals divide as doubles and keep the fraction, while the part getters divide as integers and
// take the remainder by the next larger unit. The minute, hour and day factories scale to seconds
// and go through FromSeconds, so they share its rounding and saturation.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a plain integer is not silently taken as a tick count.
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromSeconds(double s);
    static TimeSpan FromMilliseconds(double ms);
    static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60); }
    static TimeSpan FromHours(double h) { return FromSeconds(h * 3600); }
    static TimeSpan FromDays(double d) { return FromSeconds(d * 86400); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    // Whole parts, truncated toward zero like the totals' integer parts.
    constexpr int64_t Days() const { return ticks_ / kTicksPerDay; }
    // 90,061 seconds give Days 1, then 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second.
    // Negative spans give negative parts: -90 seconds is -1 minute and -30 seconds.
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    // Unlike the factories, sums and differences do not saturate; the result must fit in int64_t.
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
