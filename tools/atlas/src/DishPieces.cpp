// Vessels and ingredients for the dish pictures, in the flat outlined house style.
#include "DishPieces.h"

#include <cmath>

namespace {
// Paints the vessels and foods that the dish pictures are put together from. Each method lays down
// one path at a time and paints it, working from the back to the front, so the order of the calls
// decides what covers what. LowerHalf shapes the side of bowls, pots and steamers, and Scatter
// places the sprinkles. Sizes are mostly fractions of the arguments, while outline insets and thin
// strokes are fixed, so very small pieces lose their inner parts first. Painter's Arc and Rotate
// are given degrees, but the sine and cosine calls here need radians.
constexpr double kPi = 3.14159265358979323846;

// A small fixed sequence so sprinkles land in the same places on every run.
struct Scatter {
    unsigned s;
    double Next() {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform.
        // The low bits of such a generator repeat quickly, hence the shift before 16 bits are
        // taken. The result runs from 0 to 1, both included.
        s = s * 1103515245u + 12345u;
        return static_cast<double>((s >> 8) & 0xffff) / 65535.0;
    }
};

// Leaves the path on the context without painting it, so the caller must fill it or clip to it
// next. The sides curve down from the opening to a flat base 0.8 rx wide.
void LowerHalf(Painter& p, double cx, double cy, double rx, double depth) {
    cairo_t* cr = p.Cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, cy);
    cairo_curve_to(cr, cx - rx, cy + depth * 1.1, cx - rx * 0.45, cy + depth, cx - rx * 0.4, cy + depth);
    cairo_line_to(cr, cx + rx * 0.4, cy + depth);
    cairo_curve_to(cr, cx + rx * 0.45, cy + depth, cx + rx, cy + depth * 1.1, cx + rx, cy);
    cairo_close_path(cr);
}
}  // namespace

void DishPieces::Plate(Painter& p, double cx, double cy, double rx, double ry, const Color& rim) {
    // The plate is drawn a little below cy, by 4.3 units when ry is 36, so food centred on cy sits
    // slightly towards the back.
    p.Ellipse(cx, cy + ry * 0.12, rx, ry);
    p.Shape(Palette::White);
    p.Ellipse(cx, cy + ry * 0.12, rx - 3, ry - 2.5);
    p.Stroke(rim, 3);
    p.Ellipse(cx, cy + ry * 0.1, rx * 0.78, ry * 0.74);
    p.Stroke(Palette::Cream.Darker(0.08), 1.5);
}

void DishPieces::Bowl(Painter& p, double cx, double cy, double rx, double depth, const Color& body,
                      const Color& band, const Color& contents) {
    // The foot starts 2 units above the base so that the body, painted next, hides the join. It
    // ends at cy + depth + 7, which is the real bottom of the bowl.
    p.RoundRect(cx - rx * 0.32, cy + depth - 2, rx * 0.64, 9, 3);  // foot ring
    p.Shape(body.Darker(0.1));
    LowerHalf(p, cx, cy, rx, depth);
    p.Shape(body);
    p.Save();
    // The side is traced again as a clip, so a plain rectangle becomes a band that follows the
    // curve. Without the Restore the clip would also cut off the rim and contents.
    LowerHalf(p, cx, cy, rx, depth);
    p.ClipPath();
    p.Rect(cx - rx, cy + depth * 0.34, rx * 2, depth * 0.16);
    p.Fill(band);
    p.Restore();
    p.Ellipse(cx, cy, rx, rx * 0.3);
    p.Shape(body.Lighter(0.3));
    // The contents are inset so the rim shows around them: an rx of 62 gives an opening 18.6 high
    // and contents 15.1 high. Their height is positive only while rx is above about 11.7.
    p.Ellipse(cx, cy + 1, rx - 4, rx * 0.3 - 3.5);
    p.Shape(contents, 0.6);
}

