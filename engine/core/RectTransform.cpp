// Rect transform maths: anchors into the parent's rectangle, then pivot, rotation and scale.
#include "engine/core/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Turns anchors, pivot, size, rotation and scale into rectangles and matrices, straight from the
// fields on each call. LocalRectIn and LocalMatrixIn do the arithmetic for a given parent rect.
// Single-level queries get that rect from here, climbing to the root through LocalRect, while
// WorldMatrix hands it down the chain. Without a parent the rect is empty, so anchors drop out and
// the size is just sizeDelta.
Rect RectTransform::ParentRect() const {
    GameObject* p = gameObject_ ? gameObject_->parent() : nullptr;
    if (!p) return Rect{0, 0, 0, 0};
    return p->rect().LocalRect();
}

// sizeDelta is added to the box the anchors span. With a parent 200 wide, anchors 0 to 1 and
// sizeDelta.x -20, the width is 180, and pivot 0.5 puts x at -90.
Rect RectTransform::LocalRectIn(const Rect& pr) const {
    Vec2 aMin{pr.x + pr.width * anchorMin.x, pr.y + pr.height * anchorMin.y};
    Vec2 aMax{pr.x + pr.width * anchorMax.x, pr.y + pr.height * anchorMax.y};
    Vec2 size = (aMax - aMin) + sizeDelta;
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine2D RectTransform::LocalMatrixIn(const Rect& pr) const {
    Vec2 aMin{pr.x + pr.width * anchorMin.x, pr.y + pr.height * anchorMin.y};
    Vec2 aMax{pr.x + pr.width * anchorMax.x, pr.y + pr.height * anchorMax.y};
    // The pivot takes its own fraction of the anchor box, then the offset: a box from -50 to 50,
    // pivot 0 and offset 10 give -40.
    Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition.xy();
    Affine2D m = Affine2D::Translate(pivotPos);
    if (localRotation != 0) m = m * Affine2D::RotateDegrees(localRotation);
    if (localScale.x != 1 || localScale.y != 1) m = m * Affine2D::Scale({localScale.x, localScale.y});
    return m;
}

Rect RectTransform::LocalRect() const { return LocalRectIn(ParentRect()); }

Affine2D RectTransform::LocalMatrix() const { return LocalMatrixIn(ParentRect()); }

Affine2D RectTransform::WorldMatrix() const {
    // Each level's parent rect is the local rect of the level above, so walk the chain once from the root
    // down instead of asking every level for its parent rect (which walks up again).
    constexpr int kMaxDepth = 64;
    const RectTransform* chain[kMaxDepth];
    int n = 0;
    for (const GameObject* g = gameObject_; g; g = g->parent()) {
        if (n == kMaxDepth) {
            // Deeper than any layout: fall back to the plain walk.
            Affine2D m = LocalMatrix();
            for (GameObject* p = gameObject_->parent(); p; p = p->parent()) m = p->rect().LocalMatrix() * m;
            return m;
        }
        chain[n++] = &g->rect();
    }
    if (n == 0) return LocalMatrixIn(Rect{0, 0, 0, 0});
    Affine2D m;
    Rect parentRect{0, 0, 0, 0};
    // chain[0] is this object and chain[n - 1] the root, so counting down composes parents first,
    // as the next parentRect needs.
    for (int i = n - 1; i >= 0; --i) {
        m = m * chain[i]->LocalMatrixIn(parentRect);
        if (i > 0) parentRect = chain[i]->LocalRectIn(parentRect);
    }
    return m;
}

Rect RectTransform::WorldRect() const {
    Affine2D m = WorldMatrix();
    Rect r = LocalRect();
    // All four corners are needed once rotated: a centred square turned 45 degrees has its min and
    // max corners on the same x, so those two alone would give zero width.
    Vec2 pts[4] = {m.Apply(r.min()), m.Apply({r.x + r.width, r.y}), m.Apply(r.max()), m.Apply({r.x, r.y + r.height})};
    Vec2 mn = pts[0], mx = pts[0];
    for (auto& p : pts) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::FromMinMax(mn, mx);
}

Vec2 RectTransform::WorldCenter() const { return WorldMatrix().Apply(LocalRect().center()); }

Vec2 RectTransform::WorldPosition() const { return WorldMatrix().Apply({0, 0}); }

void RectTransform::SetWorldPosition(Vec2 p) {
    GameObject* parent = gameObject_ ? gameObject_->parent() : nullptr;
    Vec2 target = p;
    if (parent) target = parent->rect().WorldMatrix().Inverse().Apply(p);
    // Both points are in the parent's space, so their difference can be added to anchoredPosition
    // without undoing the anchors; z stays.
    Vec2 current = LocalMatrix().Apply({0, 0});
    anchoredPosition.x += target.x - current.x;
    anchoredPosition.y += target.y - current.y;
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 cur = Size();
    // The anchors' share of the size is constant, so the difference goes to sizeDelta alone: 180
    // wide with sizeDelta.x -20, set to 150, gives -50.
    sizeDelta += size - cur;
}

namespace {
Vec2 ReadVec2(const Json& j, Vec2 def) {
    if (j.is_array() && j.size() >= 2) return {j[0].get<float>(), j[1].get<float>()};
    return def;
}
Vec3 ReadVec3(const Json& j, Vec3 def) {
    if (j.is_array() && j.size() >= 2) return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : def.z};
    return def;
}
}  // namespace

void RectTransform::Read(const Json& f, TemplateContext&) {
    if (f.contains("anchorMin")) anchorMin = ReadVec2(f["anchorMin"], anchorMin);
    if (f.contains("anchorMax")) anchorMax = ReadVec2(f["anchorMax"], anchorMax);
    if (f.contains("anchor")) anchorMin = anchorMax = ReadVec2(f["anchor"], anchorMin);
    // Order matters: stretch overrides the anchors read above and zeroes sizeDelta, while a "size"
    // read below still applies, as an amount added to the stretched box.
    if (f.contains("stretch") && f["stretch"].get<bool>()) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
    }
    if (f.contains("pivot")) pivot = ReadVec2(f["pivot"], pivot);
    if (f.contains("pos")) anchoredPosition = ReadVec3(f["pos"], anchoredPosition);
    if (f.contains("size")) sizeDelta = ReadVec2(f["size"], sizeDelta);
    if (f.contains("scale")) {
        const Json& s = f["scale"];
        if (s.is_number()) localScale = {s.get<float>(), s.get<float>(), 1};
        else localScale = ReadVec3(s, localScale);
    }
    if (f.contains("rotation")) localRotation = f["rotation"].get<float>();
}

}  // namespace engine
