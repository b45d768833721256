// Wallpaper, tiles, brick facades and floor patterns.
#include "SurfaceArt.h"

#include <algorithm>
#include <cmath>

namespace {
// Lays colour a over the whole rectangle, then repeats one motif in b. Wall passes n - 1, so
// places 1 to 6 get the six motifs in order and place 7 is back at stripes. A negative kind gives
// a negative remainder that matches no case, which leaves the plain background.
void Pattern(Painter& p, int kind, double x0, double y0, double w, double h, const Color& a, const Color& b) {
    p.Rect(x0, y0, w, h);
    p.Fill(a);
    switch (kind % 6) {
        case 0:  // stripes
            // Each 32-pixel period is 8 pixels of a, 12 of b, then 12 of a, so w should be a
            // multiple of 32 for whole periods.
            for (double x = x0 + 8; x < x0 + w; x += 32) {
                p.Rect(x, y0, 12, h);
                p.Fill(b);
            }
            break;
        case 1:  // dots
            // The row number is recovered from y: 16 gives row 0 and 48 gives row 1, and odd rows
            // move right by half the pitch to stagger the dots.
            for (double y = y0 + 16; y < y0 + h; y += 32)
                for (double x = x0 + 16 + (static_cast<int>((y - y0) / 32) % 2) * 16; x < x0 + w; x += 32) {
                    p.Circle(x, y, 5);
                    p.Fill(b);
                }
            break;
        case 2:  // lattice
            // The <= draws the closing line as well when the size is a multiple of 32. Lines on
            // the border are centred on it, so half their width falls outside.
            for (double x = x0; x <= x0 + w; x += 32) p.Line(x, y0, x, y0 + h, b, 4);
            for (double y = y0; y <= y0 + h; y += 32) p.Line(x0, y, x0 + w, y, b, 4);
            break;
        case 3:  // diamonds
            // Both loops run past the far edges so that diamonds centred on them are drawn too.
            // With w = 64, even rows have centres at 0, 32 and 64, odd rows at 16 and 48.
            for (double y = y0; y < y0 + h + 32; y += 32)
                for (double x = x0 + (static_cast<int>((y - y0) / 32) % 2) * 16; x < x0 + w + 16; x += 32) {
                    p.Poly({{x, y - 10}, {x + 10, y}, {x, y + 10}, {x - 10, y}});
                    p.Fill(b);
                }
            break;
        case 4:  // coin pattern (circle with square hole)
            for (double y = y0 + 20; y < y0 + h; y += 40)
                for (double x = x0 + 20 + (static_cast<int>((y - y0) / 40) % 2) * 20; x < x0 + w; x += 40) {
                    p.Circle(x, y, 10);
                    p.Stroke(b, 4);
                    p.Rect(x - 3, y - 3, 6, 6);
                    p.Fill(b);
                }
            break;
        case 5:  // clouds
            // Clouds are 64 apart in a row, and odd rows shift by 32 to sit between those of the
            // row before. The two arcs of radius 8 meet at x, and the base line reaches 2 pixels
            // beyond them on both sides.
            for (double y = y0 + 24; y < y0 + h; y += 48)
                for (double x = x0 + 24 + (static_cast<int>((y - y0) / 48) % 2) * 32; x < x0 + w; x += 64) {
                    p.Arc(x - 8, y, 8, 180, 360);
                    p.Stroke(b, 4);
                    p.Arc(x + 8, y, 8, 180, 360);
                    p.Stroke(b, 4);
                    p.Line(x - 18, y + 2, x + 18, y + 2, b, 4);
                }
            break;
    }
}
}  // namespace

