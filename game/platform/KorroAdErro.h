// The error record the vendor's ad SDK sends as JSON text with a failed interstitial.
#pragma once
#include <optional>
#include <string>

namespace game {

struct KorroAdErro {
    std::string mErrorMsg;
    int mErrorCode = 0;
    std::string mRequestId;
    std::string mAdId;
    std::string mMaterialsIDs;

    // None when the text is not a JSON object; missing or mistyped fields keep their defaults.
    static std::optional<KorroAdErro> Parse(const std::string& json);
};

}  // namespace game