void DishPieces::ClayPot(Painter& p, double cx, double cy, double rx, double depth, const Color& contents) {
    const Color clay = Color::Hex(0x8d5236);
    for (int side : {-1, 1}) {
        // The handles come first so the body covers their inner ends, which reach 3 units inside
        // the rim.
        p.Ellipse(cx + side * (rx + 4), cy + depth * 0.3, 7, 5);
        p.Shape(clay.Darker(0.1));
    }
    LowerHalf(p, cx, cy, rx, depth);
    p.ShapeV(clay.Lighter(0.1), clay.Darker(0.25), cy, cy + depth);
    p.Line(cx - rx * 0.8, cy + depth * 0.3, cx + rx * 0.8, cy + depth * 0.3, clay.Lighter(0.35), 2);
    p.Ellipse(cx, cy, rx, rx * 0.3);
    p.Shape(Color::Hex(0x3b2a24).Mix(clay, 0.5));
    p.Ellipse(cx, cy + 1, rx - 5, rx * 0.3 - 4);
    p.Shape(contents, 0.6);
}

void DishPieces::Steamer(Painter& p, double cx, double cy, double rx, double ry, const Color& floor) {
    const Color bamboo = Color::Hex(0xe2b86e);
    // The basket's woven side shows below the rim.
    LowerHalf(p, cx, cy, rx, ry + 16);
    p.Shape(bamboo.Darker(0.08));
    for (int i = 1; i <= 2; ++i)
        p.Line(cx - rx * 0.8, cy + ry + i * 5, cx + rx * 0.8, cy + ry + i * 5, bamboo.Darker(0.3), 1.5);
    p.Ellipse(cx, cy, rx, ry);
    p.Shape(bamboo.Lighter(0.15));
    p.Ellipse(cx, cy + 1, rx - 5, ry - 4);
    p.Shape(floor, 0.6);
    for (int i = -2; i <= 2; ++i) p.Line(cx + i * rx * 0.3, cy - ry * 0.7, cx + i * rx * 0.3, cy + ry * 0.7, floor.Darker(0.12), 1);
}

void DishPieces::Dip(Painter& p, double cx, double cy, double r, const Color& sauce) {
    p.Ellipse(cx, cy, r, r * 0.55);
    p.Shape(Palette::White);
    p.Ellipse(cx, cy, r * 0.7, r * 0.36);
    p.Shape(sauce, 0.5);
}

void DishPieces::Glass(Painter& p, double cx, double base, double w, double h, const Color& liquid, double fill) {
    const double top = base - h, tw = w / 2, bw = w * 0.4;
    const double lt = base - h * fill;
    // The glass narrows downwards, so the liquid's width is interpolated to meet the walls. With w
    // 52 and fill 0.82 the half width is 20.8 + 5.2 * 0.82, about 25.1. A fill outside 0 to 1
    // would leave the glass.
    const double lw = bw + (tw - bw) * fill;
    p.Poly({{cx - lw, lt}, {cx + lw, lt}, {cx + bw, base}, {cx - bw, base}});
    p.Fill(liquid);
    p.Ellipse(cx, lt, lw, 3.5);
    p.Fill(liquid.Lighter(0.2));
    p.Poly({{cx - tw, top}, {cx + tw, top}, {cx + bw, base}, {cx - bw, base}});
    p.Shape(Palette::Sky.WithAlpha(0.25));
    p.Ellipse(cx, top, tw, 4);
    p.Shape(Palette::White.WithAlpha(0.5), 0.7);
    p.Line(cx - tw * 0.6, top + 8, cx - bw * 0.7, base - 8, Palette::White.WithAlpha(0.7), 3);
}

