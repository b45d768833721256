// Background scenes behind the decorations: sky, ground and the lines of the room.
#include "RoomArt.h"

#include <cmath>

namespace {
// Registers four background scenes, each as a sprite whose draw callback is stored for later.
// Scenes are written in kW x kH coordinates, and Bg wraps them in a callback that scales them to
// the stored size. The one scale factor comes from the widths, so both sizes need the same aspect
// ratio. Within a scene the order of statements is the depth order: later shapes cover earlier
// ones, and several seams rely on that.
SpriteDef Bg(const std::string& name, std::function<void(Painter&)> draw) {
    SpriteDef d;
    d.name = name;
    d.family = "room backgrounds";
    d.w = RoomArt::kStoredW;
    d.h = RoomArt::kStoredH;
    d.outline = 2.0;
    d.draw = [draw = std::move(draw)](Painter& p) {
        const double k = static_cast<double>(RoomArt::kStoredW) / RoomArt::kW;
        p.Save();
        p.Scale(k);
        // The outline is divided by the scale that will shrink or enlarge it. At a scale of 0.5 a
        // width of 2 becomes 4 here and is 2 again on the sprite.
        Painter inner(p.Cr(), RoomArt::kW, RoomArt::kH, p.Ow() / k);
        draw(inner);
        p.Restore();
    };
    return d;
}
void Sky(Painter& p, double h) {
    p.Rect(0, 0, RoomArt::kW, h);
    // An outline scale of 0 leaves the sky without a border line.
    p.ShapeV(Palette::Sky.Lighter(0.2), Palette::Cream, 0, h, 0);
}
}  // namespace

