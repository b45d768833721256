// The one reader for numbers in stored JSON records: range-checked before a number becomes a field.
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/Json.h"

namespace game {

class RecordNumber {
public:
    // The whole number under `key` of `object` when it fits [lo, hi] (a fraction is cut toward zero, as the
    // field would hold it); nullopt when the key is absent. A value of another kind or out of range gives
    // nullopt too, and a warning naming `record` and the key, so a damaged record never turns into some
    // other number (1e300, or 2^32 + 2 read as 2).
    static std::optional<std::int64_t> Find(const engine::Json& object, std::string_view key, std::int64_t lo,
                                            std::int64_t hi, std::string_view record);

    // The field's value, or `fallback` (the field's default) when absent or unreadable.
    template <class T>
    static T Read(const engine::Json& object, std::string_view key, T fallback, std::string_view record) {
        static_assert(std::numeric_limits<T>::is_integer && sizeof(T) <= sizeof(std::int64_t));
        auto v = Find(object, key, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                      static_cast<std::int64_t>(std::numeric_limits<T>::max()), record);
        return v ? static_cast<T>(*v) : fallback;
    }

    // A bare number (an array element): the same checks, `what` names it in the warning.
    static std::optional<std::int64_t> Of(const engine::Json& value, std::int64_t lo, std::int64_t hi,
                                          std::string_view record, std::string_view what);
};

}  // namespace game