void DishPieces::Fish(Painter& p, double cx, double cy, double len, const Color& body, bool cuts) {
    // The tail fin runs to 1.12 l, so the drawing is longer than len on the right: a 110 fish
    // spans from cx - 55 to about cx + 62.
    const double l = len / 2, hgt = len * 0.2;
    cairo_t* cr = p.Cr();
    // tail
    p.Poly({{cx + l * 0.78, cy}, {cx + l * 1.12, cy - hgt * 0.95}, {cx + l * 1.02, cy}, {cx + l * 1.12, cy + hgt * 0.95}});
    p.Shape(body.Darker(0.12));
    // body: a lens from the snout to the tail root
    cairo_new_path(cr);
    cairo_move_to(cr, cx - l, cy + hgt * 0.1);
    cairo_curve_to(cr, cx - l * 0.7, cy - hgt * 1.35, cx + l * 0.5, cy - hgt * 1.1, cx + l * 0.85, cy);
    cairo_curve_to(cr, cx + l * 0.5, cy + hgt * 1.1, cx - l * 0.7, cy + hgt * 1.25, cx - l, cy + hgt * 0.1);
    cairo_close_path(cr);
    p.Shape(body);
    // dorsal fin
    p.Poly({{cx - l * 0.2, cy - hgt * 0.92}, {cx + l * 0.1, cy - hgt * 1.45}, {cx + l * 0.35, cy - hgt * 0.78}});
    p.Shape(body.Darker(0.12), 0.8);
    // gill and eye
    p.Arc(cx - l * 0.55, cy, hgt * 0.75, -60, 60);
    p.Stroke(body.Darker(0.3), 2);
    // The minimum radii keep the eye readable on a small fish; the white stops shrinking below a
    // length of about 89.
    p.Circle(cx - l * 0.75, cy - hgt * 0.25, std::fmax(2.5, len * 0.028));
    p.Shape(Palette::White, 0.6);
    p.Circle(cx - l * 0.75, cy - hgt * 0.25, std::fmax(1.2, len * 0.013));
    p.Fill(Palette::Black);
    if (cuts)
        for (int i = 0; i < 4; ++i) {
            const double x = cx - l * 0.3 + i * l * 0.28;
            p.Line(x - 3, cy - hgt * 0.55, x + 4, cy + hgt * 0.5, body.Darker(0.25), 2);
        }
}

void DishPieces::Bird(Painter& p, double cx, double cy, double size, const Color& skin) {
    // The numbers below are for a bird of size 100. The leg ends reach 48.5 either side, so size
    // is close to the full width.
    const double s = size / 100.0;
    // drumsticks
    for (int side : {-1, 1}) {
        p.Ellipse(cx + side * 30 * s, cy + 14 * s, 16 * s, 11 * s);
        p.Shape(skin.Darker(0.08));
        p.Circle(cx + side * 44 * s, cy + 22 * s, 4.5 * s);
        p.Shape(Palette::Cream);
    }
    p.Ellipse(cx, cy, 40 * s, 26 * s);
    p.Shape(skin);
    p.Arc(cx, cy + 8 * s, 30 * s, 200, 340);
    p.Stroke(skin.Darker(0.18), 2);
    p.Shine(cx - 22 * s, cy - 16 * s, 16 * s, 7 * s);
}

void DishPieces::Cube(Painter& p, double x, double y, double s, const Color& top, const Color& side) {
    // (x, y) is the top left corner of the front face, not the centre. The block reaches d further
    // up and right, so a 12 cube covers about 16.2 x 13.8.
    const double d = s * 0.35;
    p.Poly({{x, y}, {x + s, y}, {x + s, y + s * 0.8}, {x, y + s * 0.8}});
    p.Shape(side, 0.7);
    p.Poly({{x, y}, {x + d, y - d}, {x + s + d, y - d}, {x + s, y}});
    p.Shape(top, 0.7);
    p.Poly({{x + s, y}, {x + s + d, y - d}, {x + s + d, y + s * 0.8 - d}, {x + s, y + s * 0.8}});
    p.Shape(side.Darker(0.15), 0.7);
}

void DishPieces::Shrimp(Painter& p, double x, double y, double r, const Color& shell, double deg) {
    p.Save();
    p.Translate(x, y);
    p.Rotate(deg);
    p.Arc(0, 0, r, 150, 400);
    // The same arc is stroked twice: the wider dark one leaves a border of 1.5 on each side of the
    // shell. The bands below run from 0.55 r to 1.45 r, just inside the shell's stroke.
    p.Stroke(Palette::Outline, r * 0.95 + 3);
    p.Arc(0, 0, r, 150, 400);
    p.Stroke(shell, r * 0.95);
    for (int i = 0; i < 3; ++i) {
        const double a = (190 + i * 55) * kPi / 180;
        p.Line(std::cos(a) * r * 0.55, std::sin(a) * r * 0.55, std::cos(a) * r * 1.45, std::sin(a) * r * 1.45,
               shell.Darker(0.22), 1.4);
    }
    const double ta = 150 * kPi / 180;
    const double tx = std::cos(ta) * r, ty = std::sin(ta) * r;
    p.Poly({{tx, ty}, {tx - r * 0.65, ty + r * 0.1}, {tx - r * 0.3, ty + r * 0.7}});
    p.Shape(shell.Darker(0.1), 0.7);
    p.Restore();
}

