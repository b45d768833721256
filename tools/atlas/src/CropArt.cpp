// Crop pictures: one recipe per crop, three stages each, and the seed packets.
#include "CropArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Draws crops as vector shapes and registers five sprites per crop: three growth stages and an
// open and a locked seed packet. The seed name is first reduced to a kind number, and that number
// selects the branch in both the plant and the produce drawing. The produce picture is reused at
// several scales, on the seedling's tag, on ripe plants and on the packets, so a change to it
// shows in all of these. Within each drawing later shapes cover earlier ones, which makes the
// order of calls part of the picture.
std::string Lower(std::string s) {
    // The cast matters because tolower is undefined for negative char values, which the bytes of
    // the Chinese names can be where char is signed.
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

const Color kCabbage = Color::Hex(0xb8dc7a), kRadish = Color::Hex(0xe0445c), kTomato = Color::Hex(0xe2412f),
            kChilli = Color::Hex(0xc8261e), kCorn = Color::Hex(0xf5cf3a), kPumpkin = Color::Hex(0xf0892a),
            kMelon = Color::Hex(0x3f8f3a), kGinseng = Color::Hex(0xe9cf9c);

// A leaf pointing up from (x, y), turned by `ang` degrees, `len` long and `wide` (0..1) wide.
void Leaf(Painter& p, double x, double y, double ang, double len, double wide = 0.32, Color c = Palette::LeafGreen) {
    // Moving before rotating keeps (x, y) as the fixed base of the leaf, so callers can fan
    // several leaves out of one point. The width is a share of the length: len 50 with wide 0.3
    // gives a half-width of 15.
    p.Save();
    p.Translate(x, y);
    p.Rotate(ang);
    p.Ellipse(0, -len / 2, len * wide, len / 2);
    p.Shape(c);
    p.Line(0, -2, 0, -len * 0.82, c.Lighter(0.35), 1.5);
    p.Restore();
}

// A round leaf with a lobed edge (pumpkin, watermelon, cabbage seedling).
void RoundLeaf(Painter& p, double x, double y, double r, Color c) {
    cairo_t* cr = p.Cr();
    cairo_new_path(cr);
    // Even points lie on the full radius and odd ones are pulled in to 0.82, which makes five
    // lobes. Point 10 falls on point 0 again, so the outline closes without a step.
    for (int i = 0; i <= 10; ++i) {
        const double a = i * 2 * M_PI / 10;
        const double rr = r * (i % 2 ? 0.82 : 1.0);
        if (i == 0) cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
    p.Shape(c);
    p.Line(x, y + r * 0.2, x, y - r * 0.7, c.Lighter(0.35), 1.5);
}

// The soil reaches from 11 above the ground line to 7 below it. It is painted before the plant, so
// stems and fruit stand in front of it.
void Mound(Painter& p, double cx, double ground, double w) {
    p.Ellipse(cx, ground - 2, w / 2, 9);
    p.Shape(Palette::DarkSoil, 0.6);
    p.Ellipse(cx - w * 0.12, ground - 5, w * 0.22, 4);
    p.Fill(Palette::Soil);
}

// The wooden tag stuck in the soil beside a young plant: it shows the crop it will become.
void Tag(Painter& p, int kind, double x, double ground) {
    // The stake ends at 46 above ground, a little inside the board's lower edge at 42, so the
    // board painted next hides its top.
    p.OutlineLine(x, ground, x, ground - 46, Palette::LightWood, 4);
    p.RoundRect(x - 20, ground - 78, 40, 36, 6);
    p.Shape(Palette::Cream);
    CropArt::Produce(p, kind, x, ground - 60, 0.42);
}

void Stem(Painter& p, double x0, double y0, double x1, double y1, double w = 4) {
    p.OutlineLine(x0, y0, x1, y1, Palette::Green, w);
}

}  // namespace

// Takes the kind from the first table word found anywhere in the lowercased name, and falls back
// to the id when none matches. The numbers returned must agree with the case labels in Produce and
// Plant.
int CropArt::KindOf(const std::string& seedName, int id) {
    struct W {
        const char* word;
        int kind;
    };
    // If a name contains words of different kinds, the earlier row wins. Rows that overlap, such
    // as watermelon and melon, share a kind, so their order is free. Carrot deliberately maps to
    // the same kind as radish. Latin words must be lowercase here, since the name is lowercased
    // before the search.
    static const W words[] = {{"cabbage", 0}, {"白菜", 0},    {"胡萝卜", 1}, {"carrot", 1}, {"radish", 1},
                              {"萝卜", 1},    {"tomato", 2},  {"番茄", 2},   {"西红柿", 2}, {"chil", 3},
                              {"辣椒", 3},    {"corn", 4},    {"玉米", 4},   {"pumpkin", 5}, {"南瓜", 5},
                              {"watermelon", 6}, {"melon", 6}, {"西瓜", 6},  {"ginseng", 7}, {"人参", 7}};
    const std::string name = Lower(seedName);
    for (const auto& w : words)
        if (name.find(w.word) != std::string::npos) return w.kind;
    // The remainder of a negative id is negative in C++, so adding kKinds and reducing again
    // brings it into 0 to kKinds - 1; an id of -1 gives the last kind.
    return ((id % kKinds) + kKinds) % kKinds;
}

// Positions and sizes are offsets from (cx, cy) multiplied by s, whereas many line widths are
// fixed and so look heavier on small copies. A kind outside 0 to 6 is drawn as ginseng.
void CropArt::Produce(Painter& p, int kind, double cx, double cy, double s) {
    switch (kind) {
        case 0: {  // cabbage: a pale head wrapped in darker outer leaves
            p.Ellipse(cx, cy + 4 * s, 30 * s, 24 * s);
            p.Shape(Palette::LeafGreen);
            p.Circle(cx, cy - 2 * s, 22 * s);
            p.Shape(kCabbage);
            p.Arc(cx, cy + 6 * s, 14 * s, 200, 340);
            p.Stroke(Palette::LeafGreen, 2);
            p.Line(cx, cy - 20 * s, cx, cy + 14 * s, kCabbage.Lighter(0.5), 2);
            break;
        }
        case 1: {  // radish: a red globe with a thin white tail and a leafy crown
            // Leaves and tail come before the globe, which reaches up to cy - 18 * s and so covers
            // the leaf bases at cy - 16 * s.
            Leaf(p, cx - 5 * s, cy - 16 * s, -25, 26 * s);
            Leaf(p, cx + 5 * s, cy - 16 * s, 25, 26 * s);
            p.Line(cx, cy + 18 * s, cx + 3 * s, cy + 34 * s, Palette::White, 2.5);
            p.Circle(cx, cy + 2 * s, 20 * s);
            p.Shape(kRadish);
            p.Ellipse(cx, cy + 16 * s, 8 * s, 5 * s);
            p.Fill(Palette::White);
            p.Shine(cx - 12 * s, cy - 10 * s, 9 * s, 6 * s);
            break;
        }
        case 2: {  // tomato: red and round with a green star on top
            p.Ellipse(cx, cy + 2 * s, 24 * s, 21 * s);
            p.Shape(kTomato);
            p.Poly({{cx - 12 * s, cy - 16 * s}, {cx - 3 * s, cy - 14 * s}, {cx, cy - 24 * s}, {cx + 3 * s, cy - 14 * s},
                    {cx + 12 * s, cy - 16 * s}, {cx + 4 * s, cy - 10 * s}, {cx, cy - 8 * s}, {cx - 4 * s, cy - 10 * s}});
            p.Shape(Palette::LeafGreen, 0.6);
            p.Shine(cx - 14 * s, cy - 6 * s, 8 * s, 6 * s);
            break;
        }
        case 3: {  // chilli: a long curved red pod with a green cap
            cairo_t* cr = p.Cr();
            // Starting a new path drops leftover points before the pod is built directly on the
            // cairo context. The first curve runs down the right side to the tip, the second
            // returns up the left, and the cap hides the closing edge.
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 10 * s, cy - 20 * s);
            cairo_curve_to(cr, cx + 14 * s, cy - 22 * s, cx + 16 * s, cy + 10 * s, cx - 2 * s, cy + 28 * s);
            cairo_curve_to(cr, cx + 4 * s, cy + 8 * s, cx - 2 * s, cy - 8 * s, cx - 16 * s, cy - 10 * s);
            cairo_close_path(cr);
            p.Shape(kChilli);
            p.Ellipse(cx - 12 * s, cy - 16 * s, 7 * s, 6 * s);
            p.Shape(Palette::LeafGreen, 0.6);
            p.OutlineLine(cx - 14 * s, cy - 20 * s, cx - 20 * s, cy - 28 * s, Palette::Green, 3);
            break;
        }
        case 4: {  // corn: a yellow cob of kernels between two husk leaves
            p.Ellipse(cx, cy, 13 * s, 28 * s);
            p.Shape(kCorn);
            // Five rows of three kernels, their centres at most 18 * s up or down and 7 * s
            // sideways, which keeps them inside the cob's oval.
            for (int r = -2; r <= 2; ++r)
                for (int k = -1; k <= 1; ++k) {
                    p.Circle(cx + k * 7 * s, cy + r * 9 * s, 2.6 * s);
                    p.Fill(kCorn.Darker(0.18));
                }
            p.Poly({{cx - 4 * s, cy + 30 * s}, {cx - 22 * s, cy + 2 * s}, {cx - 16 * s, cy - 24 * s}, {cx - 8 * s, cy + 6 * s}});
            p.Shape(Palette::Green);
            p.Poly({{cx + 4 * s, cy + 30 * s}, {cx + 22 * s, cy + 2 * s}, {cx + 16 * s, cy - 24 * s}, {cx + 8 * s, cy + 6 * s}});
            p.Shape(Palette::Green);
            break;
        }
        case 5: {  // pumpkin: wide, orange and ribbed, with a curly stem
            p.Ellipse(cx, cy + 4 * s, 30 * s, 21 * s);
            p.Shape(kPumpkin);
            for (double dx : {-15.0, 0.0, 15.0}) {
                p.Ellipse(cx + dx * s, cy + 4 * s, 7 * s, 20 * s);
                p.Stroke(kPumpkin.Darker(0.22), 2);
            }
            p.OutlineLine(cx, cy - 14 * s, cx + 4 * s, cy - 26 * s, Palette::DarkWood.Lighter(0.2), 5);
            Leaf(p, cx + 6 * s, cy - 16 * s, 60, 16 * s, 0.4);
            break;
        }
        case 6: {  // watermelon: a big oval with dark stripes
            p.Ellipse(cx, cy + 2 * s, 30 * s, 22 * s);
            p.Shape(Color::Hex(0x7cc46a));
            // The stripes run past the melon at the bottom, so they are clipped to an oval one
            // unit smaller than the body. The clip lasts until Restore, which must come before the
            // outline is drawn again.
            p.Save();
            p.Ellipse(cx, cy + 2 * s, 29 * s, 21 * s);
            p.ClipPath();
            for (int k = -3; k <= 3; ++k) {
                cairo_t* cr = p.Cr();
                cairo_new_path(cr);
                cairo_move_to(cr, cx + k * 9 * s, cy - 22 * s);
                cairo_curve_to(cr, cx + k * 9 * s + 6 * s, cy - 6 * s, cx + k * 9 * s - 6 * s, cy + 10 * s,
                               cx + k * 9 * s, cy + 26 * s);
                p.Stroke(kMelon, 4.5 * s);
            }
            p.Restore();
            // Repeats the outline at full size, because the stripes have painted over its inner
            // part.
            p.Ellipse(cx, cy + 2 * s, 30 * s, 22 * s);
            p.Stroke(Palette::Outline, 2);
            p.Shine(cx - 16 * s, cy - 10 * s, 9 * s, 5 * s);
            break;
        }
        default: {  // ginseng: a pale forked root with little arms, and a red berry crown
            cairo_t* cr = p.Cr();
            cairo_new_path(cr);
            // One closed path gives body and legs: down the right side, around the right leg, up
            // to the fork at cy + 14 * s, around the left leg and back to the shoulder. The arms
            // are separate lines laid on top.
            cairo_move_to(cr, cx - 8 * s, cy - 14 * s);
            cairo_curve_to(cr, cx + 10 * s, cy - 16 * s, cx + 12 * s, cy + 4 * s, cx + 6 * s, cy + 10 * s);
            cairo_line_to(cr, cx + 14 * s, cy + 28 * s);
            cairo_line_to(cr, cx + 6 * s, cy + 28 * s);
            cairo_line_to(cr, cx, cy + 14 * s);
            cairo_line_to(cr, cx - 6 * s, cy + 28 * s);
            cairo_line_to(cr, cx - 14 * s, cy + 28 * s);
            cairo_line_to(cr, cx - 8 * s, cy + 10 * s);
            cairo_curve_to(cr, cx - 14 * s, cy, cx - 14 * s, cy - 12 * s, cx - 8 * s, cy - 14 * s);
            cairo_close_path(cr);
            p.Shape(kGinseng);
            p.OutlineLine(cx - 8 * s, cy - 2 * s, cx - 20 * s, cy + 6 * s, kGinseng, 3.5 * s);
            p.OutlineLine(cx + 8 * s, cy - 2 * s, cx + 20 * s, cy + 6 * s, kGinseng, 3.5 * s);
            for (double dx : {-4.0, 4.0}) p.Line(cx + dx * s - 3 * s, cy - 4 * s, cx + dx * s + 3 * s, cy - 4 * s, kGinseng.Darker(0.3), 1.5);
            for (int k = 0; k < 5; ++k) {
                p.Circle(cx + (k - 2) * 4.5 * s, cy - 20 * s - (k % 2) * 4 * s, 4 * s);
                p.Shape(Palette::Red, 0.5);
            }
            break;
        }
    }
}

