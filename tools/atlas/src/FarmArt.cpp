// The backyard's furniture: plots (open, locked, picked), the growth bar, the seed board, the seller's cart.
#include "FarmArt.h"

#include <cmath>

#include "CropArt.h"
#include "UiArt.h"

namespace {
// Every sprite below passes through here, so all of them share the "farm" family and differ only
// in name, size, pivot and painter. The draw callbacks capture nothing, so the catalog can run
// them after AddCommon has returned. Callers that leave out the last argument get the middle
// pivot, 0.5.
SpriteDef Farm(const std::string& name, int w, int h, std::function<void(Painter&)> draw, double pivotY = 0.5) {
    return {.name = name, .family = "farm", .w = w, .h = h, .pivotY = pivotY, .draw = std::move(draw)};
}
}  // namespace

void FarmArt::AddCrop(SpriteCatalog& c, int id, const std::string& seedName) { CropArt::Add(c, id, seedName); }

void FarmArt::AddCommon(SpriteCatalog& c) {
    c.Add(Farm("farm_plot", 220, 130, [](Painter& p) {
        p.Ellipse(110, 70, 104, 52);
        p.Shape(Palette::DarkSoil);
        p.Ellipse(110, 64, 98, 46);
        p.Shape(Palette::Soil);
        // Three furrows centred at x 60, 110 and 160.
        for (int i = -1; i <= 1; ++i) {
            p.Arc(110 + i * 50, 80, 22, 200, 340);
            p.Stroke(Palette::DarkSoil, 4);
        }
    }));
    c.Add(Farm("farm_plot_locked", 220, 130, [](Painter& p) {
        // Grass not dug yet, with a padlock: the backyard opens at a later restaurant level.
        p.Ellipse(110, 70, 104, 52);
        p.Shape(Palette::Green.Darker(0.2));
        // Six pixels smaller in both radii and raised by six, so both ellipses touch at y 18 while
        // the darker one shows 12 pixels deep at the bottom (110 to 122), which gives the plot its
        // thickness.
        p.Ellipse(110, 64, 98, 46);
        p.Shape(Palette::Green);
        for (int i = 0; i < 5; ++i) p.Line(30 + i * 40, 70, 26 + i * 40, 56, Palette::LeafGreen, 3);
        p.Arc(110, 54, 18, 180, 360);
        p.Stroke(Palette::Outline, 12);
        // The same arc is stroked twice, 12 wide and then 7, which leaves a 2.5 pixel outline on
        // each side of the steel. The wide stroke has to come first.
        p.Arc(110, 54, 18, 180, 360);
        p.Stroke(Palette::Steel, 7);
        // The lock body starts at y 52 and is painted after the shackle, hiding the arc's ends at
        // y 54.
        p.RoundRect(86, 52, 48, 40, 8);
        p.Shape(Palette::Gold);
        p.Circle(110, 68, 6);
        p.Fill(Palette::Outline);
        p.Rect(108, 70, 4, 12);
        p.Fill(Palette::Outline);
    }));
    c.Add(Farm("farm_plot_select", 250, 160, [](Painter& p) {
        // The plot being planted: a warm glowing rim.
        p.Ellipse(125, 84, 118, 66);
        // The halo reaches 118 + 6 = 124 pixels from the centre at x 125, one pixel short of the
        // canvas edge, so a wider stroke would be cut off.
        p.Stroke(Palette::LightGold.WithAlpha(0.55), 12);
        p.Ellipse(125, 84, 112, 60);
        p.Stroke(Palette::Gold, 4);
    }));
    c.Add(Farm("farm_plant_hint", 72, 72, [](Painter& p) {
        // An empty plot invites planting: a sprout in a light ring with a plus.
        p.Circle(36, 36, 30);
        p.Shape(Palette::Cream.WithAlpha(0.85), 0.6);
        p.OutlineLine(36, 52, 36, 34, Palette::Green, 3);
        p.Save();
        p.Translate(36, 36);
        p.Rotate(-45);
        // The leaf's centre is 9 above the origin and its radius is 9, so its lower tip sits on
        // the pivot at (36, 36) and the rotation swings it about the stem. Save and Restore keep
        // the second leaf and the badge from inheriting this turn.
        p.Ellipse(0, -9, 5, 9);
        p.Shape(Palette::LeafGreen, 0.6);
        p.Restore();
        p.Save();
        p.Translate(36, 36);
        p.Rotate(45);
        p.Ellipse(0, -9, 5, 9);
        p.Shape(Palette::LeafGreen, 0.6);
        p.Restore();
        p.Circle(54, 18, 11);
        p.Shape(Palette::Gold, 0.6);
        p.Line(48, 18, 60, 18, Palette::White, 3);
        p.Line(54, 12, 54, 24, Palette::White, 3);
    }));
    c.Add(Farm("farm_reap", 96, 110, [](Painter& p) {
        // Ready to pick: a speech bubble holding a basket.
        p.RoundRect(6, 6, 84, 80, 22);
        // The bubble's body has no Shape call of its own; it relies on Poly adding to the same
        // path, so that one call paints body and tail together.
        p.Poly({{38, 84}, {48, 104}, {58, 84}});
        p.Shape(Palette::White);
        p.Poly({{20, 44}, {76, 44}, {68, 76}, {28, 76}});
        p.Shape(Palette::LightWood);
        // The slats lean inwards with the basket's taper: 34 to 36, 48 to 48, 62 to 60.
        for (int i = 0; i < 3; ++i) p.Line(34 + i * 14, 46, 36 + i * 12, 74, Palette::Wood, 2);
        p.Arc(48, 44, 22, 180, 360);
        p.Stroke(Palette::Outline, 6);
        p.Arc(48, 44, 22, 180, 360);
        p.Stroke(Palette::LightWood, 3);
        p.Circle(40, 40, 8);
        p.Shape(Palette::Red, 0.6);
        p.Circle(56, 40, 8);
        p.Shape(Palette::Gold, 0.6);
    }));
    // Twelve pixels smaller each way than farm_progress, which leaves a 6 pixel margin when
    // centred on it. Resize the two together.
    c.Add(Farm("farm_progress_fill", 164, 26, [](Painter& p) {
        p.RoundRect(1, 1, 162, 24, 12);
        p.Fill(Palette::Green);
        p.RoundRect(6, 4, 152, 7, 4);
        p.Fill(Palette::Green.Lighter(0.35));
    }));
    c.Add(Farm("farm_seed_board", 680, 500, [](Painter& p) {
        // The seed choice: a wooden board with a cream inset under a caption strip, its pointer below.
        p.Poly({{320, 476}, {340, 500}, {360, 476}});
        p.Shape(Palette::DarkWood);
        // Painted after the pointer, whose base at y 476 is tucked 4 pixels under the board's
        // lower edge at 480.
        p.RoundRect(6, 6, 668, 474, 30);
        p.Shape(Palette::Wood);
        p.RoundRect(22, 22, 636, 442, 22);
        p.Shape(Palette::Cream, 0.6);
        p.RoundRect(60, 30, 560, 56, 16);
        p.Fill(Palette::Paper);
    }));
    c.Add(Farm("farm_cart", 320, 260, [](Painter& p) {
        // Seed seller's cart: striped umbrella, wooden stall, seed bags, wheels.
        p.OutlineLine(160, 40, 160, 150, Palette::DarkWood, 5);
        // Six wedges fan out from (160, 30), each 46.7 wide at the hem, covering x 20 to about
        // 300. They hide the top of the pole, which was drawn first.
        for (int i = 0; i < 6; ++i) {
            cairo_t* cr = p.Cr();
            // Clears any leftover path, so that each wedge is coloured on its own.
            cairo_new_path(cr);
            cairo_move_to(cr, 160, 30);
            cairo_line_to(cr, 20 + i * 46.7, 80);
            cairo_line_to(cr, 20 + (i + 1) * 46.7, 80);
            cairo_close_path(cr);
            p.Shape(i % 2 ? Palette::White : Palette::Red);
        }
        p.RoundRect(30, 140, 260, 70, 8);
        p.Shape(Palette::Wood);
        p.RoundRect(22, 130, 276, 16, 5);
        p.Shape(Palette::LightWood);
        const Color bags[4] = {Palette::Green, Palette::Gold, Palette::Red, Palette::Orange};
        // The index picks both place and colour, so the loop count must match the array. Each
        // badge is centred on its bag: the last bag spans x 228 to 272, its badge sits at 250.
        for (int i = 0; i < 4; ++i) {
            p.RoundRect(48 + i * 60, 104, 44, 32, 8);
            p.Shape(Palette::Paper);
            p.Circle(70 + i * 60, 118, 8);
            p.Shape(bags[i], 0.7);
        }
        for (double x : {70.0, 250.0}) {
            p.Circle(x, 222, 30);
            p.Shape(Palette::DarkWood);
            p.Circle(x, 222, 10);
            p.Shape(Palette::Gold);
        }
    }, 0.0));
    c.Add(Farm("farm_fence", 192, 96, [](Painter& p) {
        p.Rect(0, 36, 192, 12);
        p.Shape(Palette::LightWood);
        p.Rect(0, 64, 192, 12);
        p.Shape(Palette::LightWood);
        // Pickets are 24 wide at a pitch of 48, with 12 pixels free at either end, so fences
        // placed side by side keep the same 24 pixel gap across the join.
        for (int i = 0; i < 4; ++i) {
            p.Poly({{12 + i * 48, 92}, {12 + i * 48, 18}, {24 + i * 48, 6}, {36 + i * 48, 18}, {36 + i * 48, 92}});
            p.Shape(Palette::Wood.Lighter(0.1));
        }
    }, 0.0));
    c.Add(Farm("farm_basket", 120, 90, [](Painter& p) {
        p.Poly({{10, 30}, {110, 30}, {96, 86}, {24, 86}});
        p.Shape(Palette::LightWood);
        for (int i = 0; i < 4; ++i) p.Line(24 + i * 24, 32, 30 + i * 20, 84, Palette::Wood, 3);
        p.Arc(60, 32, 40, 180, 360);
        p.Stroke(Palette::Outline, 8);
        p.Arc(60, 32, 40, 180, 360);
        p.Stroke(Palette::LightWood, 4);
    }, 0.0));
    c.Add(Farm("farm_progress", 176, 38, [](Painter& p) {
        p.RoundRect(2, 2, 172, 34, 17);
        p.Shape(Palette::DarkWood);
    }));
    c.Add(Farm("farm_finger", 90, 110, [](Painter& p) {
        // Tap hint over the thief: a pointing hand pressing down, with a tap ring.
        p.Ellipse(45, 96, 26, 9);
        p.Stroke(Palette::LightGold, 4);
        p.Save();
        p.Translate(45, 52);
        // The hand is modelled pointing up and turned half round (45, 52): the fingertip at local
        // y -44 lands at y 96, the centre of the tap ring, and the red cuff ends up on top.
        p.Rotate(180);
        p.RoundRect(-7, -44, 14, 40, 7);
        p.Shape(Palette::White);
        p.RoundRect(-22, -12, 44, 44, 15);
        p.Shape(Palette::White);
        p.RoundRect(-20, 28, 40, 14, 5);
        p.Shape(Palette::Red);
        p.Restore();
    }));
}
