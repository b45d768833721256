// Age by calendar: the birthday itself counts, one day before does not.
#include "game/platform/verify/AgeTool.h"

#include <charconv>
#include <string>

#include "engine/core/Clock.h"

namespace game {
namespace {
// Reads a birth date from fixed positions in an ID number and compares it with the engine clock's
// current date. Text that is not wholly a number becomes -1 here, and the ID form of IsFullAge
// passes its parsed date to the date form, so both count years alike.
int Number(std::string_view s) {
    int v = -1;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() ? v : -1;
}
}  // namespace

std::optional<engine::DateTime> AgeTool::IdToBirth(std::string_view id) {
    if (id.size() == 18) return engine::DateTime::TryFromCalendar(Number(id.substr(6, 4)), Number(id.substr(10, 2)),
                                                                  Number(id.substr(12, 2)));
    if (id.size() == 15) {
        int yy = Number(id.substr(6, 2));
        // Checked before the century is added, since -1 would otherwise turn into the plausible
        // year 1899.
        if (yy < 0) return std::nullopt;
        return engine::DateTime::TryFromCalendar(1900 + yy, Number(id.substr(8, 2)), Number(id.substr(10, 2)));
    }
    return std::nullopt;
}

bool AgeTool::IsFullAge(std::string_view id, int target) {
    auto birth = IdToBirth(id);
    return birth && IsFullAge(*birth, target);
}

bool AgeTool::IsFullAge(engine::DateTime birth, int target) {
    engine::DateTime now = engine::Clock::Now();
    int age = now.Year() - birth.Year();
    // Born 2008-06-15: on 2026-06-14 the difference of 18 drops to 17, a day later it stays 18. A
    // 29 February birthday counts from 1 March in common years.
    if (now.Month() < birth.Month() || (now.Month() == birth.Month() && now.Day() < birth.Day())) --age;
    return age >= target;
}

bool AgeTool::IsCouldEnter(engine::DateTime bornTime) {
    if (IsFullAge(bornTime, 18)) return true;
    engine::DateTime now = engine::Clock::Now();
    int day = now.DayOfWeek();  // 0 Sunday .. 6 Saturday
    bool weekend = day == 5 || day == 6 || day == 0;
    return weekend && now.Hour() == 20;
}

}  // namespace game
