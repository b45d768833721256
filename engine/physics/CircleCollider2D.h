// A circle hit area: half the rect's smaller side unless "radius" says otherwise (own units, before scale).
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0;  // 0 = half the rect's smaller side

    ContactShape WorldShape() const override;
    void Read(const Json& fields, TemplateContext& ctx) override;
};

}  // namespace engine
