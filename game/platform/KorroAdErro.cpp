// Reading the vendor's error record.
#include "game/platform/KorroAdErro.h"

#include "engine/core/Json.h"

namespace game {

// Fills an error record from the vendor's JSON text, reading a field only when its type fits, so a
// partly wrong record still yields its good fields.
std::optional<KorroAdErro> KorroAdErro::Parse(const std::string& json) {
    engine::Json j = engine::ParseJsonOrDiscard(json);
    if (!j.is_object()) return std::nullopt;
    KorroAdErro e;
    auto text = [&](const char* key, std::string& out) {
        if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
    };
    text("mErrorMsg", e.mErrorMsg);
    text("mRequestId", e.mRequestId);
    text("mAdId", e.mAdId);
    text("mMaterialsIDs", e.mMaterialsIDs);
    // A quoted "12" or a 12.5 is no integer and leaves the code at 0.
    if (j.contains("mErrorCode") && j["mErrorCode"].is_number_integer()) e.mErrorCode = j["mErrorCode"].get<int>();
    return e;
}

}  // namespace game
