// Axis-aligned rectangle (min corner + size) in canvas units, y up.
#pragma once
#include "engine/core/Vec.h"

namespace engine {

// Stores a corner and a size and derives the other points on demand, so changing x or y moves the
// rectangle without resizing it. Contains counts points on the edges as inside.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: spans 0 to 10 and 10 to 20 touch but do not overlap.
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    static constexpr Rect FromMinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
