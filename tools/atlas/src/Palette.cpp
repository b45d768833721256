// Palette values and the decoration chain schemes.
#include "Palette.h"

#include <algorithm>
#include <array>

// Blends colours and picks them from fixed tables by number or by name. Lighter and Darker both go
// through Mix, towards a white or black that carries the colour's own alpha, so transparency is
// unchanged. FromName turns the hash from HashName into a table index, which keeps the choice
// repeatable.
Color Color::Mix(const Color& o, double t) const {
    t = std::clamp(t, 0.0, 1.0);
    return Color{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}
Color Color::Lighter(double t) const { return Mix(Color{1, 1, 1, a}, t); }
Color Color::Darker(double t) const { return Mix(Color{0, 0, 0, a}, t); }
Color Color::WithAlpha(double alpha) const { return Color{r, g, b, alpha}; }

namespace Palette {

const Scheme& Chain(int n) {
    static const std::array<Scheme, 10> schemes = {{
        {Color::Hex(0xdda46a), Color::Hex(0xb8753e), Color::Hex(0xfff1d6)},  // 1 plain pine
        {Color::Hex(0xc98b52), Color::Hex(0x8a5228), Color::Hex(0xf6d9a8)},  // 2 oak
        {Color::Hex(0x9fc7a0), Color::Hex(0x5f9a63), Color::Hex(0xfff1d6)},  // 3 celadon
        {Color::Hex(0x8fbfd9), Color::Hex(0x4f83a8), Color::Hex(0xfff1d6)},  // 4 blue porcelain
        {Color::Hex(0xe89a5c), Color::Hex(0xb85a2e), Color::Hex(0xffe0a0)},  // 5 terracotta
        {Color::Hex(0xa3302a), Color::Hex(0x7a2220), Color::Hex(0xf2b233)},  // 6 red lacquer
        {Color::Hex(0x8a5228), Color::Hex(0x5e3418), Color::Hex(0xf2b233)},  // 7 rosewood
        {Color::Hex(0xb48ac9), Color::Hex(0x7d5596), Color::Hex(0xffd86b)},  // 8 plum
        {Color::Hex(0x3f9c8f), Color::Hex(0x2a6e65), Color::Hex(0xffd86b)},  // 9 jade
        {Color::Hex(0xd9453b), Color::Hex(0xa3302a), Color::Hex(0xffd86b)},  // 10 imperial red and gold
    }};
    // Out-of-range numbers take the nearest end: 0 gives the first scheme and 14 the tenth. The
    // table is static, so the returned reference stays valid.
    return schemes[static_cast<size_t>(std::clamp(n, 1, 10) - 1)];
}

uint32_t HashName(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
    // Plain char may be signed, and bytes above 127, as in UTF-8 Chinese text, would then hash
    // differently between platforms.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Color FromName(const std::string& name, int salt) {
    static const std::array<Color, 12> warm = {
        Color::Hex(0xd9453b), Color::Hex(0xf08a3c), Color::Hex(0xf2b233), Color::Hex(0x6fae4a),
        Color::Hex(0x3f9c8f), Color::Hex(0x5b8fc9), Color::Hex(0x9a6bb5), Color::Hex(0xf29aa8),
        Color::Hex(0xb8753e), Color::Hex(0x3d4f7a), Color::Hex(0xa3302a), Color::Hex(0x8fbf5a)};
    // Unsigned arithmetic wraps harmlessly here. Since 7919 % 12 is 11, raising the salt by one
    // normally moves the index one back, say from 5 to 4. Reordering or resizing the table changes
    // which colours names get.
    return warm[(HashName(name) + static_cast<uint32_t>(salt) * 7919u) % warm.size()];
}
}  // namespace Palette
