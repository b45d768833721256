// The one warm palette every recipe draws from, so the whole atlas reads as one game.
#pragma once

#include <cstdint>
#include <string>

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static Color Hex(uint32_t rgb, double alpha = 1.0);
    Color Lighter(double t) const;   // mix towards white by t in 0..1
    Color Darker(double t) const;    // mix towards black by t in 0..1
    Color Mix(const Color& o, double t) const;
    Color WithAlpha(double alpha) const;
};

namespace Palette {
// Outline: soft dark brown, never black.
extern const Color Outline;
extern const Color Red, DeepRed, Orange, Gold, LightGold, Cream, Paper;
extern const Color Wood, DarkWood, LightWood, Brick;
extern const Color Green, LeafGreen, Teal, Sky, Blue, Navy, Purple, Pink;
extern const Color Skin, SkinTan, White, Grey, DarkGrey, Steel, Black;
extern const Color Soil, DarkSoil;

// Ten "chain" schemes: decoration n of a slot uses scheme n-1, from plain wood to red-and-gold lacquer.
struct Scheme {
    Color base, accent, trim;
};
const Scheme& Chain(int n);
// A stable hue for any text (staff ids, guest kinds): the same name always gets the same colour.
Color FromName(const std::string& name, int salt = 0);
uint32_t HashName(const std::string& name);
}  // namespace Palette
