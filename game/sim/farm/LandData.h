// A plot's stored record: the crop planted (-1 = none) and its ripe moment as a local date-time text.
#pragma once
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace game {

struct LandData {
    int seedType = -1;
    std::string ripeTimeStr = engine::DateTime::MinValue().ToString();

    // {"seedType": n, "ripeTimeStr": "..."}
    std::string ToJson() const;
    // The record in `text`, or nullopt with `why` set when it is not such a record.
    static std::optional<LandData> FromJson(const std::string& text, std::string& why);
};

}  // namespace game
