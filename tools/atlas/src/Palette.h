// The one warm palette every recipe draws from, so the whole atlas reads as one game.
#pragma once

#include <cstdint>
#include <string>

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Color Hex(uint32_t rgb, double alpha = 1.0) {
        return Color{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    Color Lighter(double t) const;   // mix towards white by t in 0..1
    Color Darker(double t) const;    // mix towards black by t in 0..1
    Color Mix(const Color& o, double t) const;
    Color WithAlpha(double alpha) const;
};

namespace Palette {
// Outline: soft dark brown, never black.
// Constants are constexpr so tables elsewhere can copy them during static initialisation.
inline constexpr Color Outline = Color::Hex(0x5a3422);
inline constexpr Color Red = Color::Hex(0xd9453b);
inline constexpr Color DeepRed = Color::Hex(0xa3302a);
inline constexpr Color Orange = Color::Hex(0xf08a3c);
inline constexpr Color Gold = Color::Hex(0xf2b233);
inline constexpr Color LightGold = Color::Hex(0xffd86b);
inline constexpr Color Cream = Color::Hex(0xfff1d6);
inline constexpr Color Paper = Color::Hex(0xfbe3b8);
inline constexpr Color Wood = Color::Hex(0xb8753e);
inline constexpr Color DarkWood = Color::Hex(0x8a5228);
inline constexpr Color LightWood = Color::Hex(0xdda46a);
inline constexpr Color Brick = Color::Hex(0xc0654a);
inline constexpr Color Green = Color::Hex(0x6fae4a);
inline constexpr Color LeafGreen = Color::Hex(0x4f9a3c);
inline constexpr Color Teal = Color::Hex(0x3f9c8f);
inline constexpr Color Sky = Color::Hex(0xa8dcea);
inline constexpr Color Blue = Color::Hex(0x5b8fc9);
inline constexpr Color Navy = Color::Hex(0x3d4f7a);
inline constexpr Color Purple = Color::Hex(0x9a6bb5);
inline constexpr Color Pink = Color::Hex(0xf29aa8);
inline constexpr Color Skin = Color::Hex(0xffd9b5);
inline constexpr Color SkinTan = Color::Hex(0xe8b48a);
inline constexpr Color White = Color::Hex(0xfffaf0);
inline constexpr Color Grey = Color::Hex(0xbdb1a4);
inline constexpr Color DarkGrey = Color::Hex(0x7d7068);
inline constexpr Color Steel = Color::Hex(0xc9ced1);
inline constexpr Color Black = Color::Hex(0x3b2a24);
inline constexpr Color Soil = Color::Hex(0x9a6a45);
inline constexpr Color DarkSoil = Color::Hex(0x74492d);

// Ten "chain" schemes: decoration n of a slot uses scheme n-1, from plain wood to red-and-gold lacquer.
struct Scheme {
    Color base, accent, trim;
};
const Scheme& Chain(int n);
// A stable hue for any text (staff ids, guest kinds): the same name always gets the same colour.
Color FromName(const std::string& name, int salt = 0);
uint32_t HashName(const std::string& name);
}  // namespace Palette
