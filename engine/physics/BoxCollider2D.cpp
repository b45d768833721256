// Box hit areas: the rect's box carried through the world matrix (rotation and scale of every parent).
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace engine {

LK_REGISTER_COMPONENT(BoxCollider2D);

ContactShape BoxCollider2D::WorldShape() const {
    Affine2D m = rect().WorldMatrix();
    Vec2 s = (size.x > 0 && size.y > 0) ? size : rect().Size();
    Vec2 u = m.ApplyVector({1, 0}), v = m.ApplyVector({0, 1});
    float lu = u.Length(), lv = v.Length();
    ContactShape shape;
    shape.kind = ContactShape::Kind::Box;
    shape.center = m.Apply(LocalCenter());
    if (lu > 0) shape.axisX = u / lu;
    if (lv > 0) shape.axisY = v / lv;
    shape.half = {s.x / 2 * lu, s.y / 2 * lv};
    return shape;
}

void BoxCollider2D::Read(const Json& f, TemplateContext& ctx) {
    Collider2D::Read(f, ctx);
    if (f.contains("size")) size = uijson::ReadVec2(f["size"], size);
}

}  // namespace engine
