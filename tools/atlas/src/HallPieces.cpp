// Drawing of the dining hall's decorative pieces; chain place n picks shape details and the colour scheme.
#include "HallPieces.h"

#include <cmath>

#include "FoodArt.h"

namespace {
// Draws the hall pieces by family name: Draw picks the routine, and each routine places its shapes
// from the painter's canvas width and height and takes its colours from the palette entry for
// place n. Higher places add ornaments through thresholds such as n >= 6, while remainders of n
// choose between shape, text or picture variants. Shapes overlap in call order, so backing comes
// first and ornaments last. Places count from 1, since some routines use n - 1 to pick a variant.
constexpr double kPi = 3.14159265358979323846;
}

// Returns false without drawing when the family is not one of these names, so the caller can tell
// that the canvas is untouched. Paired families share a routine and differ only in the last
// argument.
bool HallPieces::Draw(Painter& p, const std::string& f, int n) {
    if (f == "window") Window(p, n, false);
    else if (f == "barCounter") Counter(p, n, false);
    else if (f == "takeMeal") Counter(p, n, true);
    else if (f == "doorMat") DoorMat(p, n);
    else if (f == "slogan1") Slogan(p, n, 0);
    else if (f == "slogan2") Slogan(p, n, 1);
    else if (f == "poster1") Poster(p, n, 0);
    else if (f == "poster2") Poster(p, n, 1);
    else if (f == "banner") Banner(p, n);
    else if (f == "winCabinet") Cabinet(p, n);
    else if (f == "fan") Fan(p, n);
    else if (f == "pingfeng") Screen(p, n);
    else return false;
    return true;
}

void HallPieces::Window(Painter& p, int n, bool street) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H(), m = 8;
    // Shapes repeat every four places: 1, 5 and 9 are square, while 3 and 7 are round.
    const int shape = (n - 1) % 4;  // square, arched, round moon window, hexagon
    // Builds the outline path only. It is called three times, for the backing, the clip and the
    // frame, so all three follow exactly the same edge.
    auto outer = [&] {
        if (shape == 0) p.RoundRect(m, m, W - 2 * m, H - 2 * m, 8);
        else if (shape == 1) {
            cairo_t* cr = p.Cr();
            cairo_new_path(cr);
            cairo_move_to(cr, m, H - m);
            cairo_line_to(cr, m, W / 2);
            // The radius is W / 2 - m around a centre at height W / 2, so the arc starts where the
            // left side ends and peaks at y = m. The canvas has to be taller than W / 2 + m for
            // the straight sides to exist.
            cairo_arc(cr, W / 2, W / 2, W / 2 - m, kPi, 2 * kPi);
            cairo_line_to(cr, W - m, H - m);
            cairo_close_path(cr);
        } else if (shape == 2) p.Ellipse(W / 2, H / 2, W / 2 - m, H / 2 - m);
        else {
            const double cx = W / 2, cy = H / 2, rx = W / 2 - m, ry = H / 2 - m;
            // Flat-topped hexagon: the top and bottom edges span half the full width, and the side
            // points sit at mid height.
            p.Poly({{cx - rx / 2, cy - ry}, {cx + rx / 2, cy - ry}, {cx + rx, cy}, {cx + rx / 2, cy + ry}, {cx - rx / 2, cy + ry}, {cx - rx, cy}});
        }
    };
    outer();
    p.Shape(s.accent, 1.3);
    p.Save();
    outer();
    // Sky, hills and lattice are drawn across the full canvas and rely on this clip to stay inside
    // the frame. The matching Restore must come before the frame is stroked, or the outer half of
    // that stroke would be cut off.
    p.ClipPath();
    // Sky with a cloud, seen through the glass.
    p.Rect(0, 0, W, H);
    p.Fill(street ? Palette::Sky.Darker(0.1) : Palette::Sky);
    p.Ellipse(W * 0.35, H * 0.35, 22, 10);
    p.Fill(Palette::White.WithAlpha(0.9));
    p.Ellipse(W * 0.5, H * 0.3, 18, 12);
    p.Fill(Palette::White.WithAlpha(0.9));
    p.Poly({{0, H * 0.85}, {W * 0.3, H * 0.62}, {W * 0.55, H * 0.8}, {W * 0.8, H * 0.6}, {W, H * 0.8}, {W, H}, {0, H}});
    p.Fill(Palette::Green.Lighter(0.2));
    // Lattice.
    const Color lat = s.base.Darker(0.1);
    // The first bar sits half a step in, at 13 and then 39 for the dense lattice, or at 20 and
    // then 60 for the wide one.
    const double step = n >= 5 ? 26 : 40;
    for (double x = step / 2; x < W; x += step) p.Line(x, 0, x, H, lat, 5);
    for (double y = step / 2; y < H; y += step) p.Line(0, y, W, y, lat, 5);
    // Uses the same start and step as the bars, so each knot lands on a crossing; the loops must
    // change together.
    if (n >= 7)
        for (double x = step / 2; x < W; x += step)
            for (double y = step / 2; y < H; y += step) {
                p.Circle(x, y, 5);
                p.Fill(s.trim);
            }
    p.Restore();
    outer();
    p.SetOw(p.Ow());
    cairo_set_line_width(p.Cr(), 10);
    cairo_set_source_rgba(p.Cr(), s.base.r, s.base.g, s.base.b, 1);
    // Stroking with preserve keeps the path, so the thin outline that follows runs along the
    // middle of the 10-wide frame without rebuilding it.
    cairo_stroke_preserve(p.Cr());
    p.Stroke(Palette::Outline, p.Ow());
    // Sill, and red curtains or lanterns on richer windows.
    if (shape != 2) {
        p.RoundRect(m - 4, H - m - 8, W - 2 * m + 8, 14, 4);
        p.Shape(s.base);
    }
    if (n >= 8) {
        for (double x : {m + 10, W - m - 10}) {
            p.Line(x, 0, x, 16, Palette::Outline, 2);
            p.Ellipse(x, 28, 11, 13);
            p.Shape(Palette::Red);
            p.Rect(x - 5, 40, 10, 6);
            p.Fill(Palette::Gold);
        }
    }
}