// g is the y of the ground line and heights are subtracted from it. Stage 0 has its own switch and
// returns early; the later stages share the second switch, where only stage 2 counts as ripe.
void CropArt::Plant(Painter& p, int kind, int stage, double cx, double g) {
    Mound(p, cx, g, stage == 0 ? 56 : 90);
    if (stage == 0) {
        // A seedling whose first leaves already say which crop it is, and its tag.
        Tag(p, kind, cx + 40, g);
        switch (kind) {
            case 0: RoundLeaf(p, cx - 11, g - 16, 11, Color::Hex(0x9fd06a)); RoundLeaf(p, cx + 11, g - 16, 11, Color::Hex(0x9fd06a)); break;
            case 1: Leaf(p, cx, g - 4, -35, 26, 0.42); Leaf(p, cx, g - 4, 35, 26, 0.42);
                    p.Circle(cx, g - 4, 6); p.Shape(kRadish, 0.6); break;
            // Stepping by 2 visits just -1 and 1, giving a mirrored pair of leaves at -55 and 55
            // degrees.
            case 2: for (int k = -1; k <= 1; k += 2) Leaf(p, cx, g - 14, 55 * k, 20, 0.36, Palette::Green);
                    Stem(p, cx, g - 2, cx, g - 20, 3); Leaf(p, cx, g - 20, 0, 14, 0.4, Palette::Green); break;
            case 3: Stem(p, cx, g - 2, cx, g - 22, 3); Leaf(p, cx, g - 20, -45, 24, 0.2); Leaf(p, cx, g - 20, 45, 24, 0.2); break;
            case 4: Leaf(p, cx, g - 2, -8, 42, 0.14, Palette::Green); Leaf(p, cx + 2, g - 2, 22, 32, 0.14, Palette::Green); break;
            case 5: RoundLeaf(p, cx - 14, g - 12, 12, Palette::Green); RoundLeaf(p, cx + 12, g - 14, 10, Palette::Green);
                    p.Arc(cx + 20, g - 26, 5, 180, 520); p.Stroke(Palette::Green, 2); break;
            case 6: RoundLeaf(p, cx - 12, g - 12, 11, Palette::LeafGreen); RoundLeaf(p, cx + 12, g - 12, 11, Palette::LeafGreen);
                    p.Circle(cx, g - 8, 5); p.Shape(Color::Hex(0x7cc46a), 0.6); break;
            default:
                Stem(p, cx, g - 2, cx, g - 20, 3);
                for (int k = 0; k < 3; ++k) Leaf(p, cx, g - 20, -60 + 60 * k, 18, 0.34);
                break;
        }
        return;
    }
    const bool ripe = stage == 2;
    switch (kind) {
        case 0:  // cabbage: an open rosette, then a tight pale head
            // The lift term raises the middle of the row: the five centres sit 18, 22, 26, 22 and
            // 18 above ground, so the leaves form an arch behind the head.
            for (int k = -2; k <= 2; ++k) RoundLeaf(p, cx + k * 16, g - 18 - (2 - std::abs(k)) * 4, ripe ? 20 : 16, Palette::LeafGreen);
            if (ripe) Produce(p, 0, cx, g - 38, 1.25);
            else {
                p.Circle(cx, g - 30, 14);
                p.Shape(kCabbage.Darker(0.05));
            }
            break;
        case 1:  // radish: a leafy crown; when ripe the red globe shows above the soil
            // Ripe leaves start 40 above ground instead of 10 because the globe drawn afterwards
            // reaches 46 and has to cover their bases. The globe is drawn here, not through
            // Produce, which would add a second crown and a tail.
            for (int k = -2; k <= 2; ++k) Leaf(p, cx + k * 5, g - (ripe ? 40 : 10), k * 22, ripe ? 52 : 46, 0.3);
            if (ripe) {
                p.Circle(cx, g - 22, 24);
                p.Shape(kRadish);
                p.Shine(cx - 14, g - 36, 9, 6);
            } else {
                p.Ellipse(cx, g - 8, 12, 8);
                p.Shape(kRadish.Lighter(0.3), 0.6);
            }
            break;
        case 2:  // tomato: a staked vine with flowers, then red fruit
            p.OutlineLine(cx + 24, g, cx + 24, g - 130, Palette::LightWood, 5);
            Stem(p, cx, g - 2, cx + 6, g - 120);
            // Each tier of leaves is 26 higher and shifts 1.5 to the right, roughly following the
            // vine, which leans 6 over its height.
            for (int k = 0; k < 4; ++k) {
                Leaf(p, cx + 2 + k * 1.5, g - 28 - k * 26, -60, 30, 0.34);
                Leaf(p, cx + 2 + k * 1.5, g - 20 - k * 26, 60, 26, 0.34);
            }
            for (int k = 0; k < 3; ++k) {
                // Fruit alternates between cx - 20 and cx + 10 at heights 44, 72 and 100. Green
                // and ripe fruit use the same spots, so tomatoes do not jump between stages.
                const double fx = cx - 20 + (k % 2) * 30, fy = g - 44 - k * 28;
                if (ripe) Produce(p, 2, fx, fy, 0.62);
                else {
                    p.Circle(fx, fy, 8);
                    p.Shape(Palette::Green.Lighter(0.35), 0.6);
                    p.Circle(fx + 12, fy - 8, 4);
                    p.Fill(Palette::LightGold);
                }
            }
            break;
        case 3:  // chilli: a bushy plant, white flowers first, hanging red pods when ripe
            Stem(p, cx, g - 2, cx, g - 80);
            for (int k = 0; k < 3; ++k) {
                Leaf(p, cx, g - 24 - k * 22, -55, 30, 0.24);
                Leaf(p, cx, g - 20 - k * 22, 55, 30, 0.24);
            }
            for (int k = 0; k < 4; ++k) {
                // Four spots 20 apart, at heights 50 and 76 in turn, shared by flowers and pods.
                const double fx = cx - 30 + k * 20, fy = g - 50 - (k % 2) * 26;
                if (ripe) Produce(p, 3, fx, fy, 0.6);
                else {
                    p.Circle(fx, fy, 5);
                    p.Shape(Palette::White, 0.6);
                }
            }
            break;
        case 4:  // corn: a tall stalk with long leaves and a tassel; the cob comes out ripe
            Stem(p, cx, g - 2, cx, g - 132, 6);
            for (int k = 0; k < 3; ++k) {
                Leaf(p, cx, g - 28 - k * 30, -50, 52, 0.14, Palette::Green);
                Leaf(p, cx, g - 18 - k * 30, 50, 52, 0.14, Palette::Green);
            }
            // Five strokes fan out from the top of the stalk and end 146 above ground, so the
            // sprite needs at least that much room over its ground line.
            for (int k = -2; k <= 2; ++k)
                p.OutlineLine(cx, g - 130, cx + k * 6, g - 146, ripe ? Palette::Gold : Palette::LightGold.Mix(Palette::Green, 0.5), 2.5);
            if (ripe) Produce(p, 4, cx + 20, g - 80, 1.0);
            else {
                p.Ellipse(cx + 12, g - 78, 6, 16);
                p.Shape(Palette::Green.Lighter(0.2));
            }
            break;
        case 5:  // pumpkin: a vine along the ground; a small green fruit, then a big orange one
            RoundLeaf(p, cx - 44, g - 22, 18, Palette::Green);
            RoundLeaf(p, cx + 46, g - 24, 16, Palette::Green);
            p.Arc(cx + 58, g - 46, 6, 180, 540);
            p.Stroke(Palette::Green, 2);
            if (ripe) Produce(p, 5, cx, g - 30, 1.4);
            else {
                p.Ellipse(cx, g - 14, 18, 13);
                p.Shape(Color::Hex(0x9ccc5a));
            }
            // Comes after the fruit on purpose: it overlaps the upper left of the ripe pumpkin,
            // while it floats clear above the small green one.
            RoundLeaf(p, cx - 20, g - 50, 15, Palette::LeafGreen);
            break;
        case 6:  // watermelon: lobed leaves on a vine; a striped ball, then a big striped melon
            RoundLeaf(p, cx - 46, g - 20, 16, Palette::LeafGreen);
            RoundLeaf(p, cx + 48, g - 18, 16, Palette::LeafGreen);
            RoundLeaf(p, cx + 30, g - 54, 13, Palette::LeafGreen);
            if (ripe) Produce(p, 6, cx - 4, g - 28, 1.45);
            else Produce(p, 6, cx - 4, g - 14, 0.6);
            break;
        default:  // ginseng: a palm of five-fingered leaves; ripe, a red berry crown and the root showing
            Stem(p, cx, g - 2, cx, g - 70, 3.5);
            // The leaves share one base at the stem's top and spread from -80 to 80 degrees in
            // steps of 40.
            for (int k = 0; k < 5; ++k) Leaf(p, cx, g - 68, -80 + 40 * k, 40, 0.3);
            if (ripe) {
                // Remainder and integer division by 4 lay the berries in rows: four below, three
                // above, with the rows 7 apart.
                for (int k = 0; k < 7; ++k) {
                    p.Circle(cx - 9 + (k % 4) * 6, g - 80 - (k / 4) * 7, 4.5);
                    p.Shape(Palette::Red, 0.5);
                }
                Produce(p, 7, cx + 34, g - 24, 0.8);
            } else {
                for (int k = 0; k < 4; ++k) {
                    p.Circle(cx - 6 + (k % 2) * 8, g - 76 - (k / 2) * 6, 3.5);
                    p.Shape(Palette::Green.Lighter(0.3), 0.5);
                }
            }
            break;
    }
}

