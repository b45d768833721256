// A box hit area: the rect itself unless "size" [w, h] says otherwise (own units, before scale).
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{0, 0};  // 0 = the rect's size

    ContactShape WorldShape() const override;
    void Read(const Json& fields, TemplateContext& ctx) override;
};

}  // namespace engine
