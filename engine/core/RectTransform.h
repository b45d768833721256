// Anchored rectangle placement, on every GameObject (UI-style layout; y up, units of the 1080x1920 canvas).
#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec3 anchoredPosition{0, 0, 0};  // z is kept for the layout's depth values
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees about z, counter-clockwise

    // Rectangle in this object's own space (origin at the pivot).
    Rect LocalRect() const;
    // Placement relative to the parent's own space.
    Affine2D LocalMatrix() const;
    // From this object's own space to world (root canvas) space.
    Affine2D WorldMatrix() const;
    // World-space bounds of the rectangle (axis aligned; exact when unrotated).
    Rect WorldRect() const;
    Vec2 WorldCenter() const;
    // World position of the pivot; setting it moves anchoredPosition.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    // Size of the rectangle after anchors stretch it.
    Vec2 Size() const { return LocalRect().size(); }
    void SetSize(Vec2 size);  // sets sizeDelta so the rect has this size

    void Read(const Json& fields, TemplateContext& ctx) override;

private:
    Rect ParentRect() const;
    // The local rect and matrix for a given parent rect: the world matrix walks the chain once with them.
    Rect LocalRectIn(const Rect& parentRect) const;
    Affine2D LocalMatrixIn(const Rect& parentRect) const;
};

}  // namespace engine
