// Graphic basics: hit test against the rectangle, template colour.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Tests a canvas-space point by carrying it through the inverse of the rectangle's world matrix,
// so a rotated or scaled graphic is still compared with its plain local rectangle; colour and
// raycast settings come from template fields.
bool Graphic::HitTest(Vec2 p) const {
    const RectTransform& rt = rect();
    Vec2 local = rt.WorldMatrix().Inverse().Apply(p);
    return rt.LocalRect().Contains(local);
}

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::Read(const Json& f, TemplateContext&) {
    uijson::GetColor(f, "color", color);
    uijson::Get(f, "raycastTarget", raycastTarget);
    uijson::Get(f, "opaque", opaque);
    uijson::Get(f, "raycastPriority", raycastPriority);
}

}  // namespace engine