void HallPieces::Counter(Painter& p, int n, bool pass) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    // The height of the worktop, from which the hatch, panels, dishes and register are all
    // measured; changing it moves them together.
    const double top = pass ? 60 : 70;
    if (pass) {
        // Kitchen pass: a hatch in the wall with a shelf, a bell and plates of food waiting.
        p.RoundRect(20, 6, W - 40, top + 10, 8);
        p.Shape(s.accent.Darker(0.2));
        p.RoundRect(34, 16, W - 68, top - 6, 6);
        // The gradient ends at top + 10, which is also the bottom of the opening: 16 plus a height
        // of top - 6.
        p.ShapeV(Palette::Orange.Lighter(0.35), Palette::LightGold.Lighter(0.3), 16, top + 10);  // lit kitchen behind
        for (double x = 44; x < W - 44; x += 26) {
            p.Circle(x + 8, 22, 6);  // hanging ladles and pans
            p.Shape(Palette::DarkGrey, 0.6);
        }
    }
    // Counter body and top.
    p.RoundRect(10, top + 14, W - 20, H - top - 18, 8);
    p.Shape(s.base);
    for (int i = 0; i < 3; ++i) {
        // Three panels with two gaps of 8 leave equal margins of 22: at a width of 360, pw is 100,
        // the panels start at 22, 130 and 238, and the last ends at 338.
        const double pw = (W - 60) / 3;
        p.RoundRect(22 + i * (pw + 8), top + 30, pw, H - top - 46, 6);
        p.Shape(s.base.Darker(0.1), 0.7);
        if (n >= 4) {
            p.Circle(22 + i * (pw + 8) + pw / 2, top + 30 + (H - top - 46) / 2, 10);
            p.Shape(s.trim, 0.7);
        }
    }
    // Drawn after the body so that the worktop covers its upper edge.
    p.RoundRect(2, top, W - 4, 20, 6);
    p.Shape(s.accent);
    p.Shine(40, top + 6, 20, 3);
    if (pass) {
        // The two kinds are 3 apart and Dish wraps at 8, so the plates never match: place 6 shows
        // kinds 6 and 1.
        FoodArt::Dish(p, W * 0.35, top - 6, 30, n);
        FoodArt::Dish(p, W * 0.62, top - 6, 30, n + 3);
        // Service bell.
        p.Arc(W * 0.82, top, 10, 180, 360);
        p.Shape(Palette::Gold);
        p.Circle(W * 0.82, top - 12, 3);
        p.Shape(Palette::Gold);
    } else {
        // Cash register and a lucky cat on the bar.
        p.RoundRect(W * 0.6, top - 44, 70, 44, 6);
        p.Shape(Palette::Steel);
        p.RoundRect(W * 0.6 + 10, top - 38, 50, 16, 3);
        p.Shape(Palette::Teal.Lighter(0.3));
        for (int i = 0; i < 4; ++i) {
            p.Circle(W * 0.6 + 16 + i * 12, top - 12, 3);
            p.Fill(Palette::DarkGrey);
        }
        if (n >= 3) {
            // All parts of the cat are offsets from this point, which is 22 above the worktop so
            // that the body's lower edge, at cy + 22, rests on it.
            const double cx = W * 0.25, cy = top - 22;
            p.Ellipse(cx, cy + 6, 18, 16);
            p.Shape(Palette::White);
            p.Circle(cx, cy - 12, 14);
            p.Shape(Palette::White);
            p.Poly({{cx - 13, cy - 18}, {cx - 9, cy - 32}, {cx - 3, cy - 22}});
            p.Shape(Palette::White);
            p.Poly({{cx + 13, cy - 18}, {cx + 9, cy - 32}, {cx + 3, cy - 22}});
            p.Shape(Palette::White);
            p.Arc(cx - 5, cy - 12, 3, 200, 340);
            p.Stroke(Palette::Outline, 2);
            p.Arc(cx + 5, cy - 12, 3, 200, 340);
            p.Stroke(Palette::Outline, 2);
            p.Circle(cx, cy + 2, 5);
            p.Shape(Palette::Gold, 0.7);
            p.RoundRect(cx + 10, cy - 30, 9, 24, 4);  // raised paw
            p.Shape(Palette::White);
        }
        if (n >= 6) {
            p.Rect(10, top + 14, W - 20, 8);
            p.Fill(s.trim);
        }
    }
}

