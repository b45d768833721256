// Window pictures with their own character: the bill as a printed receipt on a clip, the task notice
// pinned to a board, the restaurant at night for the offline earnings, an empty purse for "not enough".
// Names start with "win_" so they sit on pages of their own, not on the launch screen's page.
#include "WindowArt.h"

#include <cmath>

#include "UiArt.h"

namespace {
SpriteDef Win(const std::string& name, int w, int h, std::function<void(Painter&)> draw,
              std::array<int, 4> border = {0, 0, 0, 0}) {
    return {.name = name, .family = "windows", .w = w, .h = h, .border = border, .draw = std::move(draw)};
}

void Coin(Painter& p, double cx, double cy, double r) {
    p.Ellipse(cx, cy, r, r * 0.45);
    p.Shape(Palette::Gold, 0.7);
    p.Rect(cx - r * 0.25, cy - r * 0.12, r * 0.5, r * 0.24);
    p.Fill(Palette::Gold.Darker(0.3));
}
}  // namespace

void WindowArt::Add(SpriteCatalog& c) {
    // Receipt paper with torn teeth along the top and bottom. Shown "Tiled": the edges repeat along
    // themselves (the middle of 144 holds six 24-pixel teeth), so the teeth keep their shape at any width.
    c.Add(Win("win_receipt", 200, 240, [](Painter& p) {
        const double W = 200, H = 240, T = 14;
        auto teeth = [&](double y0, double dir) {
            for (double x = 4; x < W - 4 + 0.1; x += 24) {
                p.Poly({{x, y0}, {x + 12, y0 - dir * T}, {x + 24, y0}});
                p.Fill(Palette::White);
            }
        };
        p.Rect(4, T + 2, W - 8, H - 2 * T - 4);
        p.Fill(Palette::Black.WithAlpha(0.18));
        p.Rect(0, T, W - 8, H - 2 * T - 4);
        p.Fill(Palette::White);
        teeth(T + 0.5, 1);
        teeth(H - T - 4.5, -1);
        p.Rect(0, T, 3, H - 2 * T - 4);
        p.Fill(Palette::Paper.Darker(0.06));
        p.Rect(W - 11, T, 3, H - 2 * T - 4);
        p.Fill(Palette::Paper.Darker(0.06));
    }, {28, 36, 28, 36}));
    // The brass clip that holds the bill, with the restaurant's lantern on its plate.
    c.Add(Win("win_clip", 260, 110, [](Painter& p) {
        p.RoundRect(30, 58, 200, 44, 12);
        p.Shape(Palette::Steel.Darker(0.25));
        p.RoundRect(20, 18, 220, 62, 18);
        p.ShapeV(Palette::LightGold, Palette::Gold.Darker(0.1), 18, 80);
        p.RoundRect(34, 26, 192, 8, 4);
        p.Fill(Color{1, 1, 1, 0.4});
        p.Arc(130, 18, 34, 180, 360);
        p.Stroke(Palette::Outline, 9);
        p.Arc(130, 18, 34, 180, 360);
        p.Stroke(Palette::Steel, 5);
        p.Ellipse(130, 52, 16, 17);
        p.Shape(Palette::Red);
        p.Rect(122, 33, 16, 4);
        p.Fill(Palette::DarkWood);
        p.Line(130, 69, 130, 76, Palette::DarkWood, 3);
    }));
    // A dashed rule, repeated across the bill between its parts.
    c.Add(Win("win_dash", 48, 8, [](Painter& p) {
        p.RoundRect(4, 2, 24, 4, 2);
        p.Fill(Palette::Grey.Darker(0.15));
    }));
    // The paid seal pressed on the total: a red ring round a tick and a coin.
    c.Add(Win("win_seal", 150, 150, [](Painter& p) {
        const Color ink = Palette::Red.WithAlpha(0.82);
        p.Save();
        p.Translate(75, 75);
        p.Rotate(-16);
        p.Circle(0, 0, 66);
        p.Stroke(ink, 7);
        p.Circle(0, 0, 54);
        p.Stroke(ink, 3);
        for (int k = 0; k < 12; ++k) {
            const double a = k * 3.14159265 / 6;
            p.Circle(std::cos(a) * 60, std::sin(a) * 60, 2.5);
            p.Fill(ink);
        }
        p.Poly({{-30, 0}, {-10, 22}, {32, -24}}, false);
        p.Stroke(ink, 12);
        p.Restore();
    }));
    // The task board: a wooden frame round a cork face (nine-sliced).
    c.Add(Win("win_board", 180, 180, [](Painter& p) {
        p.RoundRect(4, 8, 172, 168, 20);
        p.Shape(Palette::DarkWood.Darker(0.15));
        p.RoundRect(4, 4, 172, 166, 20);
        p.Shape(Palette::Wood);
        p.RoundRect(10, 8, 160, 6, 3);
        p.Fill(Palette::LightWood.WithAlpha(0.7));
        p.RoundRect(24, 24, 132, 128, 8);
        p.Shape(Palette::LightWood.Mix(Palette::Orange, 0.15), 0.8);
        // Cork grain only in the corners, which keep their size when the board is stretched.
        for (double cx : {36.0, 144.0})
            for (double cy : {36.0, 140.0})
                for (int k = 0; k < 5; ++k) {
                    p.Circle(cx + std::fmod(k * 7.0, 11) - 5, cy + std::fmod(k * 5.0, 9) - 4, 1.6);
                    p.Fill(Palette::Wood.WithAlpha(0.5));
                }
    }, {48, 48, 48, 48}));
    // A notice pinned to the board (nine-sliced): paper with a soft shadow.
    c.Add(Win("win_note", 140, 140, [](Painter& p) {
        p.Rect(10, 14, 126, 122);
        p.Fill(Palette::Black.WithAlpha(0.15));
        p.Rect(4, 8, 126, 122);
        p.Shape(Palette::Paper.Lighter(0.4), 0.7);
        // Two pins in the top corners (the corners are never stretched).
        for (double x : {20.0, 114.0}) {
            p.Circle(x, 16, 8);
            p.Shape(Palette::Red, 0.8);
            p.Shine(x - 4, 12, 3, 3);
        }
    }, {36, 36, 36, 36}));
    // The restaurant at night for the offline window: a moon, stars, the front with warm windows and a
    // heap of the coins it earned.
    c.Add(Win("win_night", 520, 260, [](Painter& p) {
        const double W = 520, H = 260;
        p.RoundRect(4, 4, W - 8, H - 8, 28);
        p.ShapeV(Palette::Navy.Darker(0.2), Palette::Navy.Mix(Palette::Purple, 0.35), 4, H - 4);
        p.Save();
        p.RoundRect(8, 8, W - 16, H - 16, 24);
        p.ClipPath();
        for (int k = 0; k < 14; ++k) {
            const double x = std::fmod(k * 83.0 + 30, W - 40) + 20, y = std::fmod(k * 47.0 + 20, 110) + 16;
            p.Circle(x, y, k % 3 ? 2.5 : 4);
            p.Fill(Palette::LightGold.WithAlpha(0.9));
        }
        p.Circle(430, 62, 34);
        p.Shape(Palette::LightGold.Lighter(0.4));
        p.Circle(444, 54, 28);
        p.Fill(Palette::Navy.Darker(0.1));
        p.Rect(8, 214, W - 16, 40);
        p.Fill(Palette::DarkGrey.Darker(0.2));
        p.Rect(110, 110, 300, 110);
        p.Shape(Palette::Brick.Darker(0.25));
        p.Poly({{90, 116}, {130, 84}, {390, 84}, {430, 116}});
        p.Shape(Palette::DarkGrey.Mix(Palette::Navy, 0.3));
        for (double x : {140.0, 330.0}) {
            p.Rect(x, 134, 50, 44);
            p.Shape(Palette::LightGold);
            p.Line(x + 25, 134, x + 25, 178, Palette::DarkWood, 3);
        }
        p.Rect(226, 140, 68, 80);
        p.Shape(Palette::Orange.Lighter(0.2));
        for (double x : {128.0, 392.0}) {
            p.Ellipse(x, 134, 13, 15);
            p.Shape(Palette::Red);
        }
        for (int k = 0; k < 9; ++k) Coin(p, 70 + (k % 4) * 18 - (k / 4) * 9, 236 - (k / 4) * 12, 16);
        for (int k = 0; k < 7; ++k) Coin(p, 450 + (k % 3) * 18 - (k / 3) * 9, 236 - (k / 3) * 12, 16);
        p.Restore();
    }));
    // An empty purse for the not-enough window: open, a moth flying out, one last coin.
    c.Add(Win("win_purse", 220, 180, [](Painter& p) {
        p.Ellipse(110, 170, 80, 8);
        p.Fill(Palette::Black.WithAlpha(0.15));
        p.Poly({{40, 70}, {180, 70}, {196, 150}, {150, 170}, {70, 170}, {24, 150}});
        p.Shape(Palette::Red.Mix(Palette::Brick, 0.4));
        p.Ellipse(110, 72, 72, 16);
        p.Shape(Palette::DeepRed.Darker(0.3));
        p.Arc(110, 72, 58, 180, 360);
        p.Stroke(Palette::Gold, 7);
        p.Line(70, 118, 150, 118, Palette::Gold, 4);
        p.Circle(110, 118, 9);
        p.Shape(Palette::LightGold, 0.7);
        Coin(p, 184, 162, 18);
        // The moth.
        p.Ellipse(160, 26, 14, 10);
        p.Shape(Palette::Grey.Lighter(0.3), 0.6);
        p.Ellipse(178, 24, 14, 10);
        p.Shape(Palette::Grey.Lighter(0.3), 0.6);
        p.Ellipse(169, 28, 4, 9);
        p.Shape(Palette::DarkGrey, 0.6);
        for (double x : {136.0, 146.0}) {
            p.Circle(x, 46 + (x - 136) * 0.8, 2.4);
            p.Fill(Palette::Grey);
        }
    }));
    // The outfit sheet's backdrop (nine-sliced): a pelmet and tied curtains in the borders, warm wallpaper
    // in the middle, floorboards along the bottom.
    c.Add(Win("win_dressing", 260, 220, [](Painter& p) {
        const double W = 260, H = 220;
        p.RoundRect(2, 2, W - 4, H - 4, 14);
        p.Shape(Palette::Paper.Mix(Palette::Pink, 0.25));
        p.Rect(4, H - 66, W - 8, 62);
        p.Fill(Palette::LightWood);
        for (double y = H - 50; y < H - 4; y += 16) p.Line(4, y, W - 4, y, Palette::Wood.WithAlpha(0.6), 2);
        p.Rect(4, H - 68, W - 8, 6);
        p.Fill(Palette::Wood);
        for (int side = 0; side < 2; ++side) {
            const double x0 = side ? W - 4 : 4, d = side ? -1 : 1;
            p.Poly({{x0, 8}, {x0 + d * 60, 8}, {x0 + d * 26, 110}, {x0 + d * 40, H - 70}, {x0, H - 70}});
            p.Shape(Palette::Red.Mix(Palette::DeepRed, 0.4));
            p.Line(x0 + d * 30, 100, x0 + d * 8, 104, Palette::Gold, 5);
        }
        p.RoundRect(4, 4, W - 8, 40, 10);
        p.Shape(Palette::DeepRed);
        for (double x = 20; x < W - 10; x += 24) {
            p.Arc(x, 44, 10, 0, 180);
            p.Fill(Palette::DeepRed);
        }
        p.Line(14, 16, W - 14, 16, Palette::Gold, 3);
    }, {72, 72, 72, 50}));
    // The outfit sheet's stand: a round rug on which the member shows the outfit.
    c.Add(Win("win_stage", 300, 90, [](Painter& p) {
        p.Ellipse(150, 50, 144, 36);
        p.Shape(Palette::DeepRed);
        p.Ellipse(150, 44, 130, 30);
        p.Shape(Palette::Red);
        p.Ellipse(150, 44, 110, 22);
        p.Stroke(Palette::LightGold, 3);
    }));
}
