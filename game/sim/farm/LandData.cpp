// Reading and writing a plot's record.
#include "game/sim/farm/LandData.h"

#include "engine/core/Json.h"
#include "game/data/RecordNumber.h"

namespace game {

// Turns a plot's record into JSON text and back, refusing text that is not an object with a
// whole-number seedType and, for a planted plot, a ripeTimeStr, though whether that time can be
// parsed is for the caller to check.
std::string LandData::ToJson() const {
    return engine::Json{{"seedType", seedType}, {"ripeTimeStr", ripeTimeStr}}.dump();
}

std::optional<LandData> LandData::FromJson(const std::string& text, std::string& why) {
    engine::Json j;
    try {
        j = engine::ParseJson(text);
    } catch (const std::exception&) {
        why = "not valid JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    auto type = j.find("seedType");
    if (type == j.end() || !type->is_number_integer()) {
        why = "no whole-number seedType";
        return std::nullopt;
    }
    LandData d;
    d.seedType = RecordNumber::Read(j, "seedType", d.seedType, "LandData");
    // An empty plot may lack the time and keeps the default, while a planted one without it is
    // refused.
    if (auto ripe = j.find("ripeTimeStr"); ripe != j.end() && ripe->is_string()) d.ripeTimeStr = ripe->get<std::string>();
    else if (d.seedType != -1) {
        why = "no ripeTimeStr";
        return std::nullopt;
    }
    return d;
}

}  // namespace game
