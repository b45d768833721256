// The rooms' fixed props, drawn 1:1. They stand around the decoration slots, never in them, so a new
// restaurant already has furniture, things on the walls and light, and a richer one keeps them.
#include "RoomProps.h"

#include <cmath>

namespace {
// Four functions, one per room, register the furniture and street or garden objects, and
// RoomProps::Add runs them in turn. Each object is a definition made by Prop, with a callback that
// paints it in the sprite's own pixels, y growing downwards. The small helpers before them paint
// motifs that recur, such as pots, leaves, crates and jars, at a position the caller gives. Shapes
// are painted from back to front, and many props rely on this: a crate, pot or basket rim hides
// the loose ends of what was painted before it. The scatter of flowers and stones is computed from
// fixed numbers, so a sprite comes out the same on each run.
SpriteDef Prop(const std::string& name, int w, int h, double px, double py, std::function<void(Painter&)> draw,
               double outline = 3.0) {
    // Field order has to match SpriteDef. An outline of 3 suits solid furniture; the wall lamp,
    // lantern string and fence pass 2.5, and the two light pools pass 0 because they consist of
    // fills alone.
    return {.name = name,
            .family = "room props",
            .w = w,
            .h = h,
            .pivotX = px,
            .pivotY = py,
            .outline = outline,
            .draw = std::move(draw)};
}

// A soft pool of light: rings of falling alpha, no outline.
void Glow(Painter& p, double cx, double cy, double rx, double ry, const Color& c, double alpha) {
    // The rings share one low alpha and the falloff comes from stacking them: the outer rim is
    // covered once, the centre six times. With alpha 0.5 each ring has 0.14, and the centre adds
    // up to about 0.6. The given alpha is therefore a strength, not the final opacity.
    for (int k = 6; k >= 1; --k) {
        const double t = k / 6.0;
        p.Ellipse(cx, cy, rx * t, ry * t);
        p.Fill(c.WithAlpha(alpha * 0.28));
    }
}

// Placed by the middle of its base, so it can be stood on a floor line. The rim goes 8 px above h
// and 4 px past each side: a pot of 90 x 60 with its bottom at 248 takes y 180 to 248 and is 98
// wide.
void Pot(Painter& p, double cx, double bottom, double w, double h, const Color& c) {
    p.Poly({{cx - w / 2, bottom - h}, {cx + w / 2, bottom - h}, {cx + w * 0.38, bottom}, {cx - w * 0.38, bottom}});
    p.Shape(c);
    p.RoundRect(cx - w / 2 - 4, bottom - h - 8, w + 8, 14, 4);
    p.Shape(c.Lighter(0.15));
    p.Line(cx - w * 0.36, bottom - h * 0.45, cx + w * 0.36, bottom - h * 0.45, c.Darker(0.2), 3);
}

// A diamond from its root (x, y) to its tip. The angle is in degrees and y grows downwards, so 0
// points right, -90 straight up and -180 left. With length 44 and angle -60 the tip is 22 to the
// right and about 38 up.
void Leaf(Painter& p, double x, double y, double len, double ang, const Color& c) {
    const double a = ang * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    // A vector at right angles to the leaf, added and subtracted at half its length, so the leaf
    // is 0.44 of its length at the widest.
    const double nx = -sa * len * 0.22, ny = ca * len * 0.22;
    p.Poly({{x, y}, {x + ca * len * 0.5 + nx, y + sa * len * 0.5 + ny}, {x + ca * len, y + sa * len},
            {x + ca * len * 0.5 - nx, y + sa * len * 0.5 - ny}});
    p.Shape(c, 0.7);
}

void Crate(Painter& p, double x, double y, double w, double h, const Color& wood) {
    p.Rect(x, y, w, h);
    p.Shape(wood);
    // Two lines at one third and two thirds of the height divide the front into three boards.
    // Their tint derives from the wood passed in, so any wood colour keeps its contrast.
    for (double k = 1; k < 3; ++k) p.Line(x + 4, y + h * k / 3, x + w - 4, y + h * k / 3, wood.Darker(0.25), 3);
    p.Line(x + 6, y + 6, x + w - 6, y + h - 6, wood.Darker(0.18), 4);
}

// Stands on bottom and rises 2.05 r including the lid. For r = 42 and bottom 128 the body spans y
// 44 to 128 and the lid about 42 to 57, painted over the top of the body.
void Jar(Painter& p, double cx, double bottom, double r, const Color& c, const Color& lid) {
    p.Ellipse(cx, bottom - r, r, r);
    p.Shape(c);
    p.RoundRect(cx - r * 0.5, bottom - r * 2.05, r, r * 0.35, 3);
    p.Shape(lid);
    p.Shine(cx - r * 0.55, bottom - r * 1.45, r * 0.3, r * 0.25);
}

// Unlike Pot and Jar this is placed by its rim: y is the upper edge, and the bowl extends 0.7 r
// below it, about 13 px for r = 18.
void Bowl(Painter& p, double cx, double y, double r, const Color& c) {
    p.Poly({{cx - r, y}, {cx + r, y}, {cx + r * 0.6, y + r * 0.7}, {cx - r * 0.6, y + r * 0.7}});
    p.Shape(c);
    p.Line(cx - r * 0.8, y + r * 0.25, cx + r * 0.8, y + r * 0.25, Palette::Blue, 2);
}

void Flowers(Painter& p, double x0, double y0, double w, int n, uint32_t seed) {
    // The number of colours and the 5 in the index below must change together.
    static const Color colours[] = {Palette::Red, Palette::Pink, Palette::LightGold, Palette::White, Palette::Purple};
    for (int k = 0; k < n; ++k) {
        // Heads land in a band w wide and 26 high; w must not be zero, or fmod yields no number.
        // With w 160 and seed 3, k = 5 gives 224 - 160 = 64 sideways and 136 - 130 = 6 down.
        // Another seed shifts the places and the colours.
        const double x = x0 + std::fmod(k * 37.0 + seed * 13, w), y = y0 + std::fmod(k * 23.0 + seed * 7, 26);
        p.Line(x, y, x, y + 20, Palette::LeafGreen, 3);
        p.Circle(x, y, 7);
        p.Shape(colours[(k + seed) % 5], 0.6);
        p.Circle(x, y, 2.5);
        p.Fill(Palette::Gold);
    }
}

void HallProps(SpriteCatalog& c) {
    // A woven rug in wood and cream with a red border: lies under a row of tables, or warms the floor where
    // none stand yet. Kept quiet so the guests and tables stay what the eye finds first.
    c.Add(Prop("hall_rug", 420, 140, 0.5, 0.5, [](Painter& p) {
        const Color field = Palette::Paper.Mix(Palette::LightWood, 0.35);
        p.RoundRect(6, 6, 408, 128, 22);
        p.Shape(Palette::Red.Mix(Palette::Wood, 0.45), 0.8);
        p.RoundRect(18, 16, 384, 108, 14);
        p.Fill(field);
        // The weave lines run from y 28 to 112 and stay inside the field, which spans 16 to 124.
        for (double y = 28; y < 118; y += 14) p.Line(26, y, 394, y, field.Darker(0.05), 3);
        p.RoundRect(30, 26, 360, 88, 10);
        p.Stroke(Palette::Wood.WithAlpha(0.55), 3);
        for (double x = 60; x < 370; x += 50) {
            p.Poly({{x, 70}, {x + 10, 60}, {x + 20, 70}, {x + 10, 80}});
            p.Fill(Palette::Red.Mix(Palette::Wood, 0.4).WithAlpha(0.6));
        }
        // The fringe straddles the edge: its upper threads run from y 2 to 8 while the rug begins
        // at 6, and the lower ones mirror this.
        for (double x = 14; x < 410; x += 16) {
            p.Line(x, 2, x, 8, Palette::Paper.Darker(0.1), 2);
            p.Line(x, 132, x, 138, Palette::Paper.Darker(0.1), 2);
        }
    }));
    // A potted bamboo for corners and the ends of rows.
    c.Add(Prop("hall_plant", 130, 250, 0.5, 0, [](Painter& p) {
        for (int s = 0; s < 3; ++s) {
            const double x = 48 + s * 18, top = 30 + s * 22;
            // The length 200 - top makes the three canes end level at y = 200, however high they
            // start. The ends are out of sight because the pot, painted later, has its rim at 180.
            p.RoundRect(x, top, 10, 200 - top, 4);
            p.Shape(Palette::Green.Darker(0.1), 0.7);
            for (double y = top + 30; y < 190; y += 40) p.Line(x, y, x + 10, y, Palette::LeafGreen.Darker(0.3), 2);
            // The angle depends on the cane so that leaves spread outwards: the left cane's points
            // left at -160, the middle one's up at -60 and the right one's right at -20.
            Leaf(p, x + 5, top + 10, 44, s == 1 ? -60 : (s ? -20 : -160), Palette::LeafGreen);
            Leaf(p, x + 5, top + 40, 40, s == 2 ? -10 : -170, Palette::Green);
        }
        Pot(p, 65, 248, 90, 60, Palette::Blue.Mix(Palette::White, 0.35));
        p.Circle(65, 218, 10);
        p.Stroke(Palette::Navy.WithAlpha(0.7), 3);
    }));
    // A wall shelf of teapots, jars and a stack of bowls.
    c.Add(Prop("hall_shelf", 260, 130, 0.5, 0, [](Painter& p) {
        p.RoundRect(6, 106, 248, 16, 4);
        p.Shape(Palette::DarkWood);
        p.Poly({{30, 122}, {46, 122}, {38, 130}});
        p.Shape(Palette::DarkWood);
        p.Poly({{214, 122}, {230, 122}, {222, 130}});
        p.Shape(Palette::DarkWood);
        // Teapot.
        p.Ellipse(60, 82, 30, 24);
        p.Shape(Palette::Brick.Darker(0.1));
        // The same line twice, 6 px dark and then 3 px coloured, leaves a rim of 1.5 px on each
        // side of the spout.
        p.Line(86, 78, 102, 62, Palette::Outline, 6);
        p.Line(86, 78, 102, 62, Palette::Brick.Darker(0.1), 3);
        // Angles run clockwise on screen because y grows downwards, so 90 to 270 is the left half
        // of the circle.
        p.Arc(34, 80, 12, 90, 270);
        p.Stroke(Palette::Outline, 4);
        p.Circle(60, 56, 7);
        p.Shape(Palette::Gold);
        Jar(p, 140, 106, 22, Palette::White.Mix(Palette::Blue, 0.15), Palette::Red);
        Jar(p, 184, 106, 16, Palette::Teal.Lighter(0.3), Palette::DarkWood);
        // Bowls step down by 11 px but are nearly 13 high, so each later one overlaps the one
        // above and they look stacked.
        for (int k = 0; k < 3; ++k) Bowl(p, 226, 74 + k * 11, 18, Palette::White);
    }));
    // A hanging scroll: a painting of hills and a red seal.
    c.Add(Prop("hall_scroll", 120, 250, 0.5, 1, [](Painter& p) {
        // Both cords start at x = 60, the middle of the sprite, which is also where the pivot lies
        // sideways.
        p.Line(60, 2, 30, 22, Palette::Outline, 2);
        p.Line(60, 2, 90, 22, Palette::Outline, 2);
        p.RoundRect(14, 20, 92, 12, 5);
        p.Shape(Palette::DarkWood);
        // The paper fills exactly the space between the two rods, y 32 to 222.
        p.Rect(22, 32, 76, 190);
        p.Shape(Palette::Cream);
        // Hills, sun and strokes are filled or drawn as lines without an outline, so they look
        // like ink on the paper, not like objects in front of it.
        p.Poly({{26, 150}, {50, 100}, {66, 128}, {80, 96}, {96, 150}});
        p.Fill(Palette::Teal.Mix(Palette::Grey, 0.4).WithAlpha(0.7));
        p.Circle(74, 64, 12);
        p.Fill(Palette::Red.WithAlpha(0.8));
        p.Line(40, 170, 40, 208, Palette::Black.WithAlpha(0.6), 4);
        p.Line(54, 172, 54, 200, Palette::Black.WithAlpha(0.6), 4);
        p.Rect(70, 186, 14, 14);
        p.Fill(Palette::Red);
        p.RoundRect(14, 222, 92, 12, 5);
        p.Shape(Palette::DarkWood);
    }));
    // A wall lamp and a little warm light round it.
    c.Add(Prop("hall_sconce", 100, 110, 0.5, 0.5, [](Painter& p) {
        // The light comes first so that the lamp stands in front of it. Its radius of 48 leaves at
        // least 2 px to the sprite's edges, so the glow is not cut off in a straight line.
        Glow(p, 50, 52, 48, 48, Palette::LightGold, 0.5);
        p.RoundRect(40, 70, 20, 30, 4);
        p.Shape(Palette::DarkWood);
        p.Poly({{28, 70}, {72, 70}, {64, 26}, {36, 26}});
        p.Shape(Palette::LightGold.Mix(Palette::Cream, 0.4));
        p.Line(50, 26, 50, 70, Palette::Gold, 2);
    }, 2.5));
    // A tea cart by the bar: kettle, cups and a stack of steamers.
    c.Add(Prop("hall_teaCart", 190, 170, 0.5, 0, [](Painter& p) {
        p.RoundRect(14, 70, 162, 14, 4);
        p.Shape(Palette::Wood);
        p.RoundRect(14, 130, 162, 14, 4);
        p.Shape(Palette::Wood);
        // The posts start at y 80 and end at 146, so they overlap both shelves and tie them
        // together.
        for (double x : {22.0, 160.0}) {
            p.Rect(x, 80, 8, 66);
            p.Shape(Palette::DarkWood, 0.7);
        }
        for (double x : {32.0, 158.0}) {
            p.Circle(x, 156, 11);
            p.Shape(Palette::Black);
        }
        p.Ellipse(60, 52, 26, 20);
        p.Shape(Palette::Steel);
        p.Line(82, 48, 98, 36, Palette::Outline, 5);
        p.Circle(60, 30, 6);
        p.Shape(Palette::DarkGrey);
        for (int k = 0; k < 3; ++k) {
            // Each steamer is 18 high and the step is 16, so each overlaps the one beneath by 2
            // px. The lowest ends at 68, just above the shelf at 70.
            p.RoundRect(112, 50 - k * 16, 50, 18, 5);
            p.Shape(Palette::LightWood);
        }
        for (double x : {40.0, 80.0, 120.0}) {
            // A cup begins at 112 and is 18 high, so it ends at 130, the top of the lower shelf.
            p.RoundRect(x, 112, 20, 18, 4);
            p.Shape(Palette::White);
        }
    }));
    // A menu board on a stand: three dishes and their prices in brush strokes.
    c.Add(Prop("hall_menuBoard", 150, 230, 0.5, 0, [](Painter& p) {
        // The legs begin at y 120, behind the board, which reaches down to 160 and hides their
        // upper ends.
        p.Line(40, 120, 20, 228, Palette::DarkWood, 8);
        p.Line(110, 120, 130, 228, Palette::DarkWood, 8);
        p.RoundRect(12, 10, 126, 150, 8);
        p.Shape(Palette::DarkWood);
        p.RoundRect(22, 20, 106, 130, 4);
        p.Shape(Palette::Black.Mix(Palette::LeafGreen, 0.3));
        for (int k = 0; k < 4; ++k) {
            // The rows lie at y 42, 70, 98 and 126, inside the dark panel that spans 20 to 150.
            p.Line(32, 42 + k * 28, 86, 42 + k * 28, Palette::White.WithAlpha(0.8), 4);
            p.Circle(108, 42 + k * 28, 5);
            p.Fill(Palette::LightGold);
        }
    }));
}

void KitchenProps(SpriteCatalog& c) {
    // Sacks of rice and flour against the wall: one lying on top of two.
    c.Add(Prop("kitchen_sacks", 210, 150, 0.5, 0, [](Painter& p) {
        for (int k = 0; k < 2; ++k) {
            const double x = 14 + k * 92;
            // Sacks are 90 wide at a step of 92, which leaves a 2 px gap between them.
            p.RoundRect(x, 50, 90, 98, 24);
            p.Shape(k ? Palette::Paper : Palette::Cream.Mix(Palette::LightWood, 0.3));
            p.Line(x + 30, 58, x + 60, 58, Palette::DarkWood, 4);
            p.Text(k ? "面" : "米", x + 45, 110, 30, Palette::DeepRed, false);
        }
        // This sack ends at y 62 while the lower two begin at 50. Being painted last, it overlaps
        // their tops and seems to rest on them.
        p.RoundRect(40, 8, 130, 54, 22);
        p.Shape(Palette::Cream.Mix(Palette::LightWood, 0.15));
        p.Line(52, 30, 60, 40, Palette::DarkWood, 4);
    }));
    // A worn work table in the middle of the floor: a board, a basket of greens and a bowl of eggs.
    c.Add(Prop("kitchen_prepTable", 260, 170, 0.5, 0, [](Painter& p) {
        for (double x : {28.0, 220.0}) {
            p.Rect(x, 80, 14, 88);
            p.Shape(Palette::DarkWood, 0.8);
        }
        p.Rect(28, 140, 206, 10);
        p.Shape(Palette::DarkWood, 0.7);
        // The table top comes after the legs and covers their first 8 px, so no joint shows.
        p.RoundRect(10, 62, 240, 26, 6);
        p.Shape(Palette::LightWood);
        p.Line(20, 72, 240, 72, Palette::Wood.Lighter(0.2), 2);
        p.RoundRect(30, 48, 80, 16, 4);
        p.Shape(Palette::Wood.Lighter(0.2));
        p.Ellipse(160, 50, 36, 16);
        p.Shape(Palette::LightWood.Mix(Palette::Gold, 0.3));
        // The leaves are rooted at y 44 and fan from -80 to -122 degrees. They have to come
        // between the basket's body and its rim, which then hides the roots.
        for (int k = 0; k < 4; ++k) Leaf(p, 144 + k * 10, 44, 30, -80 - k * 14, Palette::Green);
        p.Ellipse(160, 40, 38, 9);
        p.Shape(Palette::Wood);
        Bowl(p, 222, 46, 20, Palette::White);
        for (int k = 0; k < 3; ++k) {
            p.Ellipse(210 + k * 11, 40 - (k % 2) * 4, 6, 8);
            p.Shape(Palette::Cream, 0.6);
        }
    }));
    // Crates of vegetables: cabbages, carrots and peppers.
    c.Add(Prop("kitchen_crates", 230, 150, 0.5, 0, [](Painter& p) {
        // The vegetables are painted before the crates, whose fronts start at y 70. Cabbages reach
        // down to 84 and carrot tips to 78, so the fronts cover the lower ends and the crates look
        // filled.
        for (int k = 0; k < 5; ++k) {
            p.Circle(40 + k * 14, 66 - (k % 2) * 8, 18);
            p.Shape(Palette::Green.Lighter(0.15), 0.7);
        }
        for (int k = 0; k < 4; ++k) {
            const double x = 140 + k * 16;
            p.Poly({{x, 40}, {x + 10, 40}, {x + 5, 78}});
            // A carrot is a triangle with its tip down; only the part above the crate's edge stays
            // visible, along with the green line that leans from its top.
            p.Shape(Palette::Orange, 0.7);
            p.Line(x + 5, 40, x + 2, 28, Palette::LeafGreen, 3);
        }
        Crate(p, 12, 70, 100, 76, Palette::LightWood);
        Crate(p, 120, 70, 100, 76, Palette::Wood);
    }));
    // Big glazed pickle jars.
    c.Add(Prop("kitchen_jars", 180, 130, 0.5, 0, [](Painter& p) {
        Jar(p, 50, 128, 42, Palette::DarkWood.Mix(Palette::Brick, 0.3), Palette::DarkWood);
        Jar(p, 130, 128, 32, Palette::Brick.Darker(0.1), Palette::DarkWood);
        // The label is centred on the larger jar at (50, 79), the same point the text uses, so the
        // two must move together.
        p.Rect(34, 66, 32, 26);
        p.Shape(Palette::Red, 0.6);
        p.Text("酱", 50, 79, 20, Palette::LightGold, false);
    }));
    // A rail of hanging ladles, a strainer and strings of garlic and chillies.
    c.Add(Prop("kitchen_rack", 300, 170, 0.5, 1, [](Painter& p) {
        p.RoundRect(6, 6, 288, 12, 5);
        p.Shape(Palette::Steel.Darker(0.15));
        for (int k = 0; k < 4; ++k) {
            const double x = 30 + k * 40;
            // Odd handles are 14 px longer, which staggers the row. Each tool head is painted over
            // the end of its handle: the disc at y 126 covers the end at 114, the oval at 108 the
            // end at 100.
            p.Line(x, 18, x, 100 + (k % 2) * 14, Palette::DarkGrey, 5);
            if (k % 2) {
                p.Circle(x, 112 + 14, 15);
                p.Shape(Palette::Steel);
            } else {
                p.Ellipse(x, 108, 12, 18);
                p.Shape(Palette::Steel);
            }
        }
        for (int k = 0; k < 5; ++k) {
            // The step of 24 equals the diameter of a bulb, so the five hang in a string, each
            // touching the next.
            p.Circle(214, 30 + k * 24, 12);
            p.Shape(Palette::White.Mix(Palette::Paper, 0.5), 0.7);
        }
        for (int k = 0; k < 6; ++k) {
            const double y = 26 + k * 22;
            // A chilli is 22 high, the same as the step, so each begins where the one above ends.
            // The last tip is at 158, within the 170 px height.
            p.Poly({{254, y}, {270, y + 4}, {258, y + 22}});
            p.Shape(Palette::Red, 0.7);
        }
    }));
    // A mat in front of the stove.
    c.Add(Prop("kitchen_mat", 280, 80, 0.5, 0.5, [](Painter& p) {
        p.RoundRect(6, 6, 268, 68, 14);
        p.Shape(Palette::Teal.Darker(0.15));
        for (double x = 24; x < 260; x += 20) p.Line(x, 16, x, 64, Palette::Teal.Lighter(0.2), 4);
    }));
    // A floor drain grate.
    c.Add(Prop("kitchen_drain", 80, 50, 0.5, 0.5, [](Painter& p) {
        p.RoundRect(6, 6, 68, 38, 6);
        p.Shape(Palette::DarkGrey);
        for (double x = 16; x < 70; x += 10) p.Line(x, 12, x, 38, Palette::Black, 3);
    }));
    // A water barrel with a ladle.
    c.Add(Prop("kitchen_barrel", 130, 170, 0.5, 0, [](Painter& p) {
        p.RoundRect(14, 40, 102, 128, 18);
        p.Shape(Palette::Wood);
        for (double y : {62.0, 140.0}) p.Line(16, y, 114, y, Palette::DarkGrey, 6);
        for (double x : {40.0, 65.0, 90.0}) p.Line(x, 44, x, 164, Palette::DarkWood.WithAlpha(0.5), 2);
        // The water is painted over the hoops and staves because it closes the top of the barrel;
        // the ladle follows so that its handle rises out of it.
        p.Ellipse(65, 42, 50, 12);
        p.Shape(Palette::Sky);
        p.Line(70, 40, 104, 4, Palette::DarkWood, 6);
    }));
    // Warm light over the stove, stored at a quarter of the size it is shown at (360 x 300).
    c.Add(Prop("kitchen_warmth", 90, 75, 0.5, 0, [](Painter& p) {
        // The glow ends 1 or 2 px inside the sprite on the left, right and bottom. It is enlarged
        // four times when shown, so a cut there would become a visible hard edge.
        Glow(p, 45, 52, 43, 22, Palette::Orange.Lighter(0.3), 0.45);
    }, 0));
}

void StreetProps(SpriteCatalog& c) {
    // A stone lion guarding the door (the right one; the left is the same picture mirrored).
    c.Add(Prop("street_lion", 130, 170, 0.5, 0, [](Painter& p) {
        p.RoundRect(8, 130, 114, 38, 6);
        p.Shape(Palette::Grey.Darker(0.1));
        p.Ellipse(70, 104, 40, 34);
        p.Shape(Palette::Grey.Lighter(0.15));
        p.Circle(56, 60, 38);
        p.Shape(Palette::Grey.Lighter(0.1));
        for (int k = 0; k < 8; ++k) {
            // Eight curls, 45 degrees apart, on a circle of radius 30 around the head's centre.
            // With radius 9 they reach 39, just past the head's own 38, which gives the mane its
            // wavy edge.
            const double a = k * M_PI / 4;
            p.Circle(56 + std::cos(a) * 30, 60 + std::sin(a) * 30, 9);
            p.Shape(Palette::Grey, 0.6);
        }
        p.Circle(56, 62, 20);
        p.Shape(Palette::Grey.Lighter(0.25), 0.7);
        p.Circle(48, 56, 4);
        p.Fill(Palette::Black);
        p.Circle(64, 56, 4);
        p.Fill(Palette::Black);
        p.Ellipse(56, 70, 8, 5);
        p.Fill(Palette::DarkGrey);
        // The ball comes last so that it lies in front of the body.
        p.Circle(96, 118, 14);
        p.Shape(Palette::Red, 0.7);
    }));
    // A long planter of flowers under a window.
    c.Add(Prop("street_planter", 200, 80, 0.5, 0, [](Painter& p) {
        Flowers(p, 20, 6, 160, 9, 3);
        // The leaves are rooted at y 40, the upper edge of the box painted next. Their angles
        // repeat as -70, -90 and -110, so neighbours do not stand parallel.
        for (int k = 0; k < 6; ++k) Leaf(p, 24 + k * 30, 40, 26, -70 - (k % 3) * 20, Palette::LeafGreen);
        p.RoundRect(8, 40, 184, 38, 6);
        p.Shape(Palette::Brick.Darker(0.1));
        p.Line(14, 50, 186, 50, Palette::Brick.Lighter(0.2), 3);
    }));
    // A string of small lanterns across the front.
    c.Add(Prop("street_lanterns", 480, 90, 0.5, 1, [](Painter& p) {
        p.Arc(240, -260, 360, 50, 130);
        p.Stroke(Palette::Outline, 3);
        for (int k = 0; k < 6; ++k) {
            const double x = 40 + k * 80, t = (x - 240) / 360;
            const double y = -260 + std::sqrt(std::max(0.0, 1 - t * t)) * 360;
            p.Ellipse(x, y + 22, 16, 18);
            p.Shape(k % 2 ? Palette::Red : Palette::Orange);
            p.Rect(x - 8, y + 2, 16, 5);
            p.Fill(Palette::Gold);
            p.Line(x, y + 40, x, y + 52, Palette::Gold, 3);
        }
    }, 2.5));
    // A chalkboard on a stand by the door.
    c.Add(Prop("street_menuBoard", 130, 190, 0.5, 0, [](Painter& p) {
        // The false leaves the path open at the feet, so no bar joins them along the ground. The
        // stand is drawn twice, 10 px dark and 5 px wood, for a rim of 2.5 px on each side.
        p.Poly({{20, 188}, {65, 8}, {110, 188}}, false);
        p.Stroke(Palette::Outline, 10);
        p.Poly({{20, 188}, {65, 8}, {110, 188}}, false);
        p.Stroke(Palette::DarkWood, 5);
        p.RoundRect(20, 30, 90, 110, 6);
        p.Shape(Palette::Black.Mix(Palette::LeafGreen, 0.3));
        p.Text("今日", 65, 56, 24, Palette::LightGold, false);
        for (int k = 0; k < 3; ++k) p.Line(34, 84 + k * 18, 96, 84 + k * 18, Palette::White.WithAlpha(0.8), 4);
    }));
    // Stacked crates and a basket of greens by the kerb.
    c.Add(Prop("street_crates", 180, 150, 0.5, 0, [](Painter& p) {
        Crate(p, 10, 70, 96, 78, Palette::Wood);
        // The upper crate starts at 4 and is 66 high, so it ends at 70, exactly where the lower
        // one begins.
        Crate(p, 26, 4, 70, 66, Palette::LightWood);
        p.Ellipse(140, 118, 34, 30);
        p.Shape(Palette::LightWood.Mix(Palette::Gold, 0.3));
        for (int k = 0; k < 4; ++k) Leaf(p, 124 + k * 10, 96, 30, -80 - k * 12, Palette::Green);
        // The rim follows the leaves because they are rooted at y 96, on its centre line, and it
        // hides where they start.
        p.Ellipse(140, 96, 36, 10);
        p.Shape(Palette::Wood);
    }));
    // A parked bicycle.
    c.Add(Prop("street_bicycle", 220, 130, 0.5, 0, [](Painter& p) {
        for (double x : {50.0, 170.0}) {
            // The path is set again for the second stroke. Widths 7 and 3 leave a dark line of 2
            // px on each side of the tyre.
            p.Circle(x, 86, 38);
            p.Stroke(Palette::Outline, 7);
            p.Circle(x, 86, 38);
            p.Stroke(Palette::Black, 3);
            p.Circle(x, 86, 5);
            p.Fill(Palette::DarkGrey);
        }
        // The frame's first corner is the rear wheel's centre, and the fork drawn after it ends at
        // the front one, (170, 86). Moving a wheel means moving these points as well.
        p.Poly({{50, 86}, {100, 86}, {146, 40}, {84, 40}}, true);
        p.Stroke(Palette::Red, 6);
        p.Line(146, 40, 170, 86, Palette::Red, 6);
        p.Line(84, 40, 78, 26, Palette::Red, 5);
        p.RoundRect(64, 18, 30, 10, 4);
        p.Shape(Palette::Black);
        p.Line(146, 40, 140, 18, Palette::DarkGrey, 5);
        p.Line(130, 18, 154, 18, Palette::DarkGrey, 5);
        p.RoundRect(150, 22, 50, 26, 4);
        p.Shape(Palette::LightWood);
    }));
    // A drain cover and worn patches in the paving.
    c.Add(Prop("street_manhole", 110, 60, 0.5, 0.5, [](Painter& p) {
        p.Ellipse(55, 30, 48, 24);
        p.Shape(Palette::DarkGrey);
        p.Ellipse(55, 30, 34, 16);
        p.Stroke(Palette::Grey, 3);
        p.Line(30, 30, 80, 30, Palette::Grey, 3);
    }));
    // Warm light from the restaurant's windows on the pavement, stored at a quarter size (shown 300 x 120).
    c.Add(Prop("street_lightPool", 75, 30, 0.5, 0.5, [](Painter& p) {
        // The radii of 36 and 14 leave 1 to 1.5 px around the light, so it fades out before the
        // sprite's edge.
        Glow(p, 37.5, 15, 36, 14, Palette::LightGold.Lighter(0.2), 0.55);
    }, 0));
}

void YardProps(SpriteCatalog& c) {
    // The back fence, tiled along the top of the yard.
    c.Add(Prop("yard_fenceRow", 192, 110, 0, 0, [](Painter& p) {
        p.Rect(0, 40, 192, 14);
        p.Shape(Palette::Wood, 0.7);
        p.Rect(0, 80, 192, 14);
        p.Shape(Palette::Wood, 0.7);
        // Four pickets at a step of 48 fill the 192 px. The last ends at 184 and the next tile's
        // first begins 8 px in, so the gap of 16 px is the same across the seam.
        for (double x = 8; x < 192; x += 48) {
            p.Poly({{x, 110}, {x, 18}, {x + 16, 2}, {x + 32, 18}, {x + 32, 110}});
            p.Shape(Palette::LightWood);
        }
    }, 2.5));
    // A beaten earth path, tiled along the yard.
    c.Add(Prop("yard_path", 192, 120, 0, 0, [](Painter& p) {
        p.Rect(0, 14, 192, 92);
        p.Fill(Palette::Soil.Lighter(0.35));
        p.Rect(0, 10, 192, 8);
        p.Fill(Palette::LeafGreen.WithAlpha(0.55));
        p.Rect(0, 102, 192, 8);
        p.Fill(Palette::LeafGreen.WithAlpha(0.55));
        for (int k = 0; k < 6; ++k) {
            // Centres fall from y 30 to 88, so with a half height of 9 the stones stay on the
            // earth between the two grass edges. The half width cycles through 16, 20 and 24.
            const double x = std::fmod(k * 53.0 + 20, 192), y = 30 + std::fmod(k * 29.0, 60);
            p.Ellipse(x, y, 16 + k % 3 * 4, 9);
            p.Shape(Palette::Grey.Lighter(0.2), 0.6);
        }
    }, 2.0));
    // A stone well with a wooden roof.
    c.Add(Prop("yard_well", 200, 240, 0.5, 0, [](Painter& p) {
        // The posts run down to y 170, behind the stone wall that begins at 160, so their feet are
        // hidden.
        p.Rect(46, 40, 10, 130);
        p.Shape(Palette::DarkWood, 0.7);
        p.Rect(144, 40, 10, 130);
        p.Shape(Palette::DarkWood, 0.7);
        p.Poly({{20, 52}, {100, 6}, {180, 52}});
        p.Shape(Palette::Brick);
        p.Line(56, 100, 144, 100, Palette::DarkWood, 6);
        p.Line(100, 100, 100, 140, Palette::Outline, 2);
        p.RoundRect(88, 140, 24, 20, 4);
        p.Shape(Palette::Wood);
        p.RoundRect(20, 160, 160, 78, 14);
        p.Shape(Palette::Grey);
        for (double y = 178; y < 236; y += 18)
            for (double x = 30 + (static_cast<int>(y) % 36 ? 14 : 0); x < 170; x += 30) {
                p.RoundRect(x, y, 26, 14, 4);
                p.Fill(Palette::Grey.Lighter(0.2));
            }
        // The water is painted last: its ellipse starts at y 150 and covers the lower part of the
        // bucket, which hangs from 140 to 160 and so seems to dip into the well.
        p.Ellipse(100, 162, 76, 12);
        p.Shape(Palette::Navy.Mix(Palette::Sky, 0.3));
    }));
    // A scarecrow in a straw hat.
    c.Add(Prop("yard_scarecrow", 150, 230, 0.5, 0, [](Painter& p) {
        // The pole and crossbar come first and the coat is painted over them, so just the ends of
        // the arms and the foot of the pole stick out.
        p.Line(75, 60, 75, 228, Palette::DarkWood, 8);
        p.Line(14, 110, 136, 110, Palette::DarkWood, 7);
        p.Poly({{40, 96}, {110, 96}, {118, 170}, {32, 170}});
        p.Shape(Palette::Blue.Mix(Palette::Grey, 0.3));
        p.Rect(60, 120, 14, 14);
        p.Fill(Palette::Red);
        p.Circle(75, 66, 28);
        p.Shape(Palette::Paper);
        p.Circle(65, 64, 4);
        p.Fill(Palette::Black);
        p.Circle(85, 64, 4);
        p.Fill(Palette::Black);
        // With y growing downwards, 20 to 160 degrees is the lower part of the circle, which makes
        // the mouth a smile.
        p.Arc(75, 72, 10, 20, 160);
        p.Stroke(Palette::Black, 3);
        // The brim and crown follow the face because they cover the top of the head, which begins
        // at y 38.
        p.Ellipse(75, 42, 56, 12);
        p.Shape(Palette::LightGold.Darker(0.1));
        p.Ellipse(75, 32, 26, 18);
        p.Shape(Palette::LightGold.Darker(0.1));
    }));
    // A water barrel, a watering can and a hoe leaning on it.
    c.Add(Prop("yard_tools", 190, 170, 0.5, 0, [](Painter& p) {
        p.Line(150, 6, 170, 168, Palette::DarkWood, 6);
        p.Poly({{140, 2}, {168, 2}, {164, 18}, {144, 18}});
        p.Shape(Palette::Steel);
        p.RoundRect(14, 40, 96, 128, 16);
        p.Shape(Palette::Wood);
        for (double y : {62.0, 142.0}) p.Line(16, y, 108, y, Palette::DarkGrey, 6);
        p.Ellipse(62, 42, 46, 10);
        p.Shape(Palette::Sky);
        // The can starts at x 104 and the barrel ends at 110, so the can stands slightly in front
        // of it.
        p.RoundRect(104, 120, 54, 46, 10);
        p.Shape(Palette::Green.Lighter(0.2));
        p.Line(156, 130, 182, 112, Palette::Green.Lighter(0.2), 8);
        // From 180 to 360 degrees is the upper half of the circle: the handle over the can.
        p.Arc(130, 124, 18, 180, 360);
        p.Stroke(Palette::Outline, 4);
    }));
    // A bed of flowers along the fence.
    c.Add(Prop("yard_flowers", 220, 70, 0.5, 0, [](Painter& p) {
        // Here the leaves come first and the blossoms stand in front of them, the reverse of the
        // street planter, where the box covers the stems. Seed 7 gives a different scatter from
        // the planter's 3.
        for (int k = 0; k < 7; ++k) Leaf(p, 16 + k * 30, 66, 34, -60 - (k % 3) * 30, Palette::LeafGreen);
        Flowers(p, 14, 8, 190, 10, 7);
    }));
    // A low edge of pebbles around a plot bed.
    c.Add(Prop("yard_stones", 260, 170, 0.5, 0.5, [](Painter& p) {
        for (int k = 0; k < 18; ++k) {
            // Eighteen stones, 20 degrees apart, turned by 0.1 so that none lies exactly on an
            // axis. The ring plus a stone's half width comes to nearly 130 px, just inside the 260
            // px sprite, and the middle stays empty for the bed.
            const double a = k * M_PI / 9 + 0.1;
            p.Ellipse(130 + std::cos(a) * 120, 85 + std::sin(a) * 74, 10, 7);
            p.Shape(Palette::Grey.Lighter(0.1 + (k % 3) * 0.1), 0.6);
        }
    }));
}
}  // namespace

void RoomProps::Add(SpriteCatalog& c) {
    // The four calls share nothing but the catalogue, and none uses what another has added.
    HallProps(c);
    KitchenProps(c);
    StreetProps(c);
    YardProps(c);
}
