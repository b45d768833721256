// The JSON type used by templates, the scene file, record sets and stored records, and the one way we parse it.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
using Json = nlohmann::json;

// No file or record of ours nests anywhere near this deep; deeper input is refused before any code of ours
// walks it recursively (which would run out of stack).
constexpr int kMaxJsonDepth = 256;

// True when no array or object nests more than `limit` levels deep. Walks with its own stack.
bool JsonDepthWithin(const Json& json, int limit = kMaxJsonDepth);

// Parses; throws Json::exception for bad JSON and std::runtime_error for JSON nested too deep.
Json ParseJson(const std::string& text, bool allowComments = false);
// Parses; a discarded value for bad or too deeply nested JSON (callers that fall back to a default).
Json ParseJsonOrDiscard(const std::string& text, bool allowComments = false);

// Templates and the scene allow comments.
inline Json ParseJsonWithComments(const std::string& text) { return ParseJson(text, /*allowComments=*/true); }
}  // namespace engine
