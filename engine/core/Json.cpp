// Parsing with a nesting limit: nlohmann's parser itself does not recurse, but everything that walks a tree does.
#include "engine/core/Json.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

bool JsonDepthWithin(const Json& json, int limit) {
    std::vector<std::pair<const Json*, int>> todo{{&json, 0}};
    while (!todo.empty()) {
        auto [j, depth] = todo.back();
        todo.pop_back();
        if (!j->is_structured()) continue;
        if (depth + 1 > limit) return false;
        for (const Json& child : *j)
            if (child.is_structured()) todo.emplace_back(&child, depth + 1);
    }
    return true;
}

Json ParseJson(const std::string& text, bool allowComments) {
    Json j = Json::parse(text, nullptr, /*allow_exceptions=*/true, allowComments);
    if (!JsonDepthWithin(j))
        throw std::runtime_error("nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return j;
}

Json ParseJsonOrDiscard(const std::string& text, bool allowComments) {
    Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false, allowComments);
    if (j.is_discarded() || JsonDepthWithin(j)) return j;
    return Json(Json::value_t::discarded);
}

}  // namespace engine
