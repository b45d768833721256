// Local wall-clock date and time as 100 ns ticks since 0001-01-01 00:00 (the form the store keeps).
// Proleptic Gregorian calendar; no time zone: every DateTime in the game is device local time.
// Arithmetic saturates at MinValue / MaxValue instead of wrapping, so a bad stored value cannot overflow.
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

class DateTime {
public:
    static constexpr int64_t kMinTicks = 0;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Out-of-range tick counts are clamped.
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks < kMinTicks ? kMinTicks : ticks > kMaxTicks ? kMaxTicks : ticks) {}
    // Throws std::out_of_range for fields that name no real moment (month 13, 30 February, hour 24, year 0).
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 int millisecond = 0);
    static std::optional<DateTime> TryFromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                   int second = 0, int millisecond = 0);
    static constexpr DateTime MinValue() { return DateTime(kMinTicks); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
    int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
    int DayOfYear() const;  // 1-based
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay); }  // midnight
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }

    TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    double SecondsSince(DateTime earlier) const { return (*this - earlier).TotalSeconds(); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // "yyyy/M/d H:mm:ss", e.g. "2024/3/7 9:05:00".
    std::string ToString() const;
    // "YYYY-MM-DDTHH:MM:SS".
    std::string ToIsoString() const;
    // Reads ToString's form and ISO "YYYY-MM-DDTHH:MM:SS" (a space may replace the T; the time, the seconds
    // and a fraction ".fffffff" are optional). nullopt for anything else or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    void Civil(int& year, int& month, int& day) const;
    int64_t ticks_ = 0;
};

}  // namespace engine
