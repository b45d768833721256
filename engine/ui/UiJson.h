// Small readers for the value forms UI templates use (colours as "#rrggbb[aa]" or [r,g,b,a], vectors as [x,y]).
#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Vec.h"

namespace engine::uijson {

// Turns loosely typed template values into engine values, with the caller's default as the
// fallback for shapes that don't fit. GetColor passes the field's current value as that default,
// so an unreadable colour leaves it unchanged.
inline Color ReadColor(const Json& j, Color def) {
    if (j.is_string()) {
        if (auto c = Color::Parse(j.get<std::string>())) return *c;
        return def;
    }
    if (j.is_array() && j.size() >= 3) {
        // One channel above 1 makes the whole colour count as bytes: [255, 51, 0] becomes (1, 0.2,
        // 0), and a missing alpha stays 1.
        Color c{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
        // Either 0-1 floats or 0-255 bytes.
        if (c.r > 1 || c.g > 1 || c.b > 1 || c.a > 1) c = {c.r / 255, c.g / 255, c.b / 255, j.size() > 3 ? c.a / 255 : 1.0f};
        return c;
    }
    return def;
}

inline Vec2 ReadVec2(const Json& j, Vec2 def) {
    if (j.is_array() && j.size() >= 2) return {j[0].get<float>(), j[1].get<float>()};
    // A single number fills both axes.
    if (j.is_number()) return {j.get<float>(), j.get<float>()};
    return def;
}

template <class T>
inline void Get(const Json& f, const char* key, T& out) {
    if (f.contains(key) && !f[key].is_null()) out = f[key].get<T>();
}

inline void GetColor(const Json& f, const char* key, Color& out) {
    if (f.contains(key)) out = ReadColor(f[key], out);
}

}  // namespace engine::uijson
