// Checked reads of whole numbers from stored records.
#include "game/data/RecordNumber.h"

#include <cmath>

#include "engine/core/Log.h"

namespace game {

std::optional<std::int64_t> RecordNumber::Of(const engine::Json& value, std::int64_t lo, std::int64_t hi,
                                             std::string_view record, std::string_view what) {
    std::optional<std::int64_t> got;
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(INT64_MAX)) got = static_cast<std::int64_t>(v);
    } else if (value.is_number_integer()) {
        got = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        double v = std::trunc(value.get<double>());
        // Compared as doubles before the cast: a double beyond the target's range has no defined conversion
        // (and INT64_MAX as a double is 2^63, one past it, hence the strict bound).
        if (std::isfinite(v) && v >= static_cast<double>(lo) && v < static_cast<double>(hi) + 1.0)
            got = static_cast<std::int64_t>(v);
    }
    if (got && *got >= lo && *got <= hi) return got;
    engine::Log::Warningf("stored record '{}': '{}' is {}, not a whole number from {} to {}; using the default",
                          record, what,
                          engine::Log::Clip(value.dump(-1, ' ', false, engine::Json::error_handler_t::replace), 40), lo,
                          hi);
    return std::nullopt;
}

std::optional<std::int64_t> RecordNumber::Find(const engine::Json& object, std::string_view key, std::int64_t lo,
                                               std::int64_t hi, std::string_view record) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    return Of(*it, lo, hi, record, key);
}

}  // namespace game
