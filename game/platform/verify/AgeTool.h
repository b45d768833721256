// Ages from ID numbers and birth dates, and the hours in which players under 18 may enter.
#pragma once
#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"

namespace game {

class AgeTool {
public:
    // The birth date in the number: characters 7 to 14 (yyyyMMdd), or 7 to 12 (yyMMdd, the 1900s) of a
    // 15-character number; none when they do not name a real day.
    static std::optional<engine::DateTime> IdToBirth(std::string_view id);
    // At least `target` whole years old today (local time). An unreadable number is never of age.
    static bool IsFullAge(std::string_view id, int target);
    static bool IsFullAge(engine::DateTime birth, int target);
    // Adults always; players under 18 only on Friday, Saturday or Sunday from 20:00 to 20:59.
    static bool IsCouldEnter(engine::DateTime bornTime);
};

}  // namespace game
