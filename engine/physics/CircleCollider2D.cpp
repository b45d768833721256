// Circle hit areas: the radius follows the world scale (taken as even on both axes).
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace engine {

LK_REGISTER_COMPONENT(CircleCollider2D);

ContactShape CircleCollider2D::WorldShape() const {
    Affine2D m = rect().WorldMatrix();
    Vec2 s = rect().Size();
    float r = radius > 0 ? radius : std::min(s.x, s.y) / 2;
    ContactShape shape;
    shape.kind = ContactShape::Kind::Circle;
    shape.center = m.Apply(LocalCenter());
    shape.radius = r * std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    return shape;
}

void CircleCollider2D::Read(const Json& f, TemplateContext& ctx) {
    Collider2D::Read(f, ctx);
    uijson::Get(f, "radius", radius);
}

}  // namespace engine