void HallPieces::DoorMat(Painter& p, int n) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    // Odd places are rounded rectangles and even ones ovals. The trim line below repeats the test,
    // and both must agree for the border to follow the edge.
    if (n % 2) p.RoundRect(6, 6, W - 12, H - 12, 14);
    else p.Ellipse(W / 2, H / 2, W / 2 - 6, H / 2 - 6);
    p.Shape(s.base);
    if (n % 2) p.RoundRect(18, 16, W - 36, H - 32, 8);
    else p.Ellipse(W / 2, H / 2, W / 2 - 20, H / 2 - 16);
    p.Stroke(s.trim, 4);
    // A coin or flower emblem in the middle.
    p.Circle(W / 2, H / 2, 13);
    p.Shape(s.trim, 0.7);
    // A square in the mat's base colour over the trim disc reads as the hole of an old coin.
    p.Rect(W / 2 - 4, H / 2 - 4, 8, 8);
    p.Fill(s.base);
}

void HallPieces::Slogan(Painter& p, int n, int which) {
    static const char* words[2][10] = {
        {"欢迎光临", "美味佳肴", "宾至如归", "生意兴隆", "五谷丰登", "色香味全", "百年老店", "食为天", "客似云来", "财源广进"},
        {"好吃不贵", "家常味道", "现炒现卖", "童叟无欺", "味道好极", "吃饱吃好", "人间烟火", "福满人间", "鸿运当头", "金玉满堂"}};
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    p.RoundRect(8, 8, W - 16, H - 16, 10);
    // From place 6 on, fixed reds and light gold replace the chain's own colours for the board,
    // panel and text.
    p.Shape(n >= 6 ? Palette::DeepRed : s.accent, 1.2);
    p.RoundRect(18, 16, W - 36, H - 32, 6);
    p.Shape(n >= 6 ? Palette::Red : s.base);
    // Place 1 takes entry 0, place 10 entry 9, and place 11 starts again; n below 1 would give a
    // negative index.
    const std::string text = words[which][(n - 1) % 10];
    // The limits leave a margin inside the inner panel, which is W - 36 by H - 32: 12 at each side
    // and 4 above and below.
    const double size = p.FitText(text, W - 60, H - 40, 40);
    p.Text(text, W / 2, H / 2, size, n >= 6 ? Palette::LightGold : Palette::Cream);
    // Corner knots.
    for (double x : {14.0, W - 14}) {
        p.Circle(x, H / 2, 6);
        p.Shape(Palette::Gold, 0.7);
    }
}

