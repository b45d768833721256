// A node of a walk grid: its grid coordinate and the drawing order of characters passing it.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "game/sim/paths/AStar.h"

namespace game {

class PathPoint : public engine::Behaviour {
public:
    GridPos point;
    int sort = -9;

    engine::RectTransform& Rect() const { return rect(); }
    // Authoring helpers: name the node after its coordinate, or move it two rows up.
    void SetName();
    void SetPoint();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