// Paints back to front, since later shapes cover earlier ones. Room 0 and room 2 return early; any
// other value gets the hall wallpaper.
void SurfaceArt::Wall(Painter& p, int room, int n) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    if (room == 0) {
        // Street facade: brick or plaster with a tiled roof edge on top.
        const Color base = n % 2 ? s.base.Mix(Palette::Brick, 0.6) : s.base.Mix(Palette::Cream, 0.3);
        p.Rect(0, 0, W, H);
        p.Fill(base);
        // Running bond: even rows start at -24 and odd rows at 0, half of the 48-pixel pitch
        // apart. The negative start fills the left edge with a cut brick. The 44 x 16 bricks leave
        // 4-pixel joints in which the base colour shows.
        for (double y = 40, row = 0; y < H - 20; y += 20, ++row)
            for (double x = (static_cast<int>(row) % 2) * 24 - 24; x < W; x += 48) {
                p.RoundRect(x + 2, y + 2, 44, 16, 3);
                p.Fill(base.Darker(0.08));
            }
        p.Rect(0, 0, W, 36);
        p.Fill(n >= 6 ? Palette::DeepRed : Palette::DarkGrey.Mix(s.accent, 0.3));
        for (double x = 0; x < W; x += 24) {
            p.Arc(x + 12, 36, 12, 0, 180);
            p.Fill(n >= 6 ? Palette::Red : Palette::Grey.Mix(s.accent, 0.3));
        }
        // Painted after the bricks, because a course that starts just above H - 20 can run past it
        // and has to be covered.
        p.Rect(0, H - 20, W, 20);
        p.Fill(Palette::Grey.Darker(0.1));
        return;
    }
    if (room == 2) {
        // Kitchen: white or coloured tiles, a darker band at the bottom.
        p.Rect(0, 0, W, H);
        p.Fill(Palette::White.Mix(s.base, 0.25));
        for (double y = 0; y < H; y += 32)
            for (double x = 0; x < W; x += 32) {
                p.RoundRect(x + 2, y + 2, 28, 28, 4);
                // Only places divisible by 3 get the two-colour checker; the others use the pale
                // tile throughout. The cast covers x + y before the division, so (32, 0) gives 1
                // and is coloured, while (32, 32) gives 2 and is pale.
                p.Fill(((static_cast<int>(x + y) / 32) % 2 && n % 3 == 0) ? s.base : Palette::White.Mix(s.base, 0.12));
            }
        p.Rect(0, H - 48, W, 48);
        p.Fill(s.accent);
        // Starts 4 pixels above the accent band and overlaps it by 2, so the trim hides the join.
        p.Rect(0, H - 52, W, 6);
        p.Fill(s.trim);
        return;
    }
    // Dining hall: wallpaper with a top moulding and wooden wainscot.
    Pattern(p, n - 1, 0, 0, W, H, s.base.Lighter(0.35), s.base.Lighter(0.1));
    p.Rect(0, 0, W, 24);
    p.Fill(s.accent);
    p.Rect(0, 20, W, 6);
    p.Fill(s.trim);
    p.Rect(0, H - 64, W, 64);
    p.Fill(n >= 6 ? Palette::DarkWood : Palette::Wood);
    // A 48-pixel panel starting at 8 leaves 8 pixels on either side of each 64-pixel module, so
    // the spacing stays even across module borders.
    for (double x = 8; x < W; x += 64) {
        p.RoundRect(x, H - 54, 48, 44, 4);
        p.Stroke(Palette::DarkWood.Darker(0.2), 3);
    }
    p.Rect(0, H - 68, W, 6);
    p.Fill(s.trim);
}

