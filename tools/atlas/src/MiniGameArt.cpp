// Balloon darts, maze ball and hair-plucking pictures: backdrops, the disk and its balloons, darts, the wooden
// maze tray with its bars, stars and marble, and the chef's face with his stray hairs.
#include "MiniGameArt.h"

#include <cmath>

#include "UiArt.h"

namespace {
// Cairo's own arc calls and std::cos/std::sin take radians, while Painter's Arc and Rotate take
// degrees here. This constant serves the first kind, so don't mix the two when copying a shape.
constexpr double kPi = 3.14159265358979323846;

// Builds the sprite record that the calls below hand to the catalog. The designated initializers
// must follow the field order of SpriteDef. pivotY counts up from the bottom edge: mg_hair has its
// root at y 133 of 140 and passes 0.03, while mg_dart has its point at y 2 of 196 and passes 0.97.
SpriteDef Mg(const std::string& name, int w, int h, std::function<void(Painter&)> draw,
             std::array<int, 4> border = {0, 0, 0, 0}, double pivotY = 0.5) {
    return {.name = name,
            .family = "mini-games",
            .w = w,
            .h = h,
            .pivotY = pivotY,
            .border = border,
            .draw = std::move(draw)};
}

// The index is part of the sprite name: ballon0 is red, ballon1 gold, ballon2 blue. The pop's
// scraps and the street stall take their colours from here too, and their loops count to 3, so a
// change of length must be followed there.
const Color kBalloon[3] = {Palette::Red, Palette::Gold, Palette::Blue};

// A filled pie slice of a circle (angles in radians).
void Slice(Painter& p, double cx, double cy, double r, double a0, double a1) {
    // Builds the path and leaves painting to the caller's next Shape call. The new path drops
    // leftovers, the arc joins itself to the centre with a straight edge, and closing the path
    // adds the second edge.
    cairo_t* cr = p.Cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
}

// A pennant string across the top of a backdrop.
void Bunting(Painter& p, double y0, double sag, int flags) {
    const double W = p.W();
    // The string is a short piece of a very large circle whose lowest point is (W/2, y0 + sag).
    // With W 720, y0 200 and sag 60 the centre is at y -1180 and the radius 1440, so the bottom is
    // at 260. Sixteen degrees to either side reach about 397 px, past the 360 px half width, so
    // the ends stay out of sight.
    p.Arc(W / 2, y0 - W * 2 + sag, W * 2, 90 - 16, 90 + 16);
    p.Stroke(Palette::Outline, 2);
    const Color cols[4] = {Palette::Red, Palette::Gold, Palette::Blue, Palette::Green};
    for (int i = 0; i < flags; ++i) {
        double x = W * (i + 0.5) / flags;
        // t runs from near -1 at the left to near 1 at the right, and the parabola puts a flag at
        // y0 + sag in the middle and close to y0 at the sides. Of 11 flags on a 720 px canvas,
        // flag 5 has x 360, t 0 and y 260, while flag 0 has x about 33 and y about 210.
        double t = (x - W / 2) / (W / 2);
        double y = y0 + sag * (1 - t * t);
        p.Poly({{x - 14, y}, {x + 14, y}, {x, y + 30}});
        p.Shape(cols[i % 4], 0.6);
    }
}

// An arrow pointing up with a soft glow around it: the "pull this way" hint.
void PullArrow(Painter& p, double cx, double top, double len) {
    cairo_t* cr = p.Cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, top + len / 2, 4, cx, top + len / 2, len * 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, top + len / 2, len * 0.7, 0, 2 * kPi);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this gives up the one from the create call.
    // Without it the pattern would leak on each draw.
    cairo_pattern_destroy(glow);
    // All widths follow from the length, so the arrow keeps its form at any size. For len 96 the
    // head is about 40 px high and 65 px wide, and the stem about 27 px wide.
    const double head = len * 0.42, half = len * 0.34, stem = len * 0.14;
    p.Poly({{cx, top}, {cx + half, top + head}, {cx + stem, top + head}, {cx + stem, top + len},
            {cx - stem, top + len}, {cx - stem, top + head}, {cx - half, top + head}});
    p.Shape(Palette::Gold, 1.3);
    p.Poly({{cx, top + 8}, {cx + half * 0.55, top + head - 4}, {cx - half * 0.55, top + head - 4}});
    p.Fill(Palette::LightGold);
}
}  // namespace

