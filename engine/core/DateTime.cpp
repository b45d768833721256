// Calendar arithmetic for DateTime (civil-from-days and back, Gregorian rules), formatting and parsing.
#include "engine/core/DateTime.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// Days from 0001-01-01 to y-m-d (proleptic Gregorian), using a year that starts in March.
int64_t DaysFromCivil(int y, int m, int d) {
    // January and February belong to the previous shifted year, which puts the leap day at the
    // very end of a year; 2024-02-29 is counted in year 2023.
    y -= m <= 2;
    const int64_t era = y / 400;  // y >= 0 here
    const int64_t yoe = y - era * 400;
    // Days since 1 March. The shifted month runs from 0 (March) to 11 (February), and (153 * month
    // + 2) / 5 gives the days before it: 0 for March, 31 for April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 306 = days from 0000-03-01 to 0001-01-01.
    return era * 146097 + doe - 306;
}

// Inverse of DaysFromCivil: it moves the origin back to 0000-03-01, then peels off 400-year blocks
// of 146097 days, the year, and the month. The day count must not be negative, since the divisions
// round toward zero.
void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    days += 306;
    const int64_t era = days / 146097;
    const int64_t doe = days - era * 146097;
    // Removes the leap days before dividing by 365. Day 1460 is the leap day closing the first
    // four years: (1460 - 1) / 365 gives year 3, while 1460 / 365 would already give 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year that DaysFromCivil took them out of.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Reads an unsigned number of 1..maxDigits digits at pos.
bool ReadInt(std::string_view s, size_t& pos, int maxDigits, int& out) {
    size_t start = pos;
    while (pos < s.size() && pos - start < static_cast<size_t>(maxDigits) && s[pos] >= '0' && s[pos] <= '9') ++pos;
    if (pos == start) return false;
    // Only digits are in the range and callers ask for at most four, so the value fits an int and
    // the result needs no check.
    std::from_chars(s.data() + start, s.data() + pos, out);
    return true;
}

// Leaves pos alone on a mismatch, which lets Parse use it to probe for optional parts.
bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning 0 keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::TryFromCalendar(int year, int month, int day, int hour, int minute, int second,
                                                  int millisecond) {
    // The month is tested before DaysInMonth uses it. A year of at least 1 also keeps
    // DaysFromCivil at 0 or above after its January shift.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return {};
    int64_t t = DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
                millisecond * TimeSpan::kTicksPerMillisecond;
    return DateTime(t);
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    auto dt = TryFromCalendar(year, month, day, hour, minute, second, millisecond);
    if (!dt) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "no such date and time: %d-%d-%d %d:%d:%d.%d", year, month, day, hour, minute,
                      second, millisecond);
        throw std::out_of_range(buf);
    }
    return *dt;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    // Both day counts start at 0001-01-01, so 1 January differs by 0 and the added 1 makes it day
    // 1.
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left, because ticks_ + ticks could overflow before the test.
    if (ticks > 0 && ticks_ > kMaxTicks - ticks) return MaxValue();
    // ticks_ is never negative, so adding a negative count cannot overflow (kMinTicks - ticks could).
    if (ticks < 0 && ticks_ + ticks < kMinTicks) return MinValue();
    return DateTime(ticks_ + ticks);
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    return buf;
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    return buf;
}

// Walks the text once with pos and reads the fields by shape only; TryFromCalendar judges their
// ranges at the end, so "2024-13-01" is read in full and then refused.
std::optional<DateTime> DateTime::Parse(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    int64_t fraction = 0;
    if (!ReadInt(s, pos, 4, y)) return {};
    char sep = pos < s.size() ? s[pos] : '\0';
    if (sep != '/' && sep != '-') return {};
    ++pos;
    // The second separator must equal the first, so "2024-3/7" fails.
    if (!ReadInt(s, pos, 2, mo) || !Expect(s, pos, sep) || !ReadInt(s, pos, 2, d)) return {};
    if (pos < s.size()) {
        // 'T' is accepted only after a dashed date; a slashed date needs a space.
        if (!(s[pos] == ' ' || (sep == '-' && s[pos] == 'T'))) return {};
        ++pos;
        if (!ReadInt(s, pos, 2, h) || !Expect(s, pos, ':') || !ReadInt(s, pos, 2, mi)) return {};
        if (Expect(s, pos, ':')) {
            if (!ReadInt(s, pos, 2, sec)) return {};
            if (Expect(s, pos, '.')) {
                size_t start = pos;
                int64_t scale = TimeSpan::kTicksPerSecond;
                // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 *
                // 100,000, which is 2,500,000 ticks or 250 ms.
                while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                    scale /= 10;
                    fraction += (s[pos] - '0') * scale;  // digits past the seventh add nothing
                    ++pos;
                }
                if (pos == start) return {};
            }
        }
        // Trailing text, such as a zone suffix, makes the whole parse fail.
        if (pos != s.size()) return {};
    }
    auto dt = TryFromCalendar(y, mo, d, h, mi, sec);
    if (!dt) return {};
    return dt->AddTicks(fraction);
}

}  // namespace engine
