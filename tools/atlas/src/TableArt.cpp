// Tables are drawn from a high three-quarter view: top surface, front apron, legs.
#include "TableArt.h"

namespace {
// x0 and x1 are the centre lines of two 10-pixel legs. Callers draw legs before the top or seat
// and start them higher than its lower edge, so the upper ends are hidden.
void Legs(Painter& p, double x0, double x1, double top, double bottom, const Color& c) {
    for (double x : {x0, x1}) {
        p.RoundRect(x - 5, top, 10, bottom - top, 3);
        p.Shape(c);
    }
}
// Draws a rectangular top of height h plus a front apron, reaching down to y + h + apron in total.
// The caller decides on the cloth; n only picks its colours, or adds the trim line from place 4
// when there is no cloth.
void Top(Painter& p, double x, double y, double w, double h, double apron, int n, bool cloth,
         const Palette::Scheme& s) {
    // Tablecloths from the seventh place on: white with red, red with gold, gold with red.
    const Color clothC = n >= 10 ? Palette::Gold : (n >= 9 ? Palette::Red : Palette::White);
    const Color runner = n >= 9 ? (n >= 10 ? Palette::Red : Palette::Gold) : Palette::Red;
    // The apron begins 6 pixels inside the top, which is painted next and hides the apron's upper
    // rounded corners.
    p.RoundRect(x, y + h - 6, w, apron + 6, 6);
    p.Shape(cloth ? clothC.Darker(0.15) : s.base.Darker(0.18));
    p.RoundRect(x, y, w, h, 10);
    p.Shape(cloth ? clothC : s.base);
    if (cloth) {
        // The runner takes the middle 30% of the width and is as long as top and apron together,
        // so it hangs over the front edge.
        p.RoundRect(x + w * 0.35, y, w * 0.3, h + apron, 4);
        p.Shape(runner, 0.7);
    } else if (n >= 4) {
        p.RoundRect(x + 10, y + 8, w - 20, h - 16, 6);
        p.Stroke(s.trim, 3);
    }
    p.Shine(x + w * 0.22, y + h * 0.3, w * 0.1, h * 0.1);
}
}  // namespace

// With no shape asked for, places 2, 5, 8 and so on are round. Otherwise only an explicit Round
// is, whatever the place.
bool TableArt::RoundTop(int n, const DecorationLook& look) {
    return look.shape == LookShape::Any ? n % 3 == 2 : look.shape == LookShape::Round;
}

void TableArt::CommonTable(Painter& p, int n, const DecorationLook& look) {
    const auto s = look.Scheme(n);
    const double W = p.W(), H = p.H();
    const bool round = RoundTop(n, look);
    if (look.folding) {
        // A folding table stands on two crossed steel frames.
        for (double x : {34.0, W - 34}) {
            p.OutlineLine(x - 14, H * 0.45, x + 14, H - 6, Palette::Steel, 4);
            p.OutlineLine(x + 14, H * 0.45, x - 14, H - 6, Palette::Steel, 4);
        }
    } else {
        Legs(p, 30, W - 30, H * 0.45, H - 6, s.accent);
    }
    // The round top is drawn here rather than by Top, so it never gets a cloth, even at place 8.
    if (round) {
        p.Ellipse(W / 2, H * 0.5, W / 2 - 6, 22);
        p.Shape(s.base.Darker(0.18));
        p.Ellipse(W / 2, H * 0.42, W / 2 - 6, H * 0.32);
        p.Shape(s.base);
        p.Ellipse(W / 2, H * 0.42, W / 2 - 22, H * 0.22);
        p.Stroke(s.trim, 3);
    } else {
        // Cloth starts at place 7, unless the look names a material: then the surface stays
        // visible and Top adds its trim line instead.
        Top(p, 6, 10, W - 12, H * 0.56, 18, n, n >= 7 && !look.material, s);
    }
    // Chopstick holder and a teapot so an empty table still looks set.
    p.RoundRect(W * 0.7, H * 0.2, 16, 18, 3);
    p.Shape(Palette::Red.Lighter(0.1), 0.7);
    // The sticks go on after the holder and end 4 pixels below its rim, so their lower ends lie
    // over it.
    p.Line(W * 0.7 + 5, H * 0.2 - 8, W * 0.7 + 5, H * 0.2 + 4, Palette::LightWood, 2);
    p.Line(W * 0.7 + 10, H * 0.2 - 8, W * 0.7 + 10, H * 0.2 + 4, Palette::LightWood, 2);
}