void HallPieces::Poster(Painter& p, int n, int which) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    p.RoundRect(6, 6, W - 12, H - 12, 6);
    p.Shape(s.accent, 1.2);
    p.Rect(16, 16, W - 32, H - 32);
    p.Shape(which ? Palette::Paper : Palette::Cream, 0.8);
    // A big dish picture with a little title band.
    FoodArt::Dish(p, W / 2, H * 0.5, W * 0.56, n * 2 + which);
    p.RoundRect(24, H - 52, W - 48, 22, 5);
    p.Shape(which ? Palette::Red : Palette::Orange, 0.8);
    for (int i = 0; i < 3; ++i) {
        p.Circle(W / 2 - 16 + i * 16, H - 41, 4);
        p.Fill(Palette::LightGold);
    }
    p.RoundRect(24, 24, W - 48, 18, 5);
    p.Fill(s.base.Lighter(0.3));
}

void HallPieces::Banner(Painter& p, int n) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    p.OutlineLine(8, 12, W - 8, 12, Palette::DarkWood, 6);
    // A strip with a pointed lower end; the gold line further down repeats the shape with a
    // smaller inset.
    p.Poly({{16, 14}, {W - 16, 14}, {W - 16, H - 30}, {W / 2, H - 10}, {16, H - 30}});
    p.Shape(n >= 4 ? Palette::Red : s.base);
    p.Poly({{24, 24}, {W - 24, 24}, {W - 24, H - 38}, {W / 2, H - 22}, {24, H - 38}});
    p.Stroke(Palette::Gold, 3);
    static const char* glyph[10] = {"福", "喜", "财", "寿", "吉", "禄", "春", "旺", "鲜", "香"};
    p.Poly({{W / 2, H * 0.4 - 34}, {W / 2 + 34, H * 0.4}, {W / 2, H * 0.4 + 34}, {W / 2 - 34, H * 0.4}});
    p.Shape(Palette::LightGold, 0.8);
    // The glyph shares its centre, at 0.4 of the height, with the diamond, so the two must be
    // moved together. The index wraps after ten places and needs n of at least 1.
    p.Text(glyph[(n - 1) % 10], W / 2, H * 0.4, 34, Palette::DeepRed, false);
    // Tassel.
    p.Line(W / 2, H - 12, W / 2, H - 2, Palette::Gold, 3);
}

void HallPieces::Cabinet(Painter& p, int n) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    p.RoundRect(10, 10, W - 20, H - 14, 8);
    p.Shape(s.base);
    p.RoundRect(22, 22, W - 44, H - 70, 4);
    p.Shape(Palette::DarkWood.Darker(0.3));
    // A third of the back panel's height, so the shelves divide it evenly and the last one, at H -
    // 48, lies on its lower edge, just above the drawer at H - 44.
    const double shelfH = (H - 70) / 3;
    for (int r = 0; r < 3; ++r) {
        const double y = 22 + shelfH * (r + 1);
        p.Line(22, y, W - 22, y, s.base.Darker(0.15), 5);
        for (int k = 0; k < 4; ++k) {
            // Spreads four items evenly between 40 and W - 40; bottles and jars are then measured
            // upwards from the shelf line y.
            const double x = 40 + k * (W - 80) / 3;
            const Color bottle = k % 2 ? Palette::Green.Darker(0.2) : (r == 1 ? Palette::Red : Palette::Gold.Darker(0.1));
            // Shifts the jars with row and place. At place 1 they stand at position 2 on the top
            // shelf, 1 on the middle one, and 0 and 3 on the bottom one.
            if ((k + r + n) % 3 == 0) {
                // Wine jar.
                p.Ellipse(x, y - 14, 12, 13);
                p.Shape(Palette::Brick);
                p.Rect(x - 7, y - 32, 14, 6);
                p.Fill(Palette::Red);
            } else {
                p.RoundRect(x - 6, y - 30, 12, 28, 4);
                p.Shape(bottle, 0.8);
                p.Rect(x - 3, y - 38, 6, 9);
                p.Fill(bottle.Darker(0.2));
            }
        }
    }
    p.RoundRect(22, H - 44, W - 44, 30, 4);
    p.Shape(s.base.Darker(0.1), 0.8);
    p.Circle(W / 2 - 8, H - 29, 3);
    p.Fill(s.trim);
    p.Circle(W / 2 + 8, H - 29, 3);
    p.Fill(s.trim);
    if (n >= 6) {
        p.RoundRect(4, 4, W - 8, 16, 6);
        p.Shape(s.trim);
    }
}