void DishPieces::Chilli(Painter& p, double x, double y, double len, double deg, const Color& c) {
    p.Save();
    p.Translate(x, y);
    p.Rotate(deg);
    cairo_t* cr = p.Cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -len / 2, -len * 0.14);
    cairo_curve_to(cr, 0, -len * 0.2, len * 0.35, -len * 0.05, len / 2, len * 0.12);
    cairo_curve_to(cr, len * 0.3, len * 0.12, 0, len * 0.16, -len / 2, len * 0.14);
    cairo_close_path(cr);
    p.Shape(c, 0.6);
    p.Line(-len / 2, 0, -len * 0.66, -len * 0.08, Palette::LeafGreen, 2.2);
    p.Restore();
}

void DishPieces::Scallion(Painter& p, double x, double y, double r, int count, int seed) {
    // The product is computed as int before the cast, so seeds should stay small. Dots uses
    // another multiplier, so an equal seed does not repeat the same spots.
    Scatter sc{static_cast<unsigned>(seed * 7919 + 17)};
    for (int i = 0; i < count; ++i) {
        // The square root spreads the rings evenly over the area; without it they would crowd the
        // middle. Each ring takes two numbers, angle then distance, so an extra Next call would
        // move everything after it.
        const double a = sc.Next() * 2 * kPi, d = std::sqrt(sc.Next()) * r;
        p.Circle(x + std::cos(a) * d, y + std::sin(a) * d * 0.6, 2.6);
        p.Shape(i % 3 == 0 ? Palette::LightGold.Mix(Palette::Green, 0.3) : Palette::Green, 0.45);
    }
}

void DishPieces::Dots(Painter& p, double x, double y, double rx, double ry, int count, double size, const Color& c,
                      int seed) {
    Scatter sc{static_cast<unsigned>(seed * 104729 + 3)};
    for (int i = 0; i < count; ++i) {
        const double a = sc.Next() * 2 * kPi, d = std::sqrt(sc.Next());
        p.Circle(x + std::cos(a) * d * rx, y + std::sin(a) * d * ry, size);
        p.Fill(c);
    }
}

void DishPieces::Sauce(Painter& p, double cx, double cy, double rx, double ry, const Color& c) {
    p.Ellipse(cx, cy, rx, ry);
    p.Shape(c, 0.5);
    p.Ellipse(cx - rx * 0.35, cy - ry * 0.35, rx * 0.22, ry * 0.16);
    p.Fill(c.Lighter(0.35));
}

void DishPieces::Steam(Painter& p, double x, double y, double h) {
    cairo_t* cr = p.Cr();
    for (int i = -1; i <= 1; ++i) {
        const double sx = x + i * h * 0.45;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, y);
        // The middle wisp rises the full h and its neighbours 0.8 of it. With y 34 and h 22 they
        // end at 12 and 16.4.
        cairo_curve_to(cr, sx - h * 0.25, y - h * 0.3, sx + h * 0.25, y - h * 0.6, sx, y - h * (i == 0 ? 1.0 : 0.8));
        p.Stroke(Palette::White.WithAlpha(0.75), 3);
    }
}

void DishPieces::Leaf(Painter& p, double x, double y, double len, double deg, const Color& c) {
    p.Save();
    p.Translate(x, y);
    p.Rotate(deg);
    cairo_t* cr = p.Cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -len / 2, 0);
    cairo_curve_to(cr, -len * 0.2, -len * 0.35, len * 0.2, -len * 0.3, len / 2, 0);
    cairo_curve_to(cr, len * 0.2, len * 0.3, -len * 0.2, len * 0.35, -len / 2, 0);
    cairo_close_path(cr);
    p.Shape(c, 0.6);
    p.Line(-len * 0.4, 0, len * 0.4, 0, c.Darker(0.25), 1.2);
    p.Restore();
}