// The scene callbacks capture nothing from this call, so they stay usable after it returns.
void RoomArt::Add(SpriteCatalog& c) {
    c.Add(Bg("bg_street", [](Painter& p) {
        const double W = kW, H = kH;
        Sky(p, H * 0.5);
        p.Circle(430, 90, 40);
        p.Fill(Palette::LightGold);
        // Houses across the street, a little hazy, with windows and a string of lanterns.
        const Color walls[4] = {Palette::Cream, Palette::Paper, Palette::Cream.Mix(Palette::Pink, 0.3), Palette::Paper};
        for (int i = 0; i < 4; ++i) {
            // Houses start at x -20, 130, 280 and 430, leaving gaps of 20 between walls 130 wide.
            // Tops alternate between 300 and 270, while the bottoms all stay at 480.
            const double x = i * 150 - 20, top = 300 - (i % 2) * 30;
            p.Rect(x, top, 130, 480 - top);
            p.Shape(walls[i].Mix(Palette::Sky, 0.25), 0.6);
            // The eaves reach 14 past the wall on both sides, and the ridge sits over its middle
            // at x + 65.
            p.Poly({{x - 14, top + 10}, {x + 65, top - 40}, {x + 144, top + 10}});
            p.Shape((i % 2 ? Palette::DeepRed : Palette::DarkGrey).Mix(Palette::Sky, 0.35), 0.6);
            for (int k = 0; k < 2; ++k) {
                // Windows cover x + 20 to x + 54 and x + 76 to x + 110, which leaves a margin of
                // 20 at either side of the wall. The bar is at each window's centre.
                p.RoundRect(x + 20 + k * 56, top + 40, 34, 40, 4);
                p.Shape(Palette::Sky.Darker(0.1).Mix(Palette::Cream, 0.2), 0.5);
                p.Line(x + 37 + k * 56, top + 40, x + 37 + k * 56, top + 80, Palette::Wood.Mix(Palette::Sky, 0.3), 2);
            }
            p.RoundRect(x + 48, 420, 34, 60, 4);
            p.Shape(Palette::Wood.Mix(Palette::Sky, 0.3), 0.5);
        }
        // A sagging string of lanterns across the top of the street.
        auto sag = [](double x) { return 190 + 46 * (1 - std::pow((x - 270) / 270, 2)); };
        // The curve is a parabola with y at 190 for x 0 and 540 and at 236 for x 270, its lowest
        // point on screen. The cord and the lanterns both use it, so lanterns stay attached if the
        // sag is changed.
        cairo_new_path(p.Cr());
        for (double x = 0; x <= W; x += 10) {
            if (x == 0) cairo_move_to(p.Cr(), x, sag(x));
            else cairo_line_to(p.Cr(), x, sag(x));
        }
        p.Stroke(Palette::Outline.WithAlpha(0.7), 2);
        // Seven lanterns hang at the inner eighths of the width, leaving both ends of the cord
        // bare.
        for (int i = 1; i < 8; ++i) {
            const double lx = i * W / 8;
            p.Line(lx, sag(lx), lx, sag(lx) + 8, Palette::Outline, 2);
            p.Ellipse(lx, sag(lx) + 20, 11, 13);
            p.Shape(Palette::Red, 0.7);
            // The cap spans 6 to 10 below the cord and the lantern body starts at 7, so it must be
            // painted after the body to hide the join.
            p.Rect(lx - 5, sag(lx) + 6, 10, 4);
            p.Fill(Palette::Gold);
        }
        // Pavement and road.
        p.Rect(0, H * 0.5, W, H * 0.2);
        p.Fill(Palette::Grey.Lighter(0.3));
        for (double x = 0; x < W; x += 60) p.Line(x, H * 0.5, x - 30, H * 0.7, Palette::Grey, 2);
        p.Rect(0, H * 0.7, W, H * 0.3);
        p.Fill(Palette::DarkGrey);
        for (double x = 20; x < W; x += 110) {
            p.RoundRect(x, H * 0.84, 60, 10, 4);
            p.Fill(Palette::White.WithAlpha(0.8));
        }
        // The kerb comes last because it covers the seam from 8 above to 2 below, including the
        // lower ends of the paving joints.
        p.Rect(0, H * 0.7 - 8, W, 10);
        p.Fill(Palette::Grey.Darker(0.2));
    }));
    c.Add(Bg("bg_hall", [](Painter& p) {
        const double W = kW, H = kH;
        p.Rect(0, 0, W, H * 0.55);
        p.Fill(Palette::Paper);
        // Stripes are 14 wide and centred on multiples of 45, so the first one is half cut off by
        // the left edge.
        for (double x = 0; x < W; x += 45) p.Line(x, 0, x, H * 0.55, Palette::Paper.Darker(0.05), 14);
        p.Rect(0, H * 0.55, W, H * 0.45);
        p.Fill(Palette::LightWood);
        for (double y = H * 0.55; y < H; y += 40) p.Line(0, y, W, y, Palette::Wood.Lighter(0.2), 2);
        // Painted after the floor, this board hides the seam and the first floor line, which lies
        // exactly on it.
        p.Rect(0, H * 0.55 - 12, W, 14);
        p.Fill(Palette::DarkWood);
        // Lanterns along the ceiling.
        for (double x = 70; x < W; x += 200) {
            p.Line(x, 0, x, 40, Palette::Outline, 2);
            p.Ellipse(x, 64, 22, 26);
            p.Shape(Palette::Red);
            // The body's top is at 38 and the cord ends at 40; the cap from 36 to 42 covers where
            // they meet.
            p.Rect(x - 10, 36, 20, 6);
            p.Fill(Palette::Gold);
        }
    }));
    c.Add(Bg("bg_kitchen", [](Painter& p) {
        const double W = kW, H = kH;
        p.Rect(0, 0, W, H * 0.55);
        p.Fill(Palette::White.Mix(Palette::Sky, 0.15));
        for (double y = 0; y < H * 0.55; y += 30)
            for (double x = 0; x < W; x += 30) {
                // Tiles of 28 in cells of 30 leave gaps 2 wide where the wall colour shows as
                // grout.
                p.RoundRect(x + 1, y + 1, 28, 28, 3);
                p.Fill(Palette::White.Mix(Palette::Sky, 0.05));
            }
        // The last tile row can run past the wall's lower edge, so the floor has to be painted
        // after the tiles.
        p.Rect(0, H * 0.55, W, H * 0.45);
        p.Fill(Palette::Grey.Lighter(0.35));
        for (double y = H * 0.55; y < H; y += 36)
            for (double x = ((static_cast<int>(y / 36)) % 2) * 36; x < W; x += 72) {
                // Each row is 36 further down, so y / 36 grows by one and its parity shifts every
                // other row by one square: row 14 starts at x 0, row 15 at x 36.
                p.Rect(x, y, 36, 36);
                p.Fill(Palette::Grey.Lighter(0.2));
            }
        // Hanging utensils rail.
        p.Line(40, 90, W - 40, 90, Palette::Steel.Darker(0.2), 6);
        for (double x = 80; x < W - 40; x += 90) {
            p.Line(x, 90, x, 120, Palette::DarkGrey, 2);
            // With radius 16 the circle's top is at 120, exactly where its hook ends.
            p.Circle(x, 136, 16);
            p.Shape(Palette::DarkGrey);
        }
    }));
    c.Add(Bg("bg_backyard", [](Painter& p) {
        const double W = kW, H = kH;
        Sky(p, H * 0.45);
        p.Ellipse(120, 120, 50, 22);
        p.Fill(Palette::White.WithAlpha(0.9));
        p.Ellipse(160, 108, 40, 24);
        p.Fill(Palette::White.WithAlpha(0.9));
        // Hills and a tree.
        p.Ellipse(120, H * 0.47, 260, 90);
        p.Shape(Palette::Green.Lighter(0.25), 0.6);
        p.Ellipse(460, H * 0.48, 220, 80);
        p.Shape(Palette::Green.Lighter(0.15), 0.6);
        // The lawn starts above the centres of both hills and hides their lower parts, outlines
        // included, so it must follow them.
        p.Rect(0, H * 0.45, W, H * 0.55);
        p.Fill(Palette::Green.Lighter(0.1));
        p.RoundRect(420, 250, 26, 140, 8);
        p.Shape(Palette::DarkWood);
        // The crown shares the trunk's centre, 433, and reaches down to 290, covering the trunk's
        // top at 250.
        p.Circle(433, 230, 60);
        p.Shape(Palette::LeafGreen);
        for (int i = 0; i < 3; ++i) {
            p.Circle(410 + i * 22, 220 + (i % 2) * 20, 7);
            p.Shape(Palette::Red, 0.6);
        }
        // Grass tufts.
        for (double y = H * 0.52; y < H; y += 70)
            for (double x = (static_cast<int>(y) % 2) * 40 + 20; x < W; x += 110) {
                // Both blades grow from one root, lean 4 to either side and differ in height by 2.
                p.Line(x, y, x - 4, y - 12, Palette::LeafGreen, 3);
                p.Line(x, y, x + 4, y - 14, Palette::LeafGreen, 3);
            }
    }));
}