// Room 2 has its own floor, and other rooms share a cycle of five: planks, checker, stone squares,
// darker planks, carpet. Place 6 is planks again, tinted by its own scheme.
void SurfaceArt::Floor(Painter& p, int room, int n) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    const int kind = (n - 1) % 5;
    if (room == 2) {
        // Kitchen: large sandy quarry tiles, each a shade apart, with small dark inserts where four meet, so
        // the floor reads as worn stone rather than a board game.
        // Later floors take more of their scheme's colour, so a richer kitchen still shows it.
        const Color tile = Palette::Paper.Mix(Palette::Brick, 0.22).Mix(s.base, 0.1 + 0.05 * std::min(n - 1, 6));
        p.Rect(0, 0, W, H);
        p.Fill(tile.Darker(0.16));
        static const double shade[9] = {0, 0.04, -0.03, 0.02, -0.05, 0.03, -0.02, 0.05, 0};
        // The pitch comes from W but serves both axes, so the four rows fill the sprite only when
        // it is square.
        const double t = W / 4;  // four tiles across the repeating square
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                // A fixed table keeps the drawing identical on each run. One step right moves 5
                // entries and one step down moves 4, so neighbours differ: row 1, column 2 gives
                // 14 % 9 = 5, which is 0.03 lighter.
                const double x = col * t, y = row * t, d = shade[(row * 4 + col * 5) % 9];
                p.RoundRect(x + 3, y + 3, t - 6, t - 6, 6);
                p.Fill(d >= 0 ? tile.Lighter(d) : tile.Darker(-d));
                p.Line(x + 10, y + 9, x + t - 20, y + 9, tile.Lighter(0.12), 2);
            }
        // Runs after the tiles so the inserts cover their corners. Including 0 and the far edge
        // draws half an insert on each border, and the halves join when the square repeats.
        for (double y = 0; y <= H; y += t)
            for (double x = 0; x <= W; x += t) {
                p.Poly({{x, y - 8}, {x + 8, y}, {x, y + 8}, {x - 8, y}});
                p.Fill(s.accent.Mix(Palette::DarkWood, 0.5));
            }
        return;
    }
    if (kind == 1) {
        // Checker tiles.
        for (double y = 0; y < H; y += 32)
            for (double x = 0; x < W; x += 32) {
                p.Rect(x, y, 32, 32);
                p.Fill(((static_cast<int>(x + y) / 32) % 2) ? s.base : Palette::Cream.Mix(s.base, 0.2));
            }
        for (double y = 0; y <= H; y += 32) p.Line(0, y, W, y, s.accent.WithAlpha(0.4), 2);
        for (double x = 0; x <= W; x += 32) p.Line(x, 0, x, H, s.accent.WithAlpha(0.4), 2);
        return;
    }
    if (kind == 0 || kind == 3) {
        // Planks.
        const Color wood = kind == 0 ? Palette::LightWood.Mix(s.base, 0.3) : Palette::Wood.Mix(s.base, 0.3);
        p.Rect(0, 0, W, H);
        p.Fill(wood);
        // Rows are 32 high. Butt joints are 128 apart and move by 64 on odd rows, at 20 and 148,
        // then 84 and 212, so joints in adjacent rows don't line up.
        for (double y = 0, row = 0; y < H; y += 32, ++row) {
            p.Line(0, y, W, y, wood.Darker(0.25), 3);
            for (double x = (static_cast<int>(row) % 2) * 64 + 20; x < W; x += 128) p.Line(x, y, x, y + 32, wood.Darker(0.25), 3);
            p.Line(0, y + 10, W, y + 10, wood.Lighter(0.15), 2);
        }
        return;
    }
    if (kind == 2) {
        // Large stone squares with a carpet border.
        p.Rect(0, 0, W, H);
        p.Fill(Palette::Cream.Mix(s.base, 0.35));
        for (double y = 0; y < H; y += 64)
            for (double x = 0; x < W; x += 64) {
                p.RoundRect(x + 3, y + 3, 58, 58, 6);
                p.Fill(Palette::Cream.Mix(s.base, 0.2));
            }
        return;
    }
    // Carpet with a key pattern.
    p.Rect(0, 0, W, H);
    p.Fill(s.base);
    // Reached only by kind 4, places 5, 10 and so on. Each hook fits a 16-pixel square with 16
    // pixels of margin around it in its 48-pixel cell.
    for (double y = 16; y < H; y += 48)
        for (double x = 16; x < W; x += 48) {
            p.Poly({{x, y}, {x + 16, y}, {x + 16, y + 16}, {x + 6, y + 16}, {x + 6, y + 8}}, false);
            p.Stroke(s.trim, 3);
        }
}
