// The remote values the host can send as one JSON text to the game scene's SetRemoteConfigValue.
#pragma once
#include <optional>
#include <string>

namespace game {

struct JsonFromIOS {
    std::string ad_switch;
    std::string verify_skip_on;
    std::string zimbo_kouling;

    // None when the text is not a JSON object; a missing or non-text value reads as empty (off).
    static std::optional<JsonFromIOS> Parse(const std::string& json);
};

}  // namespace game
