// The JSON type used by templates, the scene file, record sets and stored records.
#pragma once
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::json;

// Templates and the scene allow comments.
inline Json ParseJsonWithComments(const std::string& text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}
}  // namespace engine
