// Walk-grid nodes as the scene places them.
#include "game/sim/paths/PathPoint.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace game {

// Reads a node's grid coordinate and drawing order from the scene, and offers helpers that rename
// or shift it.
LK_REGISTER_COMPONENT(PathPoint);

void PathPoint::Read(const engine::Json& fields, engine::TemplateContext&) {
    if (auto it = fields.find("point"); it != fields.end() && it->is_array() && it->size() == 2)
        point = {(*it)[0].get<int>(), (*it)[1].get<int>()};
    sort = fields.value("sort", sort);
}

void PathPoint::SetName() { gameObject()->setName(fmt::format("Point {0}-{1}", point.x, point.y)); }

void PathPoint::SetPoint() {
    // A node at 3, 4 becomes 3, 6 and is named "Point 3-6".
    point.y += 2;
    SetName();
}

}  // namespace game
