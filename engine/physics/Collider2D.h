// A 2D hit area on an object's rect transform. Areas follow their rect (parents' moves, rotation and scale
// included) and are found by point tests; a `moving` area also gets enter events against every other area
// in the frame's fixed steps (ContactWorld).
//
// Template fields: "offset" [x, y] from the rect's centre (own units), "moving" (bool).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec.h"

namespace engine {

class ContactWorld;

// The world-space shape of an area: a circle, or a box with its own (unit) axes.
struct ContactShape {
    enum class Kind { Circle, Box } kind = Kind::Circle;
    Vec2 center;
    float radius = 0;       // circle
    Vec2 axisX{1, 0};       // box
    Vec2 axisY{0, 1};
    Vec2 half;              // box half extents along its axes
    Rect Bounds() const;
    bool Contains(Vec2 p) const;
    bool Overlaps(const ContactShape& o) const;
    // The smallest half extent (how far the shape may move before a sweep takes another sample).
    float Thickness() const;
};

class Collider2D : public Behaviour {
public:
    Vec2 offset{0, 0};
    // Enter events are looked for only between a moving area and the others (two fixed walls never meet).
    bool moving = false;

    // The area as it stands now, in world (canvas) units.
    virtual ContactShape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
    // The point of the area's bounds nearest to `worldPoint` (the point itself when it lies inside them).
    Vec2 ClosestPoint(Vec2 worldPoint) const;
    // Forgets the way the area came since the last contact pass: after a jump, the jump is not swept.
    void SyncTransform();

    void Read(const Json& fields, TemplateContext& ctx) override;

protected:
    // The rect's centre plus the offset, in the object's own space.
    Vec2 LocalCenter() const;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ContactWorld;
    ContactWorld* world_ = nullptr;
    Vec2 lastCenter_;  // world centre at the end of the last pass
};

}  // namespace engine
