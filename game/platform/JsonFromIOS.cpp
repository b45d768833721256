// Reading the host's remote-value JSON.
#include "game/platform/JsonFromIOS.h"

#include "engine/core/Json.h"

namespace game {

// Copies three known keys from the parsed text into a fresh struct, checking the type before each
// read, so a number such as 1 under "ad_switch" leaves that field empty instead of throwing.
std::optional<JsonFromIOS> JsonFromIOS::Parse(const std::string& json) {
    engine::Json j = engine::ParseJsonOrDiscard(json);
    if (!j.is_object()) return std::nullopt;
    JsonFromIOS v;
    auto text = [&](const char* key, std::string& out) {
        if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
    };
    text("ad_switch", v.ad_switch);
    text("verify_skip_on", v.verify_skip_on);
    text("zimbo_kouling", v.zimbo_kouling);
    return v;
}

}  // namespace game