// Registers the sprites of the three games, one section per game. The drawing code is stored as a
// callable, so loop values are captured by copy. The names also steer paging in PageGroupOf: those
// ending in "_entrance" go to the "out_1" group with the street, the other "mg_" and "ballon"
// names to "minigames", so a rename can move a sprite to other pages.
void MiniGameArt::Add(SpriteCatalog& c) {
    // --- balloon darts ---
    c.Add(SpriteCatalog::Shrink(Mg("mg_bg_fair", 720, 1280, [](Painter& p) {
        // A striped fair tent seen from inside, a scalloped valance, bunting and a wooden counter.
        const double W = p.W(), H = p.H();
        p.Rect(0, 0, W, H);
        p.ShapeV(Palette::Red.Lighter(0.1), Palette::DeepRed, 0, H, 0);
        // Steps of two paint stripes 0, 2, 4, 6 and 8 of nine, each 80 px wide, so both edges of
        // the tent are cream and the red ground shows through between them.
        for (int i = 0; i < 9; i += 2) {
            p.Rect(i * W / 9, 0, W / 9, H);
            p.Fill(Palette::Cream.WithAlpha(0.9));
        }
        for (int i = 0; i < 9; ++i) {
            p.Rect(i * W / 9 + W / 9 - 3, 0, 3, H);
            p.Fill(Color{0, 0, 0, 0.06});
        }
        p.Rect(0, 0, W, 150);
        p.Shape(Palette::DeepRed, 0);
        // Eight half circles of radius 45 stand side by side across 720 px. With y growing
        // downward, 0 to 180 degrees is the lower half, so the scallops hang from y 150 to 195.
        // The gold strip comes afterwards and covers their straight upper edges.
        for (int i = 0; i < 8; ++i) {
            p.Arc(W * (i + 0.5) / 8, 150, W / 16, 0, 180);
            p.Shape(i % 2 ? Palette::Gold : Palette::DeepRed);
        }
        p.Rect(0, 140, W, 12);
        p.Fill(Palette::Gold);
        Bunting(p, 200, 60, 11);
        // Light pooling on the back wall behind the disk.
        cairo_t* cr = p.Cr();
        cairo_pattern_t* g = cairo_pattern_create_radial(W / 2, H * 0.42, 40, W / 2, H * 0.42, W * 0.75);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.8, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.8, 0);
        cairo_set_source(cr, g);
        // Painting the whole canvas is harmless here: the last stop has alpha 0, and a Cairo
        // gradient carries its last colour on beyond the outer circle. It must come before the
        // counter, which would otherwise be tinted too.
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // The counter at the front.
        p.Rect(0, H - 230, W, 230);
        p.ShapeV(Palette::Wood, Palette::DarkWood, H - 230, H, 0);
        p.Rect(0, H - 236, W, 26);
        p.Shape(Palette::LightWood, 0.8);
        // The seams start at H - 206, just under the top board, which ends at H - 210. Starting at
        // 1 and stopping before 6 leaves out the two canvas edges.
        for (int i = 1; i < 6; ++i) p.Line(i * W / 6, H - 206, i * W / 6, H, Palette::DarkWood.Darker(0.2), 3);
    }), 0.375));
    for (int k = 0; k < 3; ++k) {
        const Color col = kBalloon[k];
        // The colour is captured by value because the loop variable is gone once the iteration
        // ends, while the stored callable lives on.
        c.Add(Mg("ballon" + std::to_string(k), 100, 130, [col](Painter& p) {
            cairo_t* cr = p.Cr();
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 100);
            cairo_curve_to(cr, 42, 110, 58, 118, 48, 128);
            p.Stroke(Palette::Outline, 2);
            // The order string, knot, body hides the joins: the string starts at y 100 inside the
            // knot, and the knot's tip at y 93 lies under the body, which ends at y 95.
            p.Poly({{43, 102}, {50, 93}, {57, 102}});
            p.Shape(col.Darker(0.2), 0.8);
            // Egg-shaped body, a darker lower side and the highlight.
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 4);
            // The two curves mirror each other about x 50 (control points 100 and 98 against 0 and
            // 2). Change them in pairs. The control points lie outside the shape: halfway down the
            // right curve x is about 87, so the body stays clear of the canvas edge.
            cairo_curve_to(cr, 100, 4, 98, 70, 50, 95);
            cairo_curve_to(cr, 2, 70, 0, 4, 50, 4);
            cairo_close_path(cr);
            p.ShapeV(col.Lighter(0.1), col.Darker(0.12), 4, 95);
            p.Ellipse(34, 30, 9, 15);
            p.Fill(Color{1, 1, 1, 0.55});
            p.Circle(30, 52, 3.5);
            p.Fill(Color{1, 1, 1, 0.45});
        }));
    }
    // The pop: a flash, then scraps flying off, then a few last specks.
    for (int f = 0; f < 3; ++f) {
        c.Add(Mg("mg_pop" + std::to_string(f), 130, 130, [f](Painter& p) {
            // The burst sits above the canvas middle because a ballon sprite, also 130 px high,
            // has its body at y 4 to 95 and only string and knot below.
            const double cx = 65, cy = 55;
            if (f == 0) {
                // Ten spikes at 36 degrees close the full circle. Their bases lie about 17 px from
                // the centre, so the white disc of radius 18 drawn afterwards hides them. This
                // frame returns early and has no scraps.
                for (int i = 0; i < 10; ++i) {
                    p.Save();
                    p.Translate(cx, cy);
                    p.Rotate(i * 36);
                    p.Poly({{-5, -16}, {0, -50}, {5, -16}});
                    p.Shape(i % 2 ? Palette::LightGold : Palette::White, 0.6);
                    p.Restore();
                }
                p.Circle(cx, cy, 18);
                p.Shape(Palette::White, 0.6);
                return;
            }
            // From frame 1 to frame 2 the ring of scraps widens from 40 to 56 px while the scraps
            // shrink from 16 by 8 to 10 by 6, which reads as flying apart.
            const double r = f == 1 ? 40 : 56;
            for (int i = 0; i < 9; ++i) {
                double a = i * 2 * kPi / 9 + f * 0.3;
                double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
                p.Save();
                p.Translate(x, y);
                // The turn differs from the 40 degree spacing of the ring, so the scraps look
                // tumbled and not lined up, and the 30 degrees per frame keep them spinning.
                p.Rotate(i * 47 + f * 30);
                p.RoundRect(-8, -4, f == 1 ? 16 : 10, f == 1 ? 8 : 6, 3);
                p.Shape(kBalloon[i % 3], 0.6);
                p.Restore();
            }
            if (f == 1) {
                p.Circle(cx, cy, 22);
                p.Stroke(Palette::White.WithAlpha(0.8), 5);
            }
        }));
    }
    // The pivot lies about 6 px below the top edge, close to the steel point, so a dart placed or
    // turned about its pivot keeps its point where it hits.
    c.Add(Mg("mg_dart", 66, 196, [](Painter& p) {
        // Steel point, red and gold barrel, wooden shaft and two-colour flights.
        p.Poly({{33, 2}, {39, 40}, {27, 40}});
        p.ShapeV(Palette::White, Palette::Steel, 2, 40);
        p.RoundRect(24, 38, 18, 40, 7);
        p.Shape(Palette::Red);
        for (double y : {48.0, 58.0, 68.0}) p.Line(25, y, 41, y, Palette::Gold, 3);
        p.RoundRect(29, 76, 8, 70, 3);
        p.Shape(Palette::LightWood, 0.8);
        p.Poly({{33, 128}, {4, 192}, {14, 192}, {33, 170}});
        p.Shape(Palette::Gold);
        p.Poly({{33, 128}, {62, 192}, {52, 192}, {33, 170}});
        p.Shape(Palette::Red);
        // The third flight is seen edge on. It is drawn last to cover the line at x 33 where the
        // gold and the red flight meet.
        p.Poly({{30, 124}, {36, 124}, {36, 194}, {30, 194}});
        p.Shape(Palette::DeepRed, 0.6);
        p.Shine(27, 42, 5, 12);
    }, {}, 0.97));
    c.Add(SpriteCatalog::Shrink(Mg("mg_disk", 720, 720, [](Painter& p) {
        const double cx = 360, cy = 360;
        // The shadow's lower edge is 360 + 8 + 352 = 720, exactly the canvas height, so neither
        // the radius nor the offset can grow without being cut off.
        p.Circle(cx, cy + 8, 352);
        p.Shape(Palette::DarkWood.Darker(0.3), 0);
        p.Circle(cx, cy, 352);
        p.Shape(Palette::DarkWood, 1.5);
        p.Circle(cx, cy, 330);
        p.Shape(Palette::Gold, 1.0);
        // Twenty slices of 18 degrees. The count must stay even, or the last slice and slice 0
        // would have the same colour side by side. Radius 314 leaves a 16 px gold ring inside the
        // 330 circle.
        for (int i = 0; i < 20; ++i) {
            Slice(p, cx, cy, 314, i * kPi / 10, (i + 1) * kPi / 10);
            p.Shape(i % 2 ? Palette::Cream : Palette::Red.Lighter(0.15), 0.5);
        }
        for (int r : {236, 150}) {
            p.Circle(cx, cy, r);
            p.Stroke(Palette::Outline.WithAlpha(0.7), 4);
        }
        // Studs round the rim.
        for (int i = 0; i < 24; ++i) {
            // Studs stand 15 degrees apart at radius 341, the middle of the dark rim between 330
            // and 352.
            double a = i * kPi / 12;
            p.Circle(cx + std::cos(a) * 341, cy + std::sin(a) * 341, 6);
            p.Shape(Palette::LightGold, 0.6);
        }
        p.Circle(cx, cy, 46);
        p.Shape(Palette::Gold);
        p.Circle(cx, cy, 20);
        p.Shape(Palette::DeepRed);
        p.Shine(cx - 22, cy - 26, 10, 6);
    }), 0.7));
    c.Add(Mg("mg_disk_stand", 130, 210, [](Painter& p) {
        // Two splayed wooden legs and a crossbar holding the disk up.
        p.Poly({{56, 0}, {74, 0}, {40, 206}, {18, 206}});
        p.Shape(Palette::Wood);
        p.Poly({{56, 0}, {74, 0}, {112, 206}, {90, 206}});
        p.Shape(Palette::Wood);
        p.RoundRect(26, 120, 78, 16, 6);
        p.Shape(Palette::DarkWood);
        // This block goes on last to hide where the two legs cross. The pivot of 1.0 is the top
        // edge, so the stand hangs down from the point where it is placed.
        p.RoundRect(44, 0, 42, 36, 8);
        p.Shape(Palette::DarkWood);
    }, {}, 1.0));
    c.Add(Mg("mg_aim", 96, 96, [](Painter& p) {
        p.Circle(48, 48, 34);
        p.Fill(Color{1, 1, 1, 0.18});
        p.Circle(48, 48, 36);
        // Two strokes on one radius: the 9 px dark one shows 2 px on either side of the 5 px red
        // one, which keeps the ring readable on any ground.
        p.Stroke(Palette::Outline, 9);
        p.Circle(48, 48, 36);
        p.Stroke(Palette::Red, 5);
        // The first element names its type because a bare inner brace list gives the compiler
        // nothing to deduce from; the later ones then convert to it. The same holds for the other
        // coordinate lists below.
        for (auto [x0, y0, x1, y1] : {std::array<double, 4>{48, 4, 48, 28}, {48, 68, 48, 92}, {4, 48, 28, 48}, {68, 48, 92, 48}})
            p.OutlineLine(x0, y0, x1, y1, Palette::Red, 5);
        p.Circle(48, 48, 5);
        p.Shape(Palette::Red, 0.6);
    }));
    c.Add(Mg("mg_dart_bundle", 180, 180, [](Painter& p) {
        // A balloon with three darts fanned in front of it: the darts shop's picture.
        p.Line(112, 92, 108, 130, Palette::Outline, 2);
        p.Ellipse(112, 56, 40, 46);
        p.ShapeV(Palette::Gold.Lighter(0.1), Palette::Gold.Darker(0.1), 10, 102);
        p.Ellipse(98, 40, 8, 13);
        p.Fill(Color{1, 1, 1, 0.5});
        for (int i = 0; i < 3; ++i) {
            p.Save();
            // The origin is moved to the butt shared by the three darts and each is drawn upward
            // to y -150. Turns of -28, -10 and 8 degrees about that point make the fan.
            p.Translate(70, 170);
            p.Rotate(-28 + i * 18);
            p.Poly({{0, -150}, {5, -124}, {-5, -124}});
            p.Shape(Palette::Steel);
            p.RoundRect(-6, -126, 12, 30, 5);
            p.Shape(i == 1 ? Palette::Blue : Palette::Red);
            p.RoundRect(-2.5, -98, 5, 62, 2);
            p.Shape(Palette::LightWood, 0.7);
            p.Poly({{0, -50}, {-16, -8}, {0, -20}, {16, -8}});
            p.Shape(Palette::Gold);
            p.Restore();
        }
    }));
    // Pivot 0.0 sets the stall on its bottom edge, as a thing standing on the street.
    c.Add(Mg("mg_ballon_entrance", 200, 220, [](Painter& p) {
        // Stall with balloons: the darts game's door in the street.
        p.RoundRect(20, 110, 160, 100, 8);
        p.Shape(Palette::Wood);
        p.Poly({{10, 120}, {30, 86}, {170, 86}, {190, 120}});
        p.Shape(Palette::Red);
        for (int i = 0; i < 4; ++i) {
            p.Poly({{30 + i * 35, 86}, {47 + i * 35, 86}, {47 + i * 35, 120}, {30 + i * 35, 120}});
            p.Fill(Palette::White.WithAlpha(0.85));
        }
        for (int i = 0; i < 3; ++i) {
            p.Line(60 + i * 40, 40 + (i % 2) * 10, 100, 86, Palette::Outline, 1.5);
            p.Ellipse(60 + i * 40, 30 + (i % 2) * 10, 20, 24);
            p.Shape(kBalloon[i]);
        }
        p.Circle(100, 160, 30);
        p.Shape(Palette::Cream);
        p.Circle(100, 160, 18);
        p.Shape(Palette::Red);
        p.Circle(100, 160, 6);
        p.Shape(Palette::Gold);
    }, {}, 0.0));

    // --- maze ball ---
    c.Add(Mg("mg_maze_entrance", 200, 220, [](Painter& p) {
        p.RoundRect(20, 90, 160, 120, 8);
        p.Shape(Palette::Teal);
        p.RoundRect(34, 104, 132, 92, 4);
        p.Shape(Palette::Cream);
        for (auto [x0, y0, x1, y1] : {std::array<double, 4>{50, 120, 150, 120}, {50, 120, 50, 180}, {80, 150, 150, 150},
                                      {110, 180, 150, 180}, {80, 150, 80, 180}})
            p.Line(x0, y0, x1, y1, Palette::DarkWood, 6);
        p.Circle(130, 166, 8);
        p.Shape(Palette::Red);
        p.Poly({{10, 96}, {100, 30}, {190, 96}});
        p.Shape(Palette::DeepRed);
        UiArt::Star(p, 100, 66, 18, Palette::Gold);
    }, {}, 0.0));
    c.Add(SpriteCatalog::Shrink(Mg("mg_bg_maze", 720, 1280, [](Painter& p) {
        // A games-room wall: teal wainscot below, warm paper with a lattice above.
        const double W = p.W(), H = p.H();
        p.Rect(0, 0, W, H);
        p.ShapeV(Palette::Paper.Lighter(0.2), Palette::Paper, 0, H, 0);
        // A line drifts H * 0.6 = 768 px sideways on its way down, so the loop starts well left of
        // the canvas. The one for i = -8 runs from x -720 to 48 and is needed to fill the lower
        // left of the paper.
        for (int i = -8; i < 16; ++i) {
            p.Line(i * 90, 0, i * 90 + H * 0.6, H, Palette::LightWood.WithAlpha(0.25), 3);
            p.Line(i * 90 + H * 0.6, 0, i * 90, H, Palette::LightWood.WithAlpha(0.25), 3);
        }
        p.Rect(0, 0, W, 130);
        p.Shape(Palette::Teal.Darker(0.15), 0);
        p.Rect(0, 124, W, 12);
        p.Fill(Palette::Gold);
        p.Rect(0, H - 250, W, 250);
        p.ShapeV(Palette::Teal, Palette::Teal.Darker(0.25), H - 250, H, 0);
        p.Rect(0, H - 258, W, 16);
        p.Shape(Palette::LightWood, 0.8);
        for (int i = 0; i < 5; ++i) {
            p.RoundRect(30 + i * 140, H - 220, 110, 180, 10);
            p.Stroke(Palette::Teal.Darker(0.35), 4);
        }
    }), 0.375));
    // The tray the maze sits in: a thick wooden frame, lit from the top left, round a felt floor that lies
    // lower (its shade falls along the top and left inside the frame). Tiled to the strip's size.
    c.Add(Mg("mg_maze_floor", 128, 128, [](Painter& p) {
        p.RoundRect(2, 4, 124, 122, 22);
        p.Shape(Palette::DarkWood.Darker(0.2), 1.2);
        // The frame is 118 px high on a darker shape that reaches 6 px lower, and the strip left
        // showing is the tray's thickness.
        p.RoundRect(2, 2, 124, 118, 22);
        p.Shape(Palette::Wood, 1.2);
        p.RoundRect(6, 5, 116, 8, 4);
        p.Fill(Palette::LightWood.WithAlpha(0.8));
        p.RoundRect(20, 20, 88, 88, 8);
        p.Fill(Palette::DarkWood.Darker(0.1));
        p.Rect(24, 24, 84, 84);
        p.Fill(Palette::Green.Darker(0.12));
        // Starts 5 px further right and down than the dark green below it but ends at the same
        // 108, so the shade remains along the top and left sides alone.
        p.Rect(29, 29, 79, 79);
        p.Fill(Palette::Green.Lighter(0.2));
        // The felt's weave: small diamonds every 20 px in the repeating middle (34..94), so the tray shown
        // "Tiled" keeps a texture at any size.
        for (double y = 44; y < 100; y += 20)
            for (double x = 44; x < 100; x += 20) {
                // Centres fall at 44, 64 and 84, that is 10 px inside both ends of the 60 px
                // middle. The gap across a tile join is then 20 px as well and no seam shows.
                // Spacing, start and the border of 34 must change together.
                p.Poly({{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}});
                p.Fill(Palette::Green.Lighter(0.08));
            }
        // The studs lie wholly inside the 34 px corners, outside the repeating middle, so there is
        // one in each corner at any tray size.
        for (double x : {11.0, 117.0})
            for (double y : {11.0, 111.0}) {
                p.Circle(x, y, 4);
                p.Shape(Palette::Gold, 0.5);
            }
    }, {34, 34, 34, 34}));
    // A wall of the maze is a little lacquered counter seen from above: red top, gold trim, brass caps at
    // the ends and a shadow on the felt below its right and lower sides.
    c.Add(Mg("mg_maze_wall", 40, 40, [](Painter& p) {
        // The shadow reaches 39 on both axes and the body 35, so 4 px show at the right and below.
        p.RoundRect(5, 6, 34, 33, 8);
        p.Fill(Palette::Black.WithAlpha(0.3));
        p.RoundRect(1, 1, 34, 34, 8);
        p.Shape(Palette::DarkWood);
        p.RoundRect(5, 4, 26, 26, 6);
        p.Fill(Palette::Red);
        p.RoundRect(9, 8, 18, 18, 4);
        p.Stroke(Palette::LightGold, 2);
        p.RoundRect(7, 5, 22, 3, 1.5);
        p.Fill(Color{1, 1, 1, 0.3});
        // The caps span about 3 to 9 and 27 to 33, inside the 14 px borders of the 40 px picture,
        // and so stay out of the middle part from 14 to 26.
        for (double x : {6.0, 30.0})
            for (double y : {6.0, 29.0}) {
                p.Circle(x, y, 2.6);
                p.Fill(Palette::Gold);
            }
    }, {14, 14, 14, 14}));
    c.Add(Mg("mg_maze_star", 64, 64, [](Painter& p) {
        UiArt::Star(p, 32, 34, 28, Palette::Gold);
        p.Shine(26, 26, 4, 3);
    }));
    c.Add(Mg("mg_maze_goal", 140, 140, [](Painter& p) {
        // The last star: bigger, with rays and a ribbon, so the finish reads from afar.
        for (int i = 0; i < 12; ++i) {
            p.Save();
            p.Translate(70, 66);
            p.Rotate(i * 30);
            p.Poly({{-7, -30}, {0, -66}, {7, -30}});
            p.Fill(Palette::LightGold.WithAlpha(0.8));
            p.Restore();
        }
        p.Poly({{46, 96}, {34, 136}, {52, 126}, {60, 138}, {66, 100}});
        p.Shape(Palette::Red);
        p.Poly({{94, 96}, {106, 136}, {88, 126}, {80, 138}, {74, 100}});
        p.Shape(Palette::Red);
        // Drawn after rays and ribbon tails to cover their inner ends.
        UiArt::Star(p, 70, 68, 46, Palette::Gold);
        UiArt::Star(p, 70, 70, 24, Palette::LightGold);
        p.Shine(58, 50, 7, 5);
    }));
    c.Add(Mg("mg_maze_ball", 64, 64, [](Painter& p) {
        // A glass marble with a twist of colour inside.
        p.Circle(32, 34, 28);
        p.Fill(Color{0, 0, 0, 0.15});
        p.Circle(32, 32, 27);
        // The gradient's 5 and 59 are the circle's top and bottom, 32 minus and plus 27; keep them
        // in step with the radius.
        p.ShapeV(Palette::Red.Lighter(0.15), Palette::DeepRed, 5, 59);
        cairo_t* cr = p.Cr();
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 40);
        cairo_curve_to(cr, 24, 14, 40, 50, 50, 24);
        p.Stroke(Palette::LightGold, 5);
        p.Ellipse(22, 20, 8, 5);
        p.Fill(Color{1, 1, 1, 0.7});
    }));
    c.Add(Mg("mg_maze_safe", 72, 72, [](Painter& p) {
        p.Circle(36, 36, 30);
        p.Shape(Palette::Green.Lighter(0.3));
        p.Circle(36, 36, 18);
        p.Shape(Palette::Green);
        // The false keeps the line open, so the stroke gives a tick and not a triangle.
        p.Poly({{28, 36}, {34, 42}, {46, 28}}, false);
        p.Stroke(Palette::White, 4);
    }));
    c.Add(Mg("mg_maze_flag", 72, 110, [](Painter& p) {
        p.OutlineLine(16, 10, 16, 104, Palette::DarkWood, 5);
        p.Poly({{18, 12}, {66, 28}, {18, 46}});
        p.Shape(Palette::Green);
        UiArt::Star(p, 34, 29, 8, Palette::White);
        p.Ellipse(16, 104, 12, 4);
        p.Shape(Palette::Grey);
    }, {}, 0.05));
    c.Add(Mg("mg_maze_hit", 96, 96, [](Painter& p) {
        for (int i = 0; i < 8; ++i) {
            p.Save();
            p.Translate(48, 48);
            p.Rotate(i * 45);
            p.Poly({{-6, -14}, {0, -44}, {6, -14}});
            p.Shape(i % 2 ? Palette::Orange : Palette::LightGold, 0.7);
            p.Restore();
        }
        p.Circle(48, 48, 16);
        p.Shape(Palette::White);
    }));
    c.Add(Mg("mg_maze_balls", 180, 180, [](Painter& p) {
        // Two marbles in a little wooden dish: the maze shop's picture.
        p.Ellipse(90, 140, 80, 30);
        p.Shape(Palette::Wood);
        p.Ellipse(90, 132, 66, 20);
        p.Fill(Palette::DarkWood);
        // The centres are 48 px apart and the radii add up to 68, so the second marble overlaps
        // the first and looks nearer.
        for (auto [x, y] : {std::pair{64.0, 100.0}, {112.0, 96.0}}) {
            p.Circle(x, y, 34);
            p.ShapeV(Palette::Red.Lighter(0.15), Palette::DeepRed, y - 34, y + 34);
            p.Ellipse(x - 12, y - 14, 10, 6);
            p.Fill(Color{1, 1, 1, 0.7});
        }
    }));

    // --- hair plucking ---
    c.Add(SpriteCatalog::Shrink(Mg("mg_bg_pluck", 720, 1280, [](Painter& p) {
        // The kitchen's tiled wall with a shelf of pots; warm light from above.
        const double W = p.W(), H = p.H();
        p.Rect(0, 0, W, H);
        p.ShapeV(Palette::Cream, Palette::Paper, 0, H, 0);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 8; ++x) {
                // Tiles of 86 px on a 92 px grid leave 6 px of joint, and odd rows shift by 46,
                // half a step. The last row runs to y 1002, and the wood drawn later from y 974
                // covers its end.
                p.RoundRect(x * 92 + (y % 2) * 46 - 40, 180 + y * 92, 86, 86, 10);
                p.Fill(Palette::White.WithAlpha(0.55));
            }
        p.Rect(0, 0, W, 150);
        p.Shape(Palette::DeepRed, 0);
        p.Rect(0, 144, W, 12);
        p.Fill(Palette::Gold);
        p.Rect(0, H - 300, W, 300);
        p.ShapeV(Palette::Wood, Palette::DarkWood, H - 300, H, 0);
        p.Rect(0, H - 306, W, 24);
        p.Shape(Palette::LightWood, 0.8);
        for (int i = 1; i < 5; ++i) p.Line(i * W / 5, H - 282, i * W / 5, H, Palette::DarkWood.Darker(0.2), 3);
    }), 0.375));
    c.Add(SpriteCatalog::Shrink(Mg("mg_face", 560, 640, [](Painter& p) {
        // The middle puff reaches y 50 - 76 = -26, which the shift brings to 14. All later
        // coordinates are in this shifted space; the chin at 590 lands at 630 of 640.
        p.Translate(0, 40);  // room for the top of the hat
        p.Ellipse(50, 330, 40, 56);
        p.Shape(Palette::Skin);
        p.Ellipse(50, 330, 20, 30);
        p.Fill(Palette::SkinTan);
        p.Ellipse(510, 330, 40, 56);
        p.Shape(Palette::Skin);
        p.Ellipse(510, 330, 20, 30);
        p.Fill(Palette::SkinTan);
        p.Ellipse(280, 340, 240, 250);
        p.Shape(Palette::Skin, 1.6);
        // Squinting eyes under thick brows, blushing cheeks, a round nose and a worried little mouth.
        for (double x : {190.0, 370.0}) {
            // With y downward, 200 to 340 degrees passes over the top of the circle, giving the
            // arched line of a shut eye.
            p.Arc(x, 310, 34, 200, 340);
            p.Stroke(Palette::Outline, 9);
            p.RoundRect(x - 48, 232, 96, 20, 10);
            p.Shape(Palette::Black);
            // Pushes the cheeks outward from the face's middle at x 280, to 156 and 404.
            p.Ellipse(x + (x < 280 ? -34 : 34), 392, 40, 22);
            p.Fill(Palette::Pink.WithAlpha(0.6));
        }
        p.Ellipse(280, 372, 30, 24);
        p.Shape(Palette::SkinTan);
        p.Shine(268, 362, 6, 4);
        p.Ellipse(280, 466, 46, 24);
        p.Shape(Palette::DeepRed);
        p.Ellipse(280, 478, 22, 10);
        p.Fill(Palette::Pink);
        // Chef's hat: three puffs and a band.
        p.Circle(180, 72, 64);
        p.Shape(Palette::White);
        p.Circle(380, 72, 64);
        p.Shape(Palette::White);
        p.Circle(280, 50, 76);
        p.Shape(Palette::White);
        // The band comes after head and puffs, since it hides the top of the forehead and the
        // puffs' lower edges.
        p.RoundRect(124, 90, 312, 78, 22);
        p.Shape(Palette::White);
        p.Line(150, 150, 410, 150, Palette::Grey, 3);
        // Sweat drop.
        p.Poly({{476, 200}, {492, 236}, {460, 236}});
        p.Shape(Palette::Sky);
        p.Circle(476, 238, 16);
        p.Shape(Palette::Sky);
    }), 0.75));
    c.Add(Mg("mg_hair", 30, 140, [](Painter& p) {
        // One wiry hair, root at the bottom.
        cairo_t* cr = p.Cr();
        // The wide dark pass goes first and the 4 px one on top, leaving a 1.5 px edge. The path
        // is laid anew for each pass, so both strokes follow the same curve.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, 15, 134);
            cairo_curve_to(cr, 4, 100, 26, 64, 12, 30);
            cairo_curve_to(cr, 8, 18, 20, 10, 16, 4);
            p.Stroke(pass ? Palette::Black.Lighter(0.15) : Palette::Outline, pass ? 4 : 7);
        }
        p.Circle(15, 133, 5);
        p.Shape(Palette::Black, 0.5);
    }, {}, 0.03));
    // The arrow spans y 6 to 102 and points up, away from the root of mg_hair, which is drawn root
    // down.
    c.Add(Mg("mg_hair_tip", 90, 110, [](Painter& p) { PullArrow(p, 45, 6, 96); }));
}