void HallPieces::Fan(Painter& p, int n) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    if (n <= 5) {
        // Ceiling fan seen slightly from below: rod, hub, blades.
        p.OutlineLine(W / 2, 0, W / 2, H * 0.45, Palette::Steel, 5);
        const double cy = H * 0.55;
        for (int i = 0; i < 4; ++i) {
            p.Save();
            p.Translate(W / 2, cy);
            // Cairo applies the latest transform to the points first, so each blade is rotated and
            // then flattened vertically on screen. With the rotation set before the scale, every
            // blade would be squashed along its own axis instead and the view from below would be
            // lost.
            p.Scale(1, 0.32);
            p.Rotate(i * 90 + 20);
            // The blade runs from 0.02 W to 0.46 W from the centre, so it stays within the canvas
            // width, and the hub drawn after the loop covers its inner end.
            p.Ellipse(0, -W * 0.24, 14, W * 0.22);
            p.Shape(s.base, 1.0);
            p.Restore();
        }
        p.Ellipse(W / 2, cy, 16, 10);
        p.Shape(s.accent);
        p.Ellipse(W / 2, cy + 12, 10, 8);
        p.Shape(Palette::LightGold);  // lamp
    } else {
        // Decorative folding fan hung on the wall.
        const double cx = W / 2, cy = H - 14;
        // Limited by both half the width and the height, so the fan is never cut off: with the
        // centre at H - 14, the top edge is no higher than 10.
        const double r = std::min(W / 2 - 8, H - 24);
        for (int i = 0; i < 9; ++i) {
            // Nine ribs of 15.5 degrees run from 200 to 339.5, matching the trim arc from 200 to
            // 340 and centred close to 270, which points straight up.
            const double a0 = 200 + i * 15.5, a1 = a0 + 15.5;
            cairo_t* cr = p.Cr();
            cairo_new_path(cr);
            // Starting at the centre makes the arc call add a line out to the rim, and closing the
            // path brings it back, which gives a wedge.
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, r, a0 * kPi / 180, a1 * kPi / 180);
            cairo_close_path(cr);
            p.Shape(i % 2 ? s.base : s.base.Lighter(0.25), 0.6);
        }
        p.Arc(cx, cy, r * 0.55, 200, 340);
        p.Stroke(s.trim, 4);
        p.Circle(cx, cy, 7);
        p.Shape(Palette::Gold);
        p.Line(cx, cy + 6, cx, H, Palette::Red, 3);
    }
}

void HallPieces::Screen(Painter& p, int n) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    const int panels = n >= 5 ? 4 : 3;
    const double pw = (W - 16) / panels;
    for (int i = 0; i < panels; ++i) {
        const double x = 8 + i * pw;
        // Neighbouring panels swap which side is lower, so their edges meet: panel 0 goes from 10
        // down to 16, and panel 1 from 16 back up to 10.
        const double skew = (i % 2) ? 6 : 0;  // zig-zag folds
        p.Poly({{x, 10 + skew}, {x + pw, 10 + (6 - skew)}, {x + pw, H - 20 + (6 - skew)}, {x, H - 20 + skew}});
        p.Shape(s.accent);
        p.Rect(x + 8, 22 + skew, pw - 16, H - 56);
        p.Fill(Palette::Paper);
        // Ink mountains and a red sun across the panels.
        p.Save();
        p.Rect(x + 8, 22 + skew, pw - 16, H - 56);
        // The landscape is redrawn in full canvas coordinates for each panel and cut to its paper,
        // so every panel shows its own slice. The clip has to be dropped before the next panel,
        // because cairo clips only shrink and the next paper lies outside this one.
        p.ClipPath();
        // One landscape runs across all panels.
        p.Poly({{0, H - 30}, {W * 0.22, H * 0.42}, {W * 0.4, H * 0.62}, {W * 0.62, H * 0.34}, {W * 0.82, H * 0.56}, {W, H * 0.46}, {W, H}, {0, H}});
        p.Fill(s.base.WithAlpha(0.75));
        p.Poly({{0, H - 30}, {W * 0.3, H * 0.66}, {W * 0.55, H * 0.74}, {W * 0.78, H * 0.62}, {W, H * 0.72}, {W, H}, {0, H}});
        p.Fill(s.accent.WithAlpha(0.6));
        p.Circle(W * 0.72, H * 0.24, 13);
        p.Fill(Palette::Red.WithAlpha(0.85));
        p.Restore();
        p.Rect(x + 8, H - 22 + skew - 4, 8, 14);
        p.Fill(Palette::DarkWood);
    }
}
