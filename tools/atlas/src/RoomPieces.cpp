// Room background pieces, drawn 1:1 so the strips look as sharp as the furniture standing in them.
#include "RoomPieces.h"

#include <cmath>

namespace {
// Each room background piece becomes a definition of size, pivot and outline width plus a callback
// that paints it, and the catalogue receives them one by one. A callback works in the sprite's own
// pixels with y growing downwards; it sets a path on the Painter and then paints it, so a path
// call and its paint call belong together. Later shapes cover earlier ones, and that order is the
// only depth there is. Pieces that repeat side by side go through Tile, and their drawings have to
// meet at the edges. Motifs used more than once, the lantern, cloud and double door, are helpers
// placed by coordinates and scaled by their arguments.
SpriteDef Piece(const std::string& name, int w, int h, double px, double py, std::function<void(Painter&)> draw,
                double outline = 3.0) {
    // Designated initialisers must follow the order in which SpriteDef declares its fields. Fields
    // left out, such as the border the roof sets later, keep their defaults.
    return {.name = name,
            .family = "room backgrounds",
            .w = w,
            .h = h,
            .pivotX = px,
            .pivotY = py,
            .outline = outline,
            .draw = std::move(draw)};
}

// A tile that repeats: no outline around its edge, so neighbours join without seams.
SpriteDef Tile(const std::string& name, int w, int h, std::function<void(Painter&)> draw) {
    // The width 2 still applies to shapes inside a tile. The helper cannot keep the edge free by
    // itself: whatever touches the edge has to use Fill, or an outline scale of 0.
    return Piece(name, w, h, 0, 0, std::move(draw), 2.0);
}

// Everything is a multiple of r measured down from top, and the tassels end at 3.1 r. With top 2
// and r 26 the body spans y 15 to about 64 and the tassels end near 83, so a sprite needs that
// much height.
void Lantern(Painter& p, double cx, double top, double r, const Color& body) {
    p.Line(cx, top, cx, top + r * 0.5, Palette::Outline, 2);
    p.RoundRect(cx - r * 0.45, top + r * 0.45, r * 0.9, r * 0.22, 3);
    p.Shape(Palette::Gold, 0.7);
    p.Ellipse(cx, top + r * 1.45, r, r * 0.95);
    p.Shape(body);
    // The ribs are stroked, not filled, so the body colour shows between them. The middle one is
    // 0.12 r wide to each side; the outer two sit 0.45 r off centre and widen to 0.17 r, which
    // makes the lantern look round.
    for (double k : {-0.5, 0.0, 0.5}) {
        p.Ellipse(cx + k * r * 0.9, top + r * 1.45, r * 0.12 + std::abs(k) * 0.1 * r, r * 0.9);
        p.Stroke(body.Darker(0.2), 2);
    }
    p.Shine(cx - r * 0.6, top + r * 0.8, r * 0.45, r * 0.4);
    // Painted after the body so that it covers the lower end: the body reaches 2.4 r and this cap
    // starts at 2.3 r.
    p.RoundRect(cx - r * 0.45, top + r * 2.3, r * 0.9, r * 0.22, 3);
    p.Shape(Palette::Gold, 0.7);
    for (double k : {-0.2, 0.0, 0.2}) p.Line(cx + k * r, top + r * 2.55, cx + k * r, top + r * 3.1, Palette::Gold.Darker(0.1), 3);
}

// Three overlapping ellipses without outline. They reach from 48 s left of x to 46 s right of it,
// and from 38 s above y to 18 s below. Where two overlap, the opacity rises from 0.9 to 0.99, so
// the joins hardly show.
void Cloud(Painter& p, double x, double y, double s) {
    p.Ellipse(x, y, 46 * s, 18 * s);
    p.Fill(Palette::White.WithAlpha(0.9));
    p.Ellipse(x - 22 * s, y - 10 * s, 26 * s, 20 * s);
    p.Fill(Palette::White.WithAlpha(0.9));
    p.Ellipse(x + 16 * s, y - 14 * s, 30 * s, 24 * s);
    p.Fill(Palette::White.WithAlpha(0.9));
}

// Margins are fixed in pixels while the leaves take up the rest, so W must stay well above 60, and
// above 100 for the variant with windows, whose panes are 20 narrower than a leaf.
void Door(Painter& p, double W, double H, const Color& frame, const Color& leaf, bool portholes) {
    p.RoundRect(8, 10, W - 16, H - 10, 8);
    p.Shape(frame);
    p.RoundRect(26, 30, W - 52, H - 30, 4);
    // This dark backing stays visible as the gap between the leaves and the thin line around them.
    p.Shape(leaf.Darker(0.35));
    // For W = 230 a leaf is 85 wide: the first covers x 28 to 113, the second 117 to 202, with 4
    // px between them, inside an opening of 26 to 204.
    const double lw = (W - 60) / 2;
    for (int i = 0; i < 2; ++i) {
        const double x = 28 + i * (lw + 4);
        p.RoundRect(x, 34, lw, H - 38, 4);
        p.Shape(leaf);
        if (portholes) {
            p.Circle(x + lw / 2, 34 + H * 0.22, lw * 0.28);
            p.Shape(Palette::Sky.Lighter(0.3));
            p.Shine(x + lw / 2 - lw * 0.2, 34 + H * 0.17, lw * 0.16, lw * 0.12);
        } else {
            p.RoundRect(x + 10, 48, lw - 20, H * 0.3, 3);
            p.Shape(Palette::Sky.Lighter(0.2));
            p.Line(x + lw / 2, 48, x + lw / 2, 48 + H * 0.3, leaf.Darker(0.2), 3);
        }
        // Each handle sits 8 px from the edge where the leaves meet. For W = 230 that is x 97 to
        // 105 on the left leaf and 125 to 133 on the right one.
        p.RoundRect(x + (i ? 8 : lw - 16), H * 0.55, 8, 30, 3);
        p.Shape(Palette::Gold);
    }
}
}  // namespace

