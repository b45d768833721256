// 2D affine transform (rotation, scale, translation) used for world placement of rect transforms.
#pragma once
#include <cmath>

#include "engine/core/Vec.h"

namespace engine {

// Maps 2D points through a linear part (a, b, c, d) followed by an offset (tx, ty); the default
// value is the identity, and products chain several transforms into one.
struct Affine2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D RotateDegrees(float deg) {
        float r = deg * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // The right operand applies first: Translate({10, 0}) * Scale({2, 2}) sends (1, 0) to (12, 0),
    // while the reverse order gives (22, 0).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the offset, as suits directions and differences between points.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D Inverse() const {
        float det = a * d - b * c;
        // A transform with zero determinant, such as a zero scale, has no inverse and yields the
        // identity.
        if (det == 0) return {};
        float id = 1.0f / det;
        Affine2D r{d * id, -b * id, -c * id, a * id, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    bool IsAxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
};

}  // namespace engine
