// The kinds of the game's stored keys (game/data/PrefKeys.h) and the checks of their readers.
#include "SaveValueCheck.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "game/data/NumberText.h"

namespace SaveValueCheck {
namespace {

// Decides whether a stored entry has the type and range expected for its key. Check first applies
// the 32-bit limit to integers, then asks KindOf for the key's kind and tests the value
// accordingly, returning an empty string for acceptance or a reason for refusal. KindOf walks the
// rule table and takes the first match, so the table's order is part of the logic. Keys that match
// nothing are accepted as they are. Long and DateTime values are expected as decimal text, because
// stored integers are limited to 32 bits.
enum class Kind { Int, Flag, Long, DateTime, Record, Text, Any };

struct Rule {
    std::string_view key;
    // When true, the key may go on after `key`, as with a number at its end; when false it must
    // match exactly.
    bool prefix;
    Kind kind;
};

// Longer prefixes first where one starts another ("DecorationIsOwn" before "Decoration").
constexpr Rule kRules[] = {
    {"GuideIsComplte", false, Kind::Int}, {"isFirstLog", false, Kind::Int}, {"bVerifyStr", false, Kind::Int},
    {"VerifyIDToday", false, Kind::Int}, {"verifyToday", false, Kind::Int}, {"verifyLimit", false, Kind::Int},
    {"caishenCollect", false, Kind::Int}, {"Restaurant", false, Kind::Int}, {"Task_Index", false, Kind::Int},
    {"Task_Complete", false, Kind::Int}, {"OnLineAward", false, Kind::Int}, {"SIS", false, Kind::Int},
    {"language", false, Kind::Flag}, {"G_hasAgreement", false, Kind::Flag}, {"IsShowShopRed", false, Kind::Flag},
    {"G_Coin_Index", false, Kind::Long}, {"G_Money_Index", false, Kind::Long},
    {"offlineTime", false, Kind::DateTime}, {"outTime", false, Kind::DateTime},
    {"LAST_LOGOUT_TIME", false, Kind::DateTime}, {"born", false, Kind::DateTime},
    {"ShopUpdate", false, Kind::DateTime}, {"OnlineTime", false, Kind::DateTime},
    {"payaward special time", true, Kind::DateTime},
    {"SI7", false, Kind::Record}, {"G_PlayerName", false, Kind::Text}, {"ShopItem", false, Kind::Text},
    {"PS", false, Kind::Text},
    {"Dish_Level", true, Kind::Int}, {"Dish_Sale", true, Kind::Int}, {"Staff_Level", true, Kind::Int},
    {"Staff_Cloth", true, Kind::Text}, {"Cloth_", true, Kind::Flag}, {"DecorationIsOwn", true, Kind::Flag},
    {"Decoration", true, Kind::Text}, {"Task_IsGet", true, Kind::Int}, {"Guide_Pass", true, Kind::Flag},
    {"Seed_Num", true, Kind::Int}, {"payaward ", true, Kind::Int}, {"Payaward pop", true, Kind::Int},
    {"AdTimesIndex", true, Kind::Int},
};

Kind KindOf(std::string_view key) {
    // The first match wins: "DecorationIsOwn3" is a Flag, while "Decoration3" fails that rule and
    // becomes Text. Likewise "payaward special time" has to stay ahead of the shorter "payaward ",
    // or its date-times would be checked as Int.
    for (const Rule& r : kRules)
        if (r.prefix ? key.starts_with(r.key) : key == r.key) return r.kind;
    // Land0, Land1 ...: a farm plot's record.
    if (key.starts_with("Land") && key.size() > 4 && key.find_first_not_of("0123456789", 4) == std::string_view::npos)
        return Kind::Record;
    // "Land12" was caught above because everything from index 4 on is a digit. "Land" alone and
    // "Land1x" come here and are not checked for kind.
    return Kind::Any;
}

}  // namespace

std::string Check(const engine::Prefs::Entry& entry) {
    const auto& [key, value] = entry;
    // An entry holds either an integer or a string, so exactly one of these two pointers is set,
    // and the cases below test the kind through them.
    const auto* number = std::get_if<std::int64_t>(&value);
    const auto* text = std::get_if<std::string>(&value);
    // The store reads integers as 32 bits: anything wider was never written by the game.
    if (number && (*number < std::numeric_limits<std::int32_t>::min() || *number > std::numeric_limits<std::int32_t>::max()))
        return "'" + key + "' holds " + std::to_string(*number) + ", outside the 32-bit integers the game keeps";
    // The range test above has already run for every integer, including those under keys without a
    // rule. 2147483647 gets this far, 2147483648 does not.
    switch (KindOf(key)) {
        case Kind::Int:
            if (!number) return "'" + key + "' must be a whole number, not a text";
            return {};
        case Kind::Flag:
            if (!number) return "'" + key + "' must be 0 or 1, not a text";
            // Text was refused one line earlier, so `number` can be dereferenced here; a 2 or a -1
            // is refused.
            if (*number != 0 && *number != 1) return "'" + key + "' must be 0 or 1, not " + std::to_string(*number);
            return {};
        case Kind::Long:
        case Kind::DateTime: {
            // The two kinds share the parsing and differ in this wording and in the calendar range
            // tested last.
            const char* what = KindOf(key) == Kind::Long ? "a number" : "a date-time";
            if (!text) return "'" + key + "' must be " + what + " written as text";
            auto parsed = game::NumberText::ParseInt64(*text);
            // Quotes at most 40 bytes of the value, so a long text does not swamp the message.
            if (!parsed) return "'" + key + "' holds '" + text->substr(0, 40) + "', not " + what;
            // Both limits are inclusive: the first and last tick of the calendar are accepted.
            if (KindOf(key) == Kind::DateTime && (*parsed < engine::DateTime::kMinTicks || *parsed > engine::DateTime::kMaxTicks))
                return "'" + key + "' holds a date-time outside the calendar";
            return {};
        }
        case Kind::Record:
            if (!text) return "'" + key + "' must be a JSON record written as text";
            // Tests only that the text parses as JSON; which fields it holds is not looked at.
            if (engine::ParseJsonOrDiscard(*text).is_discarded()) return "'" + key + "' is not a JSON record";
            return {};
        case Kind::Text:
            if (!text) return "'" + key + "' must be a text, not a number";
            return {};
        case Kind::Any: return {};
    }
    // Each case returns, so this is reached only by a value outside the enum.
    return {};
}

}  // namespace SaveValueCheck