// No callback below captures a reference, so the definitions do not depend on anything local to
// Add. Keep it so when adding a piece: a captured local would dangle once Add returns.
void RoomPieces::Add(SpriteCatalog& c) {
    // --- dining hall ---
    c.Add(Tile("hall_ceiling", 240, 130, [](Painter& p) {
        p.Rect(0, 0, 240, 130);
        p.Fill(Palette::DarkWood.Darker(0.15));
        // Four panels of 60 px fill the 240 px exactly. The beam between panels is 16 px wide, and
        // across the seam it is 12 px from this tile plus 4 px from the next, so the rhythm holds.
        for (double x = 0; x < 240; x += 60) {
            p.Rect(x + 4, 0, 44, 104);
            p.Fill(Palette::DarkWood.Darker(0.3));
            p.Rect(x + 4, 96, 44, 8);
            p.Fill(Palette::DarkWood.Lighter(0.1));
        }
        p.Rect(0, 104, 240, 26);
        p.Fill(Palette::DeepRed);
        p.Rect(0, 104, 240, 5);
        p.Fill(Palette::Gold);
        p.Rect(0, 124, 240, 6);
        p.Fill(Palette::Gold.Darker(0.15));
        // The diamonds stand at 20, 80, 140 and 200, so the next tile's first one is again 60 px
        // on. They fill the height from 109 to 124 between the two gold strips.
        for (double x = 20; x < 240; x += 60) {
            p.Poly({{x, 109}, {x + 10, 117}, {x, 124}, {x - 10, 117}});
            p.Fill(Palette::Gold);
        }
    }));
    c.Add(Piece("hall_entrance", 260, 330, 0.5, 0, [](Painter& p) {
        const double W = 260, H = 330;
        p.RoundRect(6, 20, W - 12, H - 20, 10);
        p.Shape(Palette::DeepRed);
        p.RoundRect(24, 44, W - 48, H - 44, 6);
        // The gradient's y range equals the shape's own top and bottom, so both colours are
        // reached in full.
        p.ShapeV(Palette::Sky.Lighter(0.3), Palette::Cream, 44, H);
        // The street seen through the open door: pavement, a tree.
        p.Rect(26, H - 70, W - 52, 70);
        p.Fill(Palette::Grey.Lighter(0.35));
        p.Circle(70, H - 120, 34);
        p.Shape(Palette::LeafGreen);
        // Split door curtain, tied back.
        p.Poly({{24, 46}, {110, 46}, {60, 200}, {24, 210}});
        p.Shape(Palette::Red);
        // The left curtain mirrored by replacing x with W - x. The two leave 40 px open at the top
        // and 140 px at y = 200, which is where the street shows.
        p.Poly({{W - 24, 46}, {W - 110, 46}, {W - 60, 200}, {W - 24, 210}});
        p.Shape(Palette::Red);
        p.Text("迎", 52, 110, 34, Palette::LightGold);
        p.Text("客", W - 52, 110, 34, Palette::LightGold);
        p.RoundRect(0, 0, W, 40, 8);
        p.Shape(Palette::DarkWood);
        p.Line(20, 20, W - 20, 20, Palette::Gold, 3);
    }));
    c.Add(Piece("hall_kitchenDoor", 230, 320, 0.5, 0, [](Painter& p) {
        Door(p, 230, 320, Palette::DarkWood, Palette::LightWood, true);
        // Short cloth curtain over the opening.
        for (int i = 0; i < 3; ++i) {
            // Three cloths of 56 px at a step of 58 cover x 28 to 200, nearly the width of both
            // leaves. They come after Door because they hang over the upper part of the portholes.
            p.RoundRect(28 + i * 58, 30, 56, 70, 4);
            p.Shape(Palette::Navy);
        }
        p.Text("厨", 115, 62, 32, Palette::White, false);
    }));
    c.Add(Piece("hall_pillar", 70, 650, 0.5, 0, [](Painter& p) {
        p.Rect(12, 0, 46, 650);
        p.ShapeV(Palette::Red, Palette::DeepRed, 0, 650);
        for (double y : {20.0, 620.0}) {
            p.RoundRect(4, y, 62, 22, 4);
            p.Shape(Palette::Gold);
        }
        // The highlight runs from 40 to 610, so it ends before the lower gold ring and only just
        // tucks into the upper one.
        p.Rect(18, 40, 8, 570);
        p.Fill(Palette::White.WithAlpha(0.18));
    }));
    c.Add(Piece("hall_lantern", 80, 130, 0.5, 1, [](Painter& p) { Lantern(p, 40, 2, 26, Palette::Red); }));
    c.Add(Piece("table_leftover", 110, 60, 0.5, 0.5, [](Painter& p) {
        for (auto [x, y] : {std::pair{34.0, 30.0}, std::pair{74.0, 34.0}}) {
            p.Ellipse(x, y, 28, 14);
            p.Shape(Palette::White);
            p.Ellipse(x, y, 16, 7);
            p.Fill(Palette::Cream.Darker(0.08));
            p.Circle(x - 4, y - 2, 3);
            p.Fill(Palette::Orange.Darker(0.1));
            p.Circle(x + 6, y + 1, 2);
            p.Fill(Palette::LeafGreen);
        }
        // The chopsticks are painted last so that they lie across both plates; the second is the
        // first moved by (2, 6), which keeps them parallel.
        p.Line(50, 8, 96, 20, Palette::DarkWood, 4);
        p.Line(52, 14, 98, 26, Palette::DarkWood, 4);
    }));

    // --- street ---
    c.Add(Tile("street_sky", 540, 840, [](Painter& p) {
        p.Rect(0, 0, 540, 840);
        // Outline scale 0 keeps the sky free of a line at its edges. The colour changes only with
        // y, so this tile joins sideways but not one above the other.
        p.ShapeV(Palette::Sky.Darker(0.05), Palette::Cream, 0, 840, 0);
        // The clouds stay between about x 42 and 422, well inside the 540 px, so no seam cuts
        // through one.
        Cloud(p, 90, 110, 1.0);
        Cloud(p, 390, 230, 0.7);
    }));
    // Builds the callback for one side. The flag is captured by value because the parameter is
    // gone by the time the callback paints.
    auto houses = [](bool left) {
        return [left](Painter& p) {
            const double W = 330, H = 640;
            if (!left) {
                // Move first, then flip: x becomes W - x, so 40 lands on 290. In the other order
                // the move would be flipped too, and the house would fall outside the sprite.
                p.Translate(W, 0);
                p.Scale(-1, 1);
            }
            // Two neighbours: a tea shop and a taller house behind it.
            p.Rect(30, 40, 280, H - 40);
            p.Shape(Palette::Cream.Mix(Palette::Sky, 0.3));
            p.Poly({{14, 52}, {170, 0}, {326, 52}});
            p.Shape(Palette::DarkGrey.Mix(Palette::Sky, 0.3));
            for (int r = 0; r < 2; ++r)
                for (int k = 0; k < 3; ++k) {
                    // The lower row of windows spans y 200 to 270, and the shop sign, painted
                    // later from y 250, covers its foot.
                    p.RoundRect(60 + k * 84, 90 + r * 110, 50, 70, 4);
                    p.Shape(Palette::Sky.Mix(Palette::Cream, 0.3));
                    p.Line(85 + k * 84, 90 + r * 110, 85 + k * 84, 160 + r * 110, Palette::Wood, 2);
                }
            p.Rect(0, 330, W, H - 330);
            p.Shape(left ? Palette::Teal.Lighter(0.35) : Palette::Pink.Lighter(0.2));
            p.Poly({{0, 330}, {W, 330}, {W - 10, 300}, {10, 300}});
            p.Shape(left ? Palette::Teal : Palette::Red);
            for (double x = 0; x < W; x += 40) {
                p.Rect(x, 330, 20, 40);
                p.Fill(Palette::White.WithAlpha(0.85));
            }
            p.RoundRect(40, 400, 150, 170, 6);
            p.Shape(Palette::Sky.Lighter(0.15));
            p.RoundRect(210, 410, 90, 230, 4);
            p.Shape(Palette::Wood);
            p.RoundRect(60, 250, 210, 44, 6);
            p.Shape(Palette::DarkWood);
            p.Text(left ? "茶馆" : "果铺", 165, 272, 30, Palette::LightGold, false);
            // Goods in the window.
            for (int k = 0; k < 3; ++k) {
                // The three goods stand at x 80, 126 and 172; with radius 16 the last ends at 188,
                // inside the window's right edge at 190.
                p.Circle(80 + k * 46, 520, 16);
                p.Shape(left ? Palette::LeafGreen : (k % 2 ? Palette::Orange : Palette::Red));
            }
        };
    };
    c.Add(Piece("street_houses_left", 330, 640, 0, 0, houses(true)));
    // The pivot is at the right edge here and at the left edge for the other house, so each can be
    // placed by its outer side.
    c.Add(Piece("street_houses_right", 330, 640, 1, 0, houses(false)));
    c.Add(Tile("street_pavement", 160, 160, [](Painter& p) {
        p.Rect(0, 0, 160, 160);
        p.Fill(Palette::Grey.Lighter(0.45));
        // Odd rows shift by half a stone. Starting k at -1 puts a stone at x = -40 in those rows,
        // whose visible half fills the left edge, as the stone at 120 runs off the right one.
        for (int r = 0; r < 4; ++r)
            for (int k = -1; k < 3; ++k) {
                const double x = k * 80 + (r % 2) * 40, y = r * 40;
                p.RoundRect(x + 2, y + 2, 76, 36, 4);
                p.Fill((r + k) % 3 ? Palette::Grey.Lighter(0.55) : Palette::Paper.Mix(Palette::Grey, 0.4));
            }
    }));
    c.Add(Tile("street_curb", 160, 40, [](Painter& p) {
        p.Rect(0, 0, 160, 40);
        p.Fill(Palette::Grey.Lighter(0.1));
        p.Rect(0, 0, 160, 10);
        p.Fill(Palette::Grey.Lighter(0.5));
        for (double x = 0; x < 160; x += 80) p.Line(x, 0, x, 40, Palette::Grey.Darker(0.2), 2);
    }));
    c.Add(Tile("street_road", 320, 360, [](Painter& p) {
        p.Rect(0, 0, 320, 360);
        p.Fill(Palette::DarkGrey.Lighter(0.1));
        // The dash is 160 px long in a 320 px tile, so dash and gap are equal once the road
        // repeats.
        p.RoundRect(40, 170, 160, 18, 6);
        p.Fill(Palette::White.WithAlpha(0.85));
        for (int k = 0; k < 10; ++k) {
            // Multiples wrapped by fmod scatter the specks without a random generator, so the
            // picture is the same on each run. For k = 4, x is 388 - 320 = 68 and y is 232.
            p.Circle(std::fmod(k * 97.0, 320), std::fmod(k * 53.0 + 20, 360), 2);
            p.Fill(Palette::Grey.WithAlpha(0.6));
        }
    }));
    c.Add(Piece("street_tree", 220, 340, 0.5, 0, [](Painter& p) {
        p.RoundRect(96, 170, 28, 170, 8);
        p.Shape(Palette::DarkWood);
        p.Circle(110, 110, 80);
        p.Shape(Palette::LeafGreen);
        p.Circle(60, 150, 50);
        p.Shape(Palette::Green);
        p.Circle(160, 150, 50);
        p.Shape(Palette::Green);
        p.Shine(70, 60, 50, 30);
        p.RoundRect(70, 320, 80, 20, 6);
        p.Shape(Palette::Grey);
    }));
    c.Add(Piece("street_lamp", 90, 360, 0.5, 0, [](Painter& p) {
        p.Rect(40, 60, 10, 290);
        p.Shape(Palette::Navy);
        p.RoundRect(26, 340, 38, 20, 5);
        p.Shape(Palette::Navy);
        // Hung on the post's centre line, x = 45, and painted last so that the body hides the top
        // of the post.
        Lantern(p, 45, 0, 24, Palette::Red);
    }));
    // The front's tiled roof: the two upturned ends keep their size and the middle repeats (every 40 px a
    // row of tiles), so a front of any width costs one small sprite instead of a 2048-wide page.
    {
        SpriteDef roof = Piece("street_roof", 360, 150, 0.5, 0, [](Painter& p) {
            const double W = 360;
            p.Poly({{0, 130}, {60, 30}, {W - 60, 30}, {W, 130}});
            p.Shape(Palette::DarkGrey.Mix(Palette::Navy, 0.3));
            // The ridges at 100 to 260 lie in the repeating middle, 20 px clear of each end of it,
            // and the one at 300 carries the same 40 px step into the right end.
            for (double x = 100; x < W - 40; x += 40) p.Line(x, 34, x, 124, Palette::Grey.Darker(0.25), 4);
            p.Line(60, 34, 30, 124, Palette::Grey.Darker(0.25), 4);
            p.Line(W - 60, 34, W - 30, 124, Palette::Grey.Darker(0.25), 4);
            p.Rect(0, 124, W, 16);
            p.Shape(Palette::DeepRed);
            for (double x = 20; x < W; x += 40) {
                p.Circle(x, 140, 8);
                p.Shape(Palette::Grey.Darker(0.2), 0.6);
            }
            // The upturned corners reach at most 40 px inwards, so they stay in the parts that
            // keep their size and are not repeated.
            p.Poly({{0, 130}, {-10, 90}, {40, 120}});
            p.Shape(Palette::DarkGrey);
            p.Poly({{W, 130}, {W + 10, 90}, {W - 40, 120}});
            p.Shape(Palette::DarkGrey);
        });
        // Ends of 80 px leave a middle of 200 px, five whole steps of 40. A change to the border,
        // the width or the step must keep that a whole number, or the ridges jump at each repeat.
        roof.border = {80, 0, 80, 0};
        c.Add(roof);
    }
    c.Add(Piece("street_roofCrest", 130, 40, 0.5, 0, [](Painter& p) {
        p.RoundRect(5, 2, 120, 36, 8);
        p.Shape(Palette::Gold);
    }));
    // The queue-full sign without words: the text over it follows the language.
    c.Add(Piece("street_fullSign", 240, 110, 0.5, 0.5, [](Painter& p) {
        p.Line(60, 4, 60, 24, Palette::DarkWood, 4);
        p.Line(180, 4, 180, 24, Palette::DarkWood, 4);
        p.RoundRect(8, 20, 224, 84, 18);
        p.Shape(Palette::Red);
        // The gold line runs 10 px inside the board on each side.
        p.RoundRect(18, 30, 204, 64, 12);
        p.Stroke(Palette::LightGold, 3);
    }));
    c.Add(Piece("street_step", 280, 40, 0.5, 1, [](Painter& p) {
        p.RoundRect(4, 4, 272, 32, 6);
        p.Shape(Palette::Grey.Lighter(0.3));
        p.Rect(10, 8, 260, 6);
        p.Fill(Palette::White.WithAlpha(0.5));
    }));

    // --- kitchen ---
    c.Add(Tile("kitchen_ceiling", 240, 130, [](Painter& p) {
        p.Rect(0, 0, 240, 130);
        p.Fill(Palette::Grey.Lighter(0.35));
        p.Rect(0, 100, 240, 30);
        p.Fill(Palette::Steel);
        p.Line(0, 104, 240, 104, Palette::White.WithAlpha(0.6), 3);
        // The lamp stays 60 px from either side, so its outline does not reach the seam.
        p.RoundRect(60, 30, 120, 40, 8);
        p.Shape(Palette::White);
        p.Rect(70, 38, 100, 24);
        p.Fill(Palette::LightGold.Lighter(0.4));
    }));
    c.Add(Piece("kitchen_door", 210, 320, 0.5, 0, [](Painter& p) { Door(p, 210, 320, Palette::Steel, Palette::LightWood, true); }));
    c.Add(Piece("kitchen_yardDoor", 210, 320, 0.5, 0, [](Painter& p) {
        Door(p, 210, 320, Palette::DarkWood, Palette::Wood, false);
        // At y = 22 the words sit on the frame, above the leaves, which begin at 34.
        p.Text("后院", 105, 22, 22, Palette::LightGold, false);
    }));
    c.Add(Piece("kitchen_hood", 300, 180, 0.5, 0, [](Painter& p) {
        p.Rect(120, 0, 60, 70);
        p.Shape(Palette::Steel);
        p.Poly({{20, 170}, {60, 70}, {240, 70}, {280, 170}});
        p.ShapeV(Palette::Steel.Lighter(0.2), Palette::Steel, 70, 170);
        // The rim overlaps the lowest 10 px of the hood and hides its bottom edge.
        p.Rect(14, 160, 272, 16);
        p.Shape(Palette::Steel.Darker(0.2));
        for (double x = 90; x < 230; x += 30) p.Line(x, 100, x - 6, 150, Palette::Steel.Darker(0.3), 3);
    }));
    c.Add(Piece("kitchen_shelf", 440, 150, 0.5, 0, [](Painter& p) {
        p.Rect(10, 120, 420, 16);
        p.Shape(Palette::Wood);
        const Color jars[] = {Palette::Red, Palette::Gold, Palette::LeafGreen, Palette::Orange, Palette::Cream, Palette::Navy};
        for (int k = 0; k < 6; ++k) {
            // Heights cycle through 60, 78 and 96 and are measured up from the board at y = 120,
            // so the jars stand level. The loop count must match the six colours in the table.
            const double x = 40 + k * 68, h = 60 + (k % 3) * 18;
            p.RoundRect(x - 22, 120 - h, 44, h, 10);
            p.Shape(jars[k].Lighter(0.15));
            p.RoundRect(x - 18, 120 - h - 10, 36, 14, 4);
            p.Shape(Palette::DarkWood);
            p.RoundRect(x - 14, 120 - h * 0.6, 28, 22, 3);
            p.Shape(Palette::Paper, 0.5);
        }
        p.Line(60, 136, 60, 150, Palette::DarkWood, 6);
        p.Line(380, 136, 380, 150, Palette::DarkWood, 6);
    }));

    // --- backyard ---
    c.Add(Tile("yard_sky", 540, 720, [](Painter& p) {
        p.Rect(0, 0, 540, 720);
        p.ShapeV(Palette::Sky, Palette::Cream.Mix(Palette::Sky, 0.3), 0, 720, 0);
        Cloud(p, 110, 130, 0.9);
        Cloud(p, 400, 260, 0.65);
    }));
    c.Add(Tile("yard_hills", 540, 300, [](Painter& p) {
        // The last two hills are the first two moved by one tile width: 660 is 120 + 540 and -120
        // is 420 - 540. The skyline therefore meets at the seam, about 173 px high on both sides.
        // The centres lie on the bottom edge, so only the upper halves show.
        p.Ellipse(120, 300, 260, 160);
        p.Fill(Palette::Green.Lighter(0.3));
        p.Ellipse(420, 300, 240, 200);
        p.Fill(Palette::Green.Lighter(0.2));
        p.Ellipse(660, 300, 260, 160);
        p.Fill(Palette::Green.Lighter(0.3));
        p.Ellipse(-120, 300, 240, 200);
        p.Fill(Palette::Green.Lighter(0.2));
    }));
    c.Add(Tile("yard_grass", 256, 256, [](Painter& p) {
        p.Rect(0, 0, 256, 256);
        p.Fill(Palette::Green.Lighter(0.12));
        for (int k = 0; k < 14; ++k) {
            // The same wrapped scatter as on the road: for k = 4, x is 297 - 256 = 41 and y is
            // 202. Two strokes from one root make a tuft.
            const double x = std::fmod(k * 71.0 + 13, 256), y = std::fmod(k * 43.0 + 30, 256);
            p.Line(x, y, x - 5, y - 14, Palette::LeafGreen, 3);
            p.Line(x, y, x + 4, y - 16, Palette::LeafGreen, 3);
        }
        for (int k = 0; k < 4; ++k) {
            p.Circle(std::fmod(k * 97.0 + 40, 256), std::fmod(k * 61.0 + 90, 256), 5);
            p.Fill(k % 2 ? Palette::White : Palette::LightGold);
        }
    }));
    c.Add(Piece("yard_backDoor", 210, 320, 0.5, 0, [](Painter& p) { Door(p, 210, 320, Palette::Brick, Palette::Wood, false); }));
    c.Add(Piece("yard_tree", 280, 400, 0.5, 0, [](Painter& p) {
        p.RoundRect(124, 200, 32, 200, 8);
        p.Shape(Palette::DarkWood);
        p.Circle(140, 130, 100);
        p.Shape(Palette::LeafGreen);
        for (int k = 0; k < 6; ++k) {
            // The fruit steps 22 px sideways while its height cycles through 100, 140 and 180. The
            // farthest, at (200, 180), is 78 px from the crown's centre, so it stays within the
            // radius of 100.
            p.Circle(90 + k * 22, 100 + (k % 3) * 40, 9);
            p.Shape(Palette::Orange, 0.6);
        }
        p.Shine(80, 60, 60, 34);
    }));
    c.Add(Piece("yard_shed", 380, 300, 0.5, 0, [](Painter& p) {
        p.Rect(40, 110, 300, 190);
        p.Shape(Palette::LightWood);
        for (double x = 60; x < 340; x += 30) p.Line(x, 112, x, 298, Palette::Wood, 2);
        // The roof follows the walls and planks because it covers their tops: its eaves are at y
        // 120, while the walls begin at 110. It overhangs them by 30 px on each side.
        p.Poly({{10, 120}, {190, 20}, {370, 120}});
        p.Shape(Palette::Brick);
        p.RoundRect(150, 170, 80, 130, 4);
        p.Shape(Palette::DarkWood);
        p.RoundRect(64, 150, 60, 50, 4);
        p.Shape(Palette::Sky.Lighter(0.2));
    }));
}
