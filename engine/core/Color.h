// RGBA colour with float channels in [0, 1]; parses "#rrggbb" and "#rrggbbaa".
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Holds a colour as four floats and combines colours channel by channel. Multiplying and Lerp do
// not clamp, so a t outside 0..1 extrapolates; limiting happens only on conversion to bytes.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static std::optional<Color> Parse(std::string_view hex);
    uint8_t R8() const { return To8(r); }
    uint8_t G8() const { return To8(g); }
    uint8_t B8() const { return To8(b); }
    uint8_t A8() const { return To8(a); }

private:
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128.0 and gives 128, where plain
    // truncation of 127.5 would give 127.
    static uint8_t To8(float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
};

}  // namespace engine