void TableArt::CommonStool(Painter& p, int n, bool upper, const DecorationLook& look) {
    const auto s = look.Scheme(n);
    const double W = p.W(), H = p.H();
    // The upper stool (behind the table) shows its back rest; the lower one its seat and legs.
    if (upper && n >= 3) {
        p.RoundRect(10, 2, W - 20, H * 0.5, 8);
        p.Shape(s.accent);
        p.RoundRect(18, 8, W - 36, H * 0.3, 5);
        p.Shape(s.base.Lighter(0.1), 0.7);
    }
    Legs(p, 16, W - 16, H * 0.5, H - 3, s.accent);
    p.Ellipse(W / 2, H * 0.52, W / 2 - 5, H * 0.2);
    p.Shape(s.base.Darker(0.15));
    p.Ellipse(W / 2, H * 0.46, W / 2 - 5, H * 0.18);
    // From place 6 the seat is red even if the look names a material; its side keeps the scheme's
    // colour.
    p.Shape(n >= 6 ? Palette::Red : s.base);
}

void TableArt::LongTable(Painter& p, int n, const DecorationLook& look) {
    const auto s = look.Scheme(n);
    const double W = p.W(), H = p.H();
    Legs(p, 24, W - 24, H * 0.45, H - 4, s.accent);
    // The centres are 8 apart and each leg is 10 wide, so this pair overlaps into one middle
    // support 18 pixels wide.
    Legs(p, W / 2 - 4, W / 2 + 4, H * 0.45, H - 4, s.accent);
    // The long table gets its cloth one place later than the square one, at 8.
    Top(p, 4, 8, W - 8, H * 0.5, 16, n, n >= 8 && !look.material, s);
    // Condiment set in the middle.
    for (int i = 0; i < 3; ++i) {
        p.RoundRect(W / 2 - 22 + i * 16, H * 0.16, 10, 16, 4);
        p.Shape(i == 0 ? Palette::Red : (i == 1 ? Palette::DarkWood : Palette::White), 0.7);
    }
}

void TableArt::LongStool(Painter& p, int n, const DecorationLook& look) {
    const auto s = look.Scheme(n);
    const double W = p.W(), H = p.H();
    Legs(p, 14, W - 14, H * 0.45, H - 3, s.accent);
    p.RoundRect(4, H * 0.3, W - 8, H * 0.26, 6);
    p.Shape(s.base.Darker(0.15));
    // The seat covers the side strip down to 0.44 H, leaving the part to 0.56 H visible as the
    // front edge.
    p.RoundRect(4, H * 0.22, W - 8, H * 0.22, 6);
    p.Shape(n >= 6 ? Palette::Red : s.base);
}

void TableArt::LongStoolBack(Painter& p, int n, bool left, const DecorationLook& look) {
    const auto s = look.Scheme(n);
    const double W = p.W(), H = p.H();
    // The booth partition behind the end stools.
    p.RoundRect(6, 6, W - 12, H - 12, 10);
    p.Shape(s.accent);
    p.RoundRect(14, 16, W - 28, H - 34, 6);
    p.Shape(n >= 6 ? Palette::Red : s.base.Lighter(0.1), 0.8);
    // The slats sit at fixed heights 28, 44 and 60 while the panel scales with H, so H must exceed
    // 80 for the last one to stay inside.
    for (int i = 0; i < 3; ++i) p.Line(20, 28 + i * 16, W - 20, 28 + i * 16, s.accent.WithAlpha(0.7), 4);
    // For the left partition the post ends at W - 6, flush with the panel's right edge; for the
    // right one it starts at 6, flush with the left edge.
    p.RoundRect(left ? W - 16 : 6, 10, 10, H - 20, 4);  // the post on the aisle side
    p.Shape(s.accent.Darker(0.15), 0.7);
}

void TableArt::WaitTable(Painter& p, int n, const DecorationLook& look) {
    const auto s = look.Scheme(n);
    const double W = p.W(), H = p.H();
    // A low tea table between the two queue benches, with cups.
    Legs(p, 24, W - 24, H * 0.4, H - 4, s.accent);
    // Passes false for cloth, so the tea table stays bare at any place and still gains the trim
    // line from place 4.
    Top(p, 6, 8, W - 12, H * 0.42, 14, n, false, s);
    for (int i = 0; i < 3; ++i) {
        p.RoundRect(W / 2 - 40 + i * 32, H * 0.14, 14, 12, 4);
        p.Shape(Palette::White, 0.7);
    }
}

void TableArt::WaitBench(Painter& p, int n, const DecorationLook& look) {
    const auto s = look.Scheme(n);
    const double W = p.W(), H = p.H();
    Legs(p, 20, W - 20, H * 0.4, H - 3, s.accent);
    p.RoundRect(4, H * 0.24, W - 8, H * 0.3, 6);
    p.Shape(s.base.Darker(0.15));
    p.RoundRect(4, H * 0.12, W - 8, H * 0.26, 6);
    p.Shape(s.base);
    // The board gaps run from 0.14 H to 0.36 H, just inside the seat's 0.12 H to 0.38 H, so they
    // don't cross onto the front strip.
    for (double x = 30; x < W - 20; x += 40) p.Line(x, H * 0.14, x, H * 0.36, s.base.Darker(0.2), 2);
}
