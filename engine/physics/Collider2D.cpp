// Shapes of hit areas and their tests; areas sign on with the running engine's contact world while enabled.
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactWorld.h"
#include "engine/ui/UiJson.h"

namespace engine {
namespace {
// Tests hit areas as world-space shapes and ties each area's enabled time to the contact world.
// Circle pairs compare squared distances, a circle and a box use the box's nearest point, and two
// boxes look for a separating axis. Shapes that merely touch do not overlap, while a point on the
// edge is contained. An area joins the world in OnEnable and leaves it in OnDisable; lastCenter_
// must be set before it joins, because the contact pass sweeps from there.
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The point of box `b` nearest to p, in the box's own axes relative to its centre.
Vec2 BoxLocalClamp(const ContactShape& b, Vec2 p) {
    // Projecting on the unit axes turns the offset into box coordinates. Half extents must not be
    // negative, since std::clamp needs its low bound no higher than its high one.
    Vec2 d = p - b.center;
    return {std::clamp(Dot(d, b.axisX), -b.half.x, b.half.x), std::clamp(Dot(d, b.axisY), -b.half.y, b.half.y)};
}

bool CircleBox(const ContactShape& c, const ContactShape& b) {
    Vec2 d = c.center - b.center;
    Vec2 local{Dot(d, b.axisX), Dot(d, b.axisY)};
    // What is left after clamping is the way from box to circle centre, zero when the centre lies
    // inside. With half (2, 1) and a centre at local (5, 0.5) the gap is (3, 0), so radius 3 only
    // touches and 3.1 overlaps.
    Vec2 gap = local - BoxLocalClamp(b, c.center);
    return Dot(gap, gap) < c.radius * c.radius;
}

// Half the length of the box's shadow on the unit direction n. A square of half size 1 turned by
// 45 degrees reaches about 0.71 + 0.71 = 1.41 along x.
float ProjectedRadius(const ContactShape& b, Vec2 n) {
    return b.half.x * std::fabs(Dot(b.axisX, n)) + b.half.y * std::fabs(Dot(b.axisY, n));
}

bool BoxBox(const ContactShape& a, const ContactShape& b) {
    Vec2 d = b.center - a.center;
    // Two rectangles are apart exactly when their shadows are apart on one of these four edge
    // directions, so one such axis settles it.
    for (Vec2 n : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(Dot(d, n)) >= ProjectedRadius(a, n) + ProjectedRadius(b, n)) return false;
    return true;
}
}  // namespace

Rect ContactShape::Bounds() const {
    // A turned box needs the reach of both its axes: half (2, 1) turned by 90 degrees gives the
    // extents (1, 2).
    Vec2 e = kind == Kind::Circle ? Vec2{radius, radius}
                                  : Vec2{half.x * std::fabs(axisX.x) + half.y * std::fabs(axisY.x),
                                         half.x * std::fabs(axisX.y) + half.y * std::fabs(axisY.y)};
    return Rect::FromMinMax(center - e, center + e);
}

bool ContactShape::Contains(Vec2 p) const {
    if (kind == Kind::Circle) {
        Vec2 d = p - center;
        return Dot(d, d) <= radius * radius;
    }
    Vec2 d = p - center;
    return std::fabs(Dot(d, axisX)) <= half.x && std::fabs(Dot(d, axisY)) <= half.y;
}

bool ContactShape::Overlaps(const ContactShape& o) const {
    if (kind == Kind::Circle && o.kind == Kind::Circle) {
        Vec2 d = o.center - center;
        float r = radius + o.radius;
        return Dot(d, d) < r * r;
    }
    if (kind == Kind::Circle) return CircleBox(*this, o);
    if (o.kind == Kind::Circle) return CircleBox(o, *this);
    return BoxBox(*this, o);
}

float ContactShape::Thickness() const { return kind == Kind::Circle ? radius : std::min(half.x, half.y); }

Vec2 Collider2D::ClosestPoint(Vec2 p) const {
    // Works on the upright bounds, not the shape: for a circle of radius 1 at the origin, (0.9,
    // 0.9) comes back unchanged though it lies outside the circle.
    Rect b = Bounds();
    return {std::clamp(p.x, b.x, b.x + b.width), std::clamp(p.y, b.y, b.y + b.height)};
}

void Collider2D::SyncTransform() { lastCenter_ = WorldShape().center; }

Vec2 Collider2D::LocalCenter() const { return rect().LocalRect().center() + offset; }

void Collider2D::OnEnable() {
    // Start from the present place, or the next pass would sweep from where the area was when last
    // switched off.
    SyncTransform();
    if (Engine* e = Engine::Current()) {
        // The world is remembered so that OnDisable leaves the same one that was joined; without a
        // running engine it stays null.
        world_ = &e->contacts();
        world_->Add(this);
    }
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(this);
    world_ = nullptr;
}

void Collider2D::Read(const Json& f, TemplateContext&) {
    if (f.contains("offset")) offset = uijson::ReadVec2(f["offset"], offset);
    uijson::Get(f, "moving", moving);
}

}  // namespace engine