// The name is used only to find the kind; sprite names come from the id, so id 12 gives
// crop_12_life_0 to crop_12_life_2, crop_12_seed and crop_12_seedLock.
void CropArt::Add(SpriteCatalog& c, int id, const std::string& seedName) {
    const int kind = KindOf(seedName, id);
    const std::string base = "crop_" + std::to_string(id);
    for (int stage = 0; stage <= 2; ++stage) {
        SpriteDef d;
        d.name = base + "_life_" + std::to_string(stage);
        d.family = "farm";
        d.w = kW;
        d.h = kH;
        d.pivotY = kPivotY;
        // Converts the pivot, measured from the bottom, into a y from the top, so the plant's
        // ground line lies on the pivot. With a height of 200 and a pivot of 0.1 the ground would
        // be at 180. Kind and stage are captured by value because the loop variables are gone once
        // the function returns.
        d.draw = [kind, stage](Painter& p) { Plant(p, kind, stage, kW / 2.0, kH * (1 - kPivotY)); };
        c.Add(d);
    }
    for (int lock = 0; lock <= 1; ++lock) {
        SpriteDef d;
        d.name = base + (lock ? "_seedLock" : "_seed");
        d.family = "farm";
        d.w = 96;
        d.h = 110;
        d.draw = [kind, lock](Painter& p) {
            // A paper seed packet, folded top, the ripe crop on its window.
            const Color paper = lock ? Palette::Grey : Palette::Paper;
            p.RoundRect(10, 14, 76, 90, 8);
            p.Shape(paper);
            // The zigzag swings between y 14 and 26, and the last two points return along the top
            // edge, so the filled part is a row of teeth pointing down.
            p.Poly({{10, 26}, {20, 14}, {30, 26}, {40, 14}, {50, 26}, {60, 14}, {70, 26}, {80, 14}, {86, 26}, {86, 14}, {10, 14}});
            p.Shape(lock ? Palette::DarkGrey : Palette::Green);
            p.RoundRect(18, 34, 60, 58, 8);
            p.Fill(lock ? Palette::Grey.Lighter(0.3) : Palette::Cream);
            // On a locked packet the crop goes to a temporary layer that is faded once as a whole.
            // Fading each shape separately would let overlapping parts show through one another.
            // This push needs the matching pop below, under the same condition.
            if (lock) cairo_push_group(p.Cr());
            Produce(p, kind, 48, 62, 0.78);
            if (lock) {
                cairo_pop_group_to_source(p.Cr());
                cairo_paint_with_alpha(p.Cr(), 0.35);
                // The padlock of a crop whose level is not reached yet.
                p.Arc(48, 56, 11, 180, 360);
                p.Stroke(Palette::Outline, 9);
                p.Arc(48, 56, 11, 180, 360);
                p.Stroke(Palette::Steel, 5);
                p.RoundRect(33, 54, 30, 26, 5);
                p.Shape(Palette::Gold);
                p.Circle(48, 65, 4);
                p.Fill(Palette::Outline);
            }
        };
        c.Add(d);
    }
}
