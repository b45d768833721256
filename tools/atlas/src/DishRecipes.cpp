// Forty-eight dishes, each drawn as itself: a plate, bowl, pot, steamer or glass and what is in it.
#include "DishRecipes.h"

#include <cmath>

#include "DishPieces.h"

namespace {
using D = DishPieces;
using Rec = DishRecipes::Recipe;

// Plate rims by cuisine, so a row of one cuisine reads as a set.
constexpr Color kSichuan = Palette::Red, kAnhui = Palette::Teal, kJiangzhe = Palette::Blue, kLu = Palette::Navy,
                kCanton = Palette::Gold, kHunan = Palette::Orange, kStaple = Palette::Green;
// Food colours shared between dishes, often lightened or darkened where they are used. Changing
// one changes several pictures: kRedOil alone colours the sauce, oil or dip of six dishes.
constexpr Color kRedOil = Color::Hex(0xd8412f), kBraise = Color::Hex(0x9a4424), kSoy = Color::Hex(0x6b3a22),
                kGlaze = Color::Hex(0xe0772e), kVinegar = Color::Hex(0xb0622c), kBroth = Color::Hex(0xf3d9a2),
                kPork = Color::Hex(0xe6a088), kFat = Color::Hex(0xfbeedd), kChicken = Color::Hex(0xf6dba0),
                kTofu = Color::Hex(0xfdf5e2), kFried = Color::Hex(0xe8a23c), kDarkChilli = Color::Hex(0xa82a20);

// The usual middle of a dish on the 160 x 120 canvas. It lies 10 below the true centre, which
// leaves room above for food that stands up and for steam.
constexpr double kCx = 80, kCy = 70;

// Hides the longer DishPieces method of the same name, so a plain Plate call in a recipe means
// this fixed size. Recipes that need another size call D::Plate.
void Plate(Painter& p, const Color& rim) { D::Plate(p, kCx, kCy, 70, 36, rim); }
// A wider, flatter plate for whole fish and the duck. It covers x 4 to 156, almost the full
// canvas.
void Oval(Painter& p, const Color& rim) { D::Plate(p, kCx, kCy + 2, 76, 32, rim); }

void Strips(Painter& p, double cx, double cy, double rx, double ry, int n, const Color& c, double w, int seed) {
    for (int i = 0; i < n; ++i) {
        // Spreads the strips by remainders instead of a random source, so the picture is the same
        // on every run. The steps 37 and 61 share no factor with 100, so positions do not repeat
        // within the first hundred strips. With seed 1 the first strip has t 0.11 and u 0.07,
        // which for cx 80 and rx 34 puts it at x 53.5. Seeds must not be negative, or the
        // remainders would be too.
        const double t = (i * 37 + seed * 11) % 100 / 100.0, u = (i * 61 + seed * 7) % 100 / 100.0;
        const double x = cx + (t - 0.5) * 2 * rx, y = cy + (u - 0.5) * 2 * ry;
        const double a = ((i * 53 + seed) % 180) * 3.14159 / 180;
        // The vertical reach is half the horizontal one, which makes the strips look as if they
        // lie flat on a plate seen at an angle.
        const double dx = std::cos(a) * 10, dy = std::sin(a) * 5;
        p.OutlineLine(x - dx, y - dy, x + dx, y + dy, c, w);
    }
}

void Slice(Painter& p, double x, double y, double w, double deg, const Color& meat, const Color& edge) {
    p.Save();
    p.Translate(x, y);
    p.Rotate(deg);
    // The slice is built around the origin so that it turns about its own centre, and the edge
    // line turns with it.
    p.RoundRect(-w / 2, -w * 0.22, w, w * 0.44, w * 0.2);
    p.Shape(meat, 0.7);
    p.Line(-w * 0.4, -w * 0.12, w * 0.4, -w * 0.12, edge, 2.5);
    p.Restore();
}

void Layered(Painter& p, double x, double y, double s, const Color& skin) {
    D::Cube(p, x, y, s, skin, kPork);
    // The front face of the cube is 0.8 s high, so bands at 0.28 s and 0.56 s both fall on it.
    // They stop 1 unit short of each side to keep off the outline.
    p.Line(x + 1, y + s * 0.28, x + s - 1, y + s * 0.28, kFat, s * 0.12);
    p.Line(x + 1, y + s * 0.56, x + s - 1, y + s * 0.56, kFat, s * 0.1);
}

void Dumpling(Painter& p, double x, double y, double s, const Color& skin, const Color& filling) {
    // Degrees run clockwise on screen, so 180 to 360 is the upper half circle. The flat bottom
    // lies on y and s is the radius, so y is where the dumpling rests and not its centre.
    p.Arc(x, y, s, 180, 360);
    p.Shape(skin, 0.8);
    p.Ellipse(x, y - s * 0.25, s * 0.45, s * 0.3);
    p.Fill(filling.WithAlpha(0.5));
    // Five pleats, the outer ones starting lower to follow the dome. At s 15 the middle one starts
    // 13.5 above the base and the outermost 9.9.
    for (int j = -2; j <= 2; ++j) p.Line(x + j * s * 0.3, y - s * 0.9 + std::abs(j) * s * 0.12, x + j * s * 0.32, y - s * 0.62, skin.Darker(0.15), 1.5);
}

void Bun(Painter& p, double x, double y, double r, bool pleats, const Color& top) {
    p.Ellipse(x, y, r, r * 0.78);
    p.Shape(Palette::White);
    if (pleats) {
        // Eight folds run outwards in steps of 45 degrees, and the vertical part is squeezed to
        // suit the flattened bun. The knot is painted afterwards and hides the point where they
        // gather. The top colour is read only in this branch.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159 / 4;
            p.Line(x + std::cos(a) * r * 0.2, y - r * 0.2 + std::sin(a) * r * 0.12, x + std::cos(a) * r * 0.7,
                   y - r * 0.1 + std::sin(a) * r * 0.45, Palette::Cream.Darker(0.15), 1.5);
        }
        p.Circle(x, y - r * 0.22, r * 0.2);
        p.Shape(top, 0.6);
    } else {
        p.Shine(x - r * 0.5, y - r * 0.5, r * 0.4, r * 0.22);
    }
}

void Jar(Painter& p, double cx, double base, double w, double h, const Color& body, const Color& cap) {
    cairo_t* cr = p.Cr();
    cairo_new_path(cr);
    // The path starts at the neck, swells at the sides and ends on a flat base, so the jar stands
    // on the base value. The cover rises above h, to 1.12 h, and hangs down to 0.82 h: with base
    // 108 and h 76 it reaches from about 23 to 46.
    cairo_move_to(cr, cx - w * 0.22, base - h);
    cairo_curve_to(cr, cx - w * 0.7, base - h * 0.75, cx - w * 0.6, base - h * 0.1, cx - w * 0.3, base);
    cairo_line_to(cr, cx + w * 0.3, base);
    cairo_curve_to(cr, cx + w * 0.6, base - h * 0.1, cx + w * 0.7, base - h * 0.75, cx + w * 0.22, base - h);
    cairo_close_path(cr);
    p.Shape(body);
    p.Ellipse(cx, base - h, w * 0.3, h * 0.1);
    p.Shape(cap);
    p.Poly({{cx - w * 0.3, base - h}, {cx, base - h * 1.12}, {cx + w * 0.3, base - h}, {cx + w * 0.38, base - h * 0.82},
            {cx - w * 0.38, base - h * 0.82}});
    p.Shape(cap);
}

void Cup(Painter& p, double cx, double cy, double r, const Color& body, const Color& drink) {
    // A small bowl whose band is a darker tone of its own body. The foot ends at 0.8 r + 7 below
    // cy, so r 18 at cy 86 stands on about 107.
    D::Bowl(p, cx, cy, r, r * 0.8, body, body.Darker(0.15), drink);
}

std::map<std::string, Rec> Make() {
    // Each entry is a function without captures, keyed by dish id and drawn in the coordinates of
    // the 160 x 120 sprite. Later calls cover earlier ones, so the vessel comes first and the
    // garnish near the end. Rows use i % columns for x and i / columns for y, which also paints
    // the back row before the front. Assigning to a key twice would silently replace the first
    // recipe.
    std::map<std::string, Rec> m;
    // Sichuan
    m["c_myss"] = [](Painter& p) {  // glass noodles with minced pork
        Plate(p, kSichuan);
        // The remainders scatter fourteen noodles over x 42 to 117 and y 56 to 81. For i = 1 that
        // gives centre (71, 73), radius 16 and an arc from 213 to 343 degrees. Each noodle gets
        // its dark stroke and then its light one before the next begins, so the strands visibly
        // cross over one another.
        for (int i = 0; i < 14; ++i) {
            const double x = 42 + (i * 29) % 76, y = 56 + (i * 17) % 26;
            const double r = 12 + (i % 3) * 4, a0 = 190 + (i * 23) % 60, a1 = 330 + (i * 13) % 40;
            p.Arc(x, y, r, a0, a1);
            p.Stroke(Palette::Outline.WithAlpha(0.7), 4);
            p.Arc(x, y, r, a0, a1);
            p.Stroke(Color::Hex(0xf3e6c8), 2.2);
        }
        D::Dots(p, 80, 66, 34, 14, 26, 2.8, kBraise, 1);
        D::Scallion(p, 80, 62, 26, 8, 1);
    };
    m["c_yxrs"] = [](Painter& p) {  // shredded pork with wood ear and carrot
        Plate(p, kSichuan);
        D::Sauce(p, 80, 70, 48, 20, kRedOil.Lighter(0.2));
        // The pork goes down first and the vegetables on top. Each layer has its own seed; with a
        // shared one the strips would line up over each other.
        Strips(p, 80, 66, 34, 12, 12, Color::Hex(0xd9603a), 4, 1);
        Strips(p, 80, 66, 32, 12, 5, Palette::Black, 4, 2);
        Strips(p, 80, 66, 30, 10, 5, Palette::Orange, 3, 3);
        Strips(p, 80, 64, 28, 10, 4, Palette::Green, 3, 4);
    };
    m["c_mpdf"] = [](Painter& p) {  // tofu cubes in red chilli sauce
        D::Bowl(p, 80, 56, 64, 42, Palette::White, kSichuan, kRedOil);
        // The second row is shifted by 10, half a step, so its cubes sit between those behind: x
        // 38, 58, 78, 98 and then 48, 68, 88. Odd cubes are raised by 3 to break up the line.
        for (int i = 0; i < 7; ++i) D::Cube(p, 38 + (i % 4) * 20 + (i / 4) * 10, 52 + (i / 4) * 10 - (i % 2) * 3, 12, kTofu, kTofu.Darker(0.08));
        D::Dots(p, 80, 58, 40, 8, 14, 1.8, Color::Hex(0x4a2418), 2);
        D::Scallion(p, 80, 56, 36, 10, 2);
    };
    m["c_gbjd"] = [](Painter& p) {  // chicken, peanuts and dried chillies
        Plate(p, kSichuan);
        for (int i = 0; i < 9; ++i) D::Cube(p, 40 + (i % 5) * 16, 58 + (i / 5) * 14 + (i % 2) * 3, 10, kGlaze.Lighter(0.3), kGlaze);
        // The peanuts use remainders too, and so lie between and over the cubes without forming
        // rows. The chillies follow last so that none is buried.
        for (int i = 0; i < 8; ++i) {
            p.Ellipse(44 + (i * 19) % 72, 62 + (i * 11) % 20, 5, 3.5);
            p.Shape(Color::Hex(0xe9c08a), 0.6);
        }
        for (int i = 0; i < 6; ++i) D::Chilli(p, 44 + i * 14, 56 + (i % 3) * 10, 14, i * 50.0, kDarkChilli);
        D::Scallion(p, 80, 66, 30, 5, 3);
    };
    m["c_hgr"] = [](Painter& p) {  // curled pork slices with leek
        Plate(p, kSichuan);
        for (int i = 0; i < 7; ++i) Slice(p, 46 + (i % 4) * 22 + (i / 4) * 10, 60 + (i / 4) * 14, 22, -20 + i * 15, kPork.Darker(0.1), kFat);
        for (int i = 0; i < 6; ++i) p.OutlineLine(40 + i * 14, 76 - (i % 2) * 16, 50 + i * 14, 70 - (i % 2) * 16, Palette::LeafGreen, 4);
        D::Dots(p, 80, 68, 36, 12, 10, 1.8, kRedOil, 3);
    };
    m["c_szy"] = [](Painter& p) {  // fish slices under chillies in a big bowl of red oil
        D::Bowl(p, 80, 54, 70, 44, Palette::White, kSichuan, kRedOil);
        // The fish slices lie on the oil and the chillies are painted over them, which leaves the
        // fish showing only in the gaps.
        for (int i = 0; i < 5; ++i) {
            p.Ellipse(44 + i * 18, 54 + (i % 2) * 5, 10, 4.5);
            p.Shape(Palette::White, 0.6);
        }
        for (int i = 0; i < 9; ++i) D::Chilli(p, 30 + i * 12, 50 + (i % 3) * 4, 12, i * 37.0, kDarkChilli);
        D::Dots(p, 80, 54, 50, 8, 18, 1.6, Color::Hex(0x5a2a1a), 4);
        D::Steam(p, 80, 34, 22);
    };
    // Anhui
    m["h_mdf"] = [](Painter& p) {  // pan-fried tofu with its soft white down
        Plate(p, kAnhui);
        for (int i = 0; i < 6; ++i) {
            const double x = 38 + (i % 3) * 28, y = 56 + (i / 3) * 16;
            p.RoundRect(x, y, 24, 13, 3);
            p.Shape(kFried.Lighter(0.2), 0.7);
            // Five short hairs per slab run from just inside the top edge to 3 above it. The last
            // ends at x + 22, still within the slab's width of 24.
            for (int k = 0; k < 5; ++k) p.Line(x + 3 + k * 4.5, y + 1, x + 4 + k * 4.5, y - 3, Palette::White, 1.4);
        }
        // The dip is painted after the plate and overlaps its right rim, so it seems to stand in
        // front.
        D::Dip(p, 136, 92, 14, kRedOil);
    };
    m["h_wzss"] = [](Painter& p) {  // fresh bamboo shoots
        Plate(p, kAnhui);
        for (int i = 0; i < 4; ++i) {
            const double x = 44 + i * 22, y = 80 - (i % 2) * 6;
            p.Poly({{x - 10, y}, {x + 10, y}, {x + 2, y - 34}, {x - 1, y - 34}});
            p.Shape(Color::Hex(0xf1e2a4));
            // The rings get shorter with height to stay inside the tapering shoot. At k = 1 the
            // line is about 15 wide, and at k = 3 under 6.
            for (int k = 1; k < 4; ++k) p.Line(x - 10 + k * 2.2, y - k * 8, x + 10 - k * 2.6, y - k * 8, Color::Hex(0xc9b46a), 1.6);
            p.Poly({{x - 1, y - 34}, {x + 2, y - 34}, {x + 5, y - 40}});
            p.Shape(Palette::Green, 0.6);
        }
        D::Dots(p, 80, 82, 40, 6, 8, 2, Palette::DeepRed, 5);
    };
    m["h_ypg"] = [](Painter& p) {  // layered one-pot: egg rolls, tofu, pork, greens
        D::ClayPot(p, 80, 54, 66, 44, kBroth);
        // Six pieces sit 60 degrees apart on an ellipse of 36 x 9, flat like the pot's opening,
        // and alternate between two colours. With their own size they reach 46 x 14, which stays
        // inside the broth.
        for (int i = 0; i < 6; ++i) {
            const double a = i * 3.14159 / 3;
            const double x = 80 + std::cos(a) * 36, y = 54 + std::sin(a) * 9;
            p.Ellipse(x, y, 10, 5);
            p.Shape(i % 2 ? Palette::LightGold : kTofu, 0.6);
        }
        p.Ellipse(80, 52, 16, 6);
        p.Shape(kBraise, 0.6);
        D::Leaf(p, 64, 50, 16, -20, Palette::LeafGreen);
        D::Leaf(p, 96, 50, 16, 20, Palette::Green);
        D::Steam(p, 80, 34, 22);
    };
    m["h_hsdg"] = [](Painter& p) {  // pigeon and yam stewed in clear broth
        D::ClayPot(p, 80, 54, 64, 44, Color::Hex(0xf6e7bf));
        // The bird is set left of the centre and ends near x 95, leaving the right side of the pot
        // for the three slices.
        D::Bird(p, 74, 52, 44, Color::Hex(0xe9c48e));
        for (int i = 0; i < 3; ++i) {
            p.Ellipse(102 + i * 6, 52 + i * 3, 7, 4);
            p.Shape(Palette::White, 0.6);
        }
        D::Dots(p, 80, 54, 44, 7, 8, 2.2, Palette::Red, 6);
        D::Steam(p, 80, 34, 22);
    };
    m["h_cgy"] = [](Painter& p) {  // fermented mandarin fish in dark braising sauce
        Oval(p, kAnhui);
        // The sauce goes under the fish here and shows as a pool around it, while jz_xhcy pours it
        // over the top.
        D::Sauce(p, 80, 74, 60, 16, kSoy);
        D::Fish(p, 78, 66, 110, kBraise.Lighter(0.15), true);
        for (int i = 0; i < 5; ++i) D::Chilli(p, 50 + i * 14, 60 + (i % 2) * 10, 10, i * 60.0, Palette::Red);
        D::Dots(p, 80, 66, 30, 6, 6, 2.6, Palette::White, 7);
    };
    m["h_htdjy"] = [](Painter& p) {  // soft-shell turtle and ham in a pot
        D::ClayPot(p, 80, 54, 66, 44, kBroth.Darker(0.1));
        p.Ellipse(80, 52, 26, 9);
        p.Shape(Color::Hex(0x6f7d3e));
        p.Ellipse(80, 51, 18, 6);
        p.Stroke(Color::Hex(0x4f5a2a), 1.5);
        for (int i = 0; i < 4; ++i) {
            // The ham falls in two columns at x 32 and 110, on either side of the shell, which
            // spans 54 to 106.
            p.RoundRect(32 + (i % 2) * 78, 48 + (i / 2) * 6, 14, 6, 2);
            p.Shape(Palette::Red.Lighter(0.2), 0.6);
        }
        D::Scallion(p, 80, 54, 34, 6, 8);
        D::Steam(p, 80, 34, 22);
    };
    // Jiangsu and Zhejiang
    m["jz_xhcy"] = [](Painter& p) {  // West Lake fish under amber vinegar glaze
        Oval(p, kJiangzhe);
        D::Fish(p, 78, 68, 116, Color::Hex(0xe9d6b0), false);
        // The glaze is slightly transparent so that the fish stays visible beneath it. The thin
        // strips follow because they lie on the glaze.
        D::Sauce(p, 82, 68, 34, 8, kVinegar.WithAlpha(0.85));
        for (int i = 0; i < 5; ++i) p.Line(66 + i * 6, 64, 70 + i * 6, 70, Palette::LightGold, 1.6);
    };
    m["jz_njky"] = [](Painter& p) {  // whole roast duck
        Oval(p, kJiangzhe);
        D::Bird(p, 80, 64, 100, Color::Hex(0xc0702e));
        p.Ellipse(120, 60, 9, 6);  // the neck end
        p.Shape(Color::Hex(0xb0632a), 0.8);
        D::Leaf(p, 34, 76, 18, -30, Palette::Green);
    };
    m["jz_ljxr"] = [](Painter& p) {  // shrimp with green tea leaves
        Plate(p, kJiangzhe);
        for (int i = 0; i < 8; ++i) D::Shrimp(p, 44 + (i % 4) * 24, 62 + (i / 4) * 14, 7, Color::Hex(0xf6d6c4), i * 45.0);
        for (int i = 0; i < 6; ++i) D::Leaf(p, 48 + i * 13, 58 + (i % 2) * 18, 12, i * 40.0, Palette::LeafGreen);
    };
    m["jz_dpr"] = [](Painter& p) {  // one big glossy square of pork, tied with string
        D::Plate(p, kCx, kCy + 6, 56, 28, kJiangzhe);
        D::Sauce(p, 80, 80, 40, 12, kBraise);
        Layered(p, 60, 52, 36, Color::Hex(0xa8431f));
        // The string has to match the block above it. The front face spans x 60 to 96 and y 52 to
        // 80.8, and the top face rises to 39.4, so this line crosses both faces and the next one
        // only the front. Moving or resizing the block means moving both lines.
        p.Line(73, 40, 73, 81, Palette::Paper, 2);
        p.Line(59, 66, 96, 66, Palette::Paper, 2);
        D::Leaf(p, 108, 82, 14, 20, Palette::Green);
    };
    m["jz_jhj"] = [](Painter& p) {  // chicken baked in lotus leaves and clay
        Plate(p, kJiangzhe);
        p.Ellipse(80, 66, 50, 24);
        p.Shape(Color::Hex(0x5e8a3a));
        // The veins fan out from the middle, and the outer ones end lower: the centre vein stops
        // at y 46 and the last at y 58. That keeps their ends inside the oval leaf.
        for (int i = -2; i <= 2; ++i) p.Line(80, 66, 80 + i * 20, 46 + std::abs(i) * 6, Color::Hex(0x466c2a), 1.6);
        p.Line(34, 66, 126, 66, Palette::Paper, 2.5);
        p.Line(80, 43, 80, 90, Palette::Paper, 2.5);
        for (int i = 0; i < 4; ++i) {
            p.Poly({{28 + i * 30, 86.0 - (i % 2) * 4}, {38 + i * 30, 80}, {44 + i * 30, 88}});
            p.Shape(Color::Hex(0xa97a52), 0.7);
        }
    };
    m["jz_sszgy"] = [](Painter& p) {  // squirrel fish: scored flesh fanned out, sweet-sour sauce, peas
        Oval(p, kJiangzhe);
        D::Fish(p, 80, 66, 112, Color::Hex(0xf09a3e), true);
        // Ten small tiles with a gap of 2 between them stand for the scored flesh, so they must
        // come after the fish.
        for (int i = 0; i < 10; ++i) {
            p.Rect(56 + (i % 5) * 9, 56 + (i / 5) * 10, 7, 7);
            p.Shape(Color::Hex(0xf7b556), 0.5);
        }
        D::Sauce(p, 80, 80, 44, 6, Palette::Red.WithAlpha(0.8));
        D::Dots(p, 80, 62, 26, 8, 10, 2.6, Palette::Green, 9);
    };
    // Drinks
    m["js_kl"] = [](Painter& p) {  // cola with ice and a straw
        // The straw is drawn before the glass so that its foot, at y 30, lies behind the glass
        // wall, whose rim is at 24. The ice comes after the glass and floats around the liquid's
        // surface at about y 40.
        p.Line(86, 30, 100, 4, Palette::Red, 5);
        D::Glass(p, 80, 112, 52, 88, Color::Hex(0x4a2417), 0.82);
        for (int i = 0; i < 3; ++i) {
            p.RoundRect(66 + i * 9, 40 + (i % 2) * 10, 11, 11, 3);
            p.Shape(Palette::White.WithAlpha(0.6), 0.5);
        }
        D::Dots(p, 80, 80, 14, 20, 10, 1.5, Color::Hex(0xb88a6a), 10);
        p.Ellipse(112, 104, 16, 5);
        p.Shape(Palette::Red.Lighter(0.3), 0.6);
    };
    m["js_tgy"] = [](Painter& p) {  // oolong: clay teapot and a cup
        const Color clay = Color::Hex(0x8a4a3a);
        // The 90 to 270 arc is the left half of a circle, stroked dark and then in clay to leave
        // an outline of 1.5. Handle and spout are painted before the belly, which covers the
        // places where they join.
        p.Arc(30, 64, 12, 90, 270);
        p.Stroke(Palette::Outline, 7);
        p.Arc(30, 64, 12, 90, 270);
        p.Stroke(clay, 4);
        p.Poly({{84, 66}, {104, 48}, {108, 52}, {90, 74}});
        p.Shape(clay);
        p.Ellipse(62, 70, 30, 24);
        p.Shape(clay);
        p.Ellipse(62, 48, 14, 4);
        p.Shape(clay.Darker(0.15));
        p.Circle(62, 42, 4);
        p.Shape(clay.Darker(0.1));
        p.Shine(46, 58, 10, 6);
        Cup(p, 124, 86, 18, Palette::White, Color::Hex(0xd2b04a));
        D::Steam(p, 124, 76, 14);
    };
    m["js_smt"] = [](Painter& p) {  // sour plum drink with osmanthus
        D::Glass(p, 80, 112, 58, 76, Color::Hex(0x7a2230), 0.86);
        for (int i = 0; i < 2; ++i) {
            p.RoundRect(66 + i * 14, 46 + i * 6, 12, 12, 3);
            p.Shape(Palette::White.WithAlpha(0.55), 0.5);
        }
        D::Dots(p, 80, 44, 16, 3, 8, 1.8, Palette::Gold, 11);
        p.Line(100, 20, 96, 60, Palette::LightWood, 2);
        p.Circle(100, 24, 7);
        p.Shape(Color::Hex(0x5a1e2a));
    };
    m["js_pj"] = [](Painter& p) {  // a mug of draught beer with a head
        p.RoundRect(100, 46, 20, 44, 9);
        p.Stroke(Palette::Outline, 9);
        p.RoundRect(100, 46, 20, 44, 9);
        p.Stroke(Palette::Sky.Lighter(0.4), 5);
        p.RoundRect(46, 34, 56, 78, 6);
        p.Shape(Palette::Sky.WithAlpha(0.3));
        p.RoundRect(49, 44, 50, 65, 4);
        // The gradient runs from 44 to 109, exactly the top and bottom of the beer's rectangle,
        // and has to follow if that rectangle changes.
        p.ShapeV(Palette::LightGold, Palette::Gold, 44, 109, 0);
        D::Dots(p, 74, 80, 16, 22, 12, 1.6, Palette::White.WithAlpha(0.8), 12);
        // Four foam circles of radius 10 stand 14 apart, so they overlap into one head. Together
        // they reach from x 42 to 104, a little past both sides of the mug.
        for (int i = 0; i < 4; ++i) {
            p.Circle(52 + i * 14, 36, 10);
            p.Shape(Palette::White, 0.7);
        }
        p.Line(56, 50, 56, 102, Palette::White.WithAlpha(0.6), 3);
    };
    m["js_sxhj"] = [](Painter& p) {  // yellow wine: an earthen jar and a cup of it
        Jar(p, 64, 112, 78, 80, Color::Hex(0x9a5a32), Palette::Red);
        p.Rect(46, 60, 36, 22);
        p.Shape(Palette::Paper);
        // The character sits at (64, 71), the middle of the paper label, so both have to move
        // together.
        p.Text("酒", 64, 71, 16, Palette::Black, false);
        Cup(p, 124, 92, 18, Palette::White, Color::Hex(0xc9822e));
    };
    m["js_bj"] = [](Painter& p) {  // aged baijiu: white porcelain bottle, red label, a tiny cup
        // The cap reaches down to y 38 and the bottle starts at 36, so the bottle, painted later,
        // hides the lower edge of the cap.
        p.RoundRect(56, 20, 16, 18, 3);
        p.Shape(Palette::Red);
        cairo_t* cr = p.Cr();
        cairo_new_path(cr);
        cairo_move_to(cr, 58, 36);
        cairo_curve_to(cr, 30, 56, 34, 108, 46, 112);
        cairo_line_to(cr, 82, 112);
        cairo_curve_to(cr, 94, 108, 98, 56, 70, 36);
        cairo_close_path(cr);
        p.Shape(Palette::White);
        p.Ellipse(64, 80, 18, 20);
        p.Shape(Palette::Red);
        p.Text("酒", 64, 80, 18, Palette::LightGold, false);
        p.Shine(44, 56, 8, 14);
        Cup(p, 120, 98, 12, Palette::White, Palette::Cream);
    };
    // Shandong
    m["l_gtdf"] = [](Painter& p) {  // golden pan-fried tofu slabs in stock
        Plate(p, kLu);
        D::Sauce(p, 80, 72, 52, 20, kBroth.Darker(0.15));
        for (int i = 0; i < 8; ++i) {
            p.RoundRect(38 + (i % 4) * 22, 56 + (i / 4) * 14, 18, 11, 2);
            // One gradient from 56 to 80 serves both rows, so the back slabs at y 56 come out
            // paler than the front ones at y 70.
            p.ShapeV(Palette::LightGold, kFried, 56, 80, 0.7);
        }
        D::Scallion(p, 80, 64, 34, 8, 13);
    };
    m["l_tcly"] = [](Painter& p) {  // sweet-and-sour carp, head and tail raised
        Oval(p, kLu);
        D::Sauce(p, 80, 76, 58, 12, Palette::Red.Lighter(0.1));
        // The fish is drawn around the origin so that it tilts about its middle. The raised tail
        // fin after the Restore uses canvas coordinates and does not follow the tilt, so a change
        // of angle needs new fin points.
        p.Save();
        p.Translate(80, 62);
        p.Rotate(-8);
        D::Fish(p, 0, 0, 118, Color::Hex(0xd9552c), true);
        p.Restore();
        p.Poly({{128, 54}, {142, 30}, {136, 58}});
        p.Shape(Color::Hex(0xc24a26));
        D::Dots(p, 80, 60, 30, 6, 8, 2, Palette::White, 14);
    };
    m["l_dzpj"] = [](Painter& p) {  // five-spice braised chicken, whole, with star anise
        Plate(p, kLu);
        D::Bird(p, 80, 64, 92, Color::Hex(0x9c4a22));
        // The star anise lies at x 34 and 126, at the two ends of the bird. Each star is eight
        // rays, 7 wide but only 4.5 high to look flat on the plate.
        for (int k = 0; k < 2; ++k) {
            const double x = 34 + k * 92, y = 80;
            for (int i = 0; i < 8; ++i) {
                const double a = i * 3.14159 / 4;
                p.Line(x, y, x + std::cos(a) * 7, y + std::sin(a) * 4.5, Color::Hex(0x6b2f16), 3);
            }
        }
    };
    m["l_ybsc"] = [](Painter& p) {  // flash-fried double crisp: scored kidney and tripe with scallion
        Plate(p, kLu);
        for (int i = 0; i < 8; ++i) {
            const double x = 42 + (i % 4) * 22, y = 58 + (i / 4) * 15;
            p.RoundRect(x, y, 18, 12, 4);
            // Since a row has four pieces, odd and even fall in the same columns in both rows, and
            // the two meats form vertical stripes.
            p.Shape(i % 2 ? Palette::White : Color::Hex(0xc96a5a), 0.7);
            for (int k = 0; k < 3; ++k) p.Line(x + 3 + k * 5, y + 2, x + 6 + k * 5, y + 10, Palette::Outline.WithAlpha(0.4), 1);
        }
        for (int i = 0; i < 5; ++i) p.OutlineLine(44 + i * 18, 54, 52 + i * 18, 50, Palette::Green, 3.5);
    };
    m["l_jzdc"] = [](Painter& p) {  // nine-turn intestines: glossy rings with coriander
        Plate(p, kLu);
        D::Sauce(p, 80, 74, 50, 16, kBraise.Lighter(0.1));
        for (int i = 0; i < 7; ++i) {
            const double x = 44 + (i % 4) * 22 + (i / 4) * 11, y = 62 + (i / 4) * 12;
            p.Ellipse(x, y, 11, 8);
            p.Shape(Color::Hex(0xb8482a));
            // The dark hole is set 1 unit higher than the ring, which makes the front of the ring
            // look thicker.
            p.Ellipse(x, y - 1, 4.5, 3);
            p.Shape(Color::Hex(0x6b2414), 0.6);
        }
        for (int i = 0; i < 4; ++i) D::Leaf(p, 56 + i * 16, 54 + (i % 2) * 6, 10, i * 70.0, Palette::LeafGreen);
    };
    m["l_cshs"] = [](Painter& p) {  // sea cucumbers with charred scallion
        Plate(p, kLu);
        D::Sauce(p, 80, 72, 54, 18, kSoy.Lighter(0.1));
        for (int i = 0; i < 3; ++i) {
            const double x = 52 + i * 28, y = 64 + (i % 2) * 8;
            p.RoundRect(x - 12, y - 8, 26, 15, 7);
            p.Shape(Color::Hex(0x4a3a34));
            // The bumps sit on the upper edge of the body, at y - 8, so half of each stands out
            // from the outline.
            for (int k = 0; k < 4; ++k) {
                p.Circle(x - 8 + k * 6, y - 8, 2);
                p.Fill(Color::Hex(0x6e5a50));
            }
        }
        for (int i = 0; i < 5; ++i) p.OutlineLine(40 + i * 20, 82, 52 + i * 20, 78, Color::Hex(0xd8c27a), 4);
    };
    // Fujian and Canton
    m["my_yscx"] = [](Painter& p) {  // coconut prawns, fried golden
        Plate(p, kCanton);
        // The same layout as the fallback shrimp plate in DishArt. The coconut flakes and the leaf
        // set this dish apart.
        for (int i = 0; i < 6; ++i) D::Shrimp(p, 46 + (i % 3) * 32, 60 + (i / 3) * 16, 9, kFried, i * 60.0);
        D::Dots(p, 80, 66, 40, 16, 36, 1.6, Palette::White, 15);
        D::Leaf(p, 124, 56, 14, 30, Palette::Green);
    };
    m["my_se"] = [](Painter& p) {  // chopped roast goose with plum sauce
        Plate(p, kCanton);
        for (int i = 0; i < 7; ++i) {
            // The pieces are 14 wide but only 13 apart, so each covers the edge of the one before
            // and the row reads as one sliced bird.
            const double x = 36 + i * 13, y = 64 + (i % 2) * 4;
            p.RoundRect(x, y - 10, 14, 24, 4);
            p.Shape(Color::Hex(0xa8431f));
            p.Line(x + 2, y + 10, x + 12, y + 10, Palette::Cream, 3);
        }
        p.Shine(40, 56, 20, 5);
        D::Dip(p, 134, 92, 15, Color::Hex(0xc9623a));
    };
    m["my_dzxlp"] = [](Painter& p) {  // spare ribs steamed with black beans, in a small steamer
        D::Steamer(p, 80, 60, 66, 30, Palette::Cream);
        // The inner plate is 48 x 20 on a basket floor of 61 x 26, so a ring of the steamer stays
        // visible around it.
        D::Plate(p, 80, 58, 48, 20, Palette::White);
        for (int i = 0; i < 8; ++i) {
            const double x = 50 + (i % 4) * 18, y = 54 + (i / 4) * 9;
            p.RoundRect(x, y - 4, 14, 9, 3);
            p.Shape(Color::Hex(0xd48a6a), 0.7);
            p.Circle(x + 7, y, 1.8);
            p.Fill(Palette::White);
        }
        D::Dots(p, 80, 58, 30, 8, 14, 2.2, Palette::Black, 16);
        D::Dots(p, 80, 56, 28, 7, 5, 1.8, Palette::Red, 17);
    };
    m["my_xj"] = [](Painter& p) {  // crystal shrimp dumplings in a steamer
        D::Steamer(p, 80, 60, 66, 30, Palette::LeafGreen.Lighter(0.35));  // on a lotus leaf
        for (int i = 0; i < 4; ++i) {
            // The back pair stands at x 48 and 88 on y 56, the front pair at 56 and 96 on y 68.
            // Dumpling takes y as the resting line, so the front domes rise over the bases of the
            // back ones.
            const double x = 52 + (i % 2) * 40 + (i / 2) * 8 - 4, y = 60 + (i / 2) * 12 - 4;
            Dumpling(p, x, y, 15, Color::Hex(0xf7f1e8), Color::Hex(0xf07a5a));
        }
        D::Steam(p, 80, 36, 20);
    };
    m["my_bqj"] = [](Painter& p) {  // white-cut chicken, sliced, with ginger-scallion dip
        Plate(p, kCanton);
        for (int i = 0; i < 7; ++i) {
            const double x = 36 + i * 12;
            p.RoundRect(x, 54 + (i % 2) * 3, 14, 28, 4);
            p.Shape(kChicken);
            // The skin line repeats the (i % 2) * 3 step of the slice itself; without it the line
            // would slip off every second slice.
            p.Line(x + 2, 56 + (i % 2) * 3, x + 12, 56 + (i % 2) * 3, Palette::LightGold, 3);
        }
        D::Dip(p, 134, 92, 15, Palette::Green.Lighter(0.2));
    };
    m["my_fttq"] = [](Painter& p) {  // a porcelain jar of treasures, sealed with a lotus leaf and red string
        // A very flat plate centred on y 108, the jar's base line, so the jar looks as if it
        // stands on it.
        D::Plate(p, 80, 108, 52, 8, kCanton);
        Jar(p, 80, 108, 84, 76, Color::Hex(0xf4efe4), Palette::LeafGreen);
        for (double y : {60.0, 96.0}) p.Line(50, y, 110, y, Palette::Blue, 3);
        for (int i = 0; i < 4; ++i) {
            p.Arc(62 + i * 12, 78, 6, 180, 360);
            p.Stroke(Palette::Blue, 2);
        }
        // The string crosses the leaf cover, which at this height is about 58 wide. The line is 48
        // long, so both ends stay on the leaf.
        p.Line(56, 40, 104, 40, Palette::Red, 3);
        p.Circle(80, 40, 4);
        p.Shape(Palette::Red, 0.6);
        D::Steam(p, 80, 26, 16);
    };
    // Hunan
    m["x_zjd"] = [](Painter& p) {  // silky steamed egg with soy and scallion
        D::Bowl(p, 80, 56, 62, 40, Palette::White, kHunan, Color::Hex(0xf8d46a));
        p.Arc(80, 56, 22, 200, 320);
        p.Stroke(kSoy, 3);
        p.Arc(72, 58, 12, 10, 160);
        p.Stroke(kSoy, 2.5);
        D::Scallion(p, 86, 54, 20, 7, 18);
    };
    m["x_njxcr"] = [](Painter& p) {  // farmhouse pork belly with green chillies
        Plate(p, kHunan);
        // Each slice turns 12 degrees further, from 15 to -45, so the meat looks tossed instead of
        // stacked.
        for (int i = 0; i < 6; ++i) Slice(p, 46 + (i % 3) * 26, 60 + (i / 3) * 14, 20, 15 - i * 12, kPork, kBraise);
        for (int i = 0; i < 8; ++i) {
            p.Ellipse(40 + (i * 23) % 80, 56 + (i * 13) % 24, 6, 3.5);
            p.Shape(Palette::LeafGreen, 0.7);
        }
        D::Dots(p, 80, 66, 34, 12, 10, 1.6, Palette::Red, 19);
    };
    m["x_hsr"] = [](Painter& p) {  // red-braised pork belly cubes
        D::Bowl(p, 80, 58, 64, 38, Palette::White, kHunan, kBraise);
        // The front row is shifted by 8 across and down. Its tops rise to about y 52 and cover the
        // lower part of the back cubes, which makes the pieces look heaped.
        for (int i = 0; i < 6; ++i) Layered(p, 42 + (i % 3) * 24 + (i / 3) * 8, 50 + (i / 3) * 8, 16, Color::Hex(0xa8341c));
        D::Chilli(p, 62, 48, 14, 20, Palette::Red);
        D::Scallion(p, 96, 52, 14, 4, 20);
    };
    m["x_kwx"] = [](Painter& p) {  // a pile of spicy crayfish
        Plate(p, kHunan);
        for (int i = 0; i < 5; ++i) {
            const double x = 44 + (i % 3) * 30 + (i / 3) * 14, y = 58 + (i / 3) * 16;
            p.Ellipse(x, y, 13, 7);
            p.Shape(Palette::Red);
            // The claws sit left of each body, one above and one below, so the crayfish face left.
            // The bands on the right half mark the tail.
            for (int s : {-1, 1}) {
                p.Ellipse(x - 14, y + s * 6, 6, 3.5);
                p.Shape(Palette::DeepRed, 0.7);
            }
            for (int k = 0; k < 3; ++k) p.Line(x + k * 4, y - 6, x + k * 4, y + 6, Palette::DeepRed, 1.4);
        }
        D::Dots(p, 80, 66, 40, 14, 10, 1.8, Palette::LightGold, 21);
        D::Scallion(p, 80, 64, 34, 6, 21);
    };
    m["x_djyt"] = [](Painter& p) {  // fish head under a blanket of chopped red chillies
        Oval(p, kHunan);
        p.Ellipse(72, 68, 44, 20);
        p.Shape(Color::Hex(0xe8dcc4));
        p.Circle(50, 62, 4);
        p.Shape(Palette::White, 0.6);
        p.Poly({{112, 58}, {126, 50}, {126, 86}, {112, 78}});
        p.Shape(Color::Hex(0xd6c8ae));
        // The chillies are centred at x 84 and not on the head at 72, which leaves the eye at x 50
        // largely clear. They must follow the head and eye to lie on top.
        D::Dots(p, 84, 64, 30, 12, 40, 3, Palette::Red, 22);
        D::Dots(p, 84, 64, 28, 11, 12, 2.2, Palette::LightGold, 23);
        D::Scallion(p, 84, 62, 26, 8, 22);
    };
    m["x_dazj"] = [](Painter& p) {  // Dong'an chicken: pale pieces, red chilli and ginger strips
        Plate(p, kHunan);
        D::Sauce(p, 80, 72, 50, 18, kBroth.Darker(0.05));
        for (int i = 0; i < 7; ++i) {
            p.RoundRect(40 + (i % 4) * 20 + (i / 4) * 10, 56 + (i / 4) * 14, 16, 11, 4);
            p.Shape(Color::Hex(0xf4e6c2), 0.7);
        }
        // The red strips and the thinner gold ones use different seeds, so the second layer falls
        // between the first instead of along it.
        Strips(p, 80, 64, 34, 12, 7, Palette::Red, 3, 24);
        Strips(p, 80, 64, 32, 10, 5, Palette::LightGold, 2.5, 25);
    };
    // Staples
    m["zs_mf"] = [](Painter& p) {  // a bowl of white rice
        D::Bowl(p, 80, 64, 52, 40, Palette::White, kStaple, Palette::White);
        // The upper half circle forms a heap from y 22 down to the opening. Its radius of 42 is
        // less than the 48 of the bowl's contents, so the rim stays visible on both sides.
        p.Arc(80, 64, 42, 180, 360);
        p.Shape(Palette::White);
        D::Dots(p, 80, 48, 30, 10, 20, 1.4, Palette::Cream.Darker(0.15), 26);
        D::Steam(p, 80, 26, 18);
    };
    m["zs_mt"] = [](Painter& p) {  // three steamed buns on a board
        p.RoundRect(22, 76, 116, 20, 8);
        p.Shape(Palette::LightWood);
        Bun(p, 54, 72, 22, false, Palette::White);
        Bun(p, 104, 72, 22, false, Palette::White);
        // The third bun is painted last and higher, over the gap of 6 between the lower two, so it
        // seems to rest on them.
        Bun(p, 79, 56, 22, false, Palette::White);
    };
    m["zs_sj"] = [](Painter& p) {  // boiled pork dumplings and a dish of vinegar
        Plate(p, kStaple);
        for (int i = 0; i < 6; ++i) Dumpling(p, 42 + (i % 3) * 28 + (i / 3) * 12, 68 + (i / 3) * 12 - 4, 13, Palette::White, Palette::Pink);
        D::Dip(p, 136, 94, 14, kSoy);
    };
    m["zs_ddm"] = [](Painter& p) {  // dan dan noodles in red oil with minced pork
        D::Bowl(p, 80, 54, 64, 44, Palette::White, kStaple, kRedOil);
        // Seven overlapping arcs, 8 apart, look like combed noodles. The fallback in DishArt uses
        // the same pattern without the dark stroke, which here separates the strands from the red
        // oil.
        for (int i = -3; i <= 3; ++i) {
            p.Arc(80 + i * 8, 62, 10, 200, 340);
            p.Stroke(Palette::Outline, 5);
            p.Arc(80 + i * 8, 62, 10, 200, 340);
            p.Stroke(Palette::LightGold, 3);
        }
        D::Dots(p, 84, 52, 16, 5, 18, 2.4, kBraise, 27);
        D::Leaf(p, 60, 52, 16, -10, Palette::LeafGreen);
        D::Scallion(p, 100, 54, 12, 5, 27);
    };
    m["zs_yzcf"] = [](Painter& p) {  // Yangzhou fried rice: egg, peas, ham, shrimp
        Plate(p, kStaple);
        p.Ellipse(80, 66, 48, 22);
        // The gradient ends at 44 and 88, the top and bottom of the rice mound.
        p.ShapeV(Palette::LightGold, Palette::Gold, 44, 88);
        D::Dots(p, 80, 64, 40, 16, 30, 1.3, Palette::White, 28);
        // Larger bits get a slightly smaller area, 38 x 15 against 40 x 16 for the grains, so they
        // do not hang over the edge of the mound.
        D::Dots(p, 80, 64, 38, 15, 10, 2.6, Palette::Green, 29);
        D::Dots(p, 80, 64, 36, 14, 8, 2.4, Palette::Pink.Darker(0.1), 30);
        D::Shrimp(p, 70, 56, 5, Palette::Pink, 30);
        D::Shrimp(p, 94, 62, 5, Palette::Pink, 200);
    };
    m["zs_xlb"] = [](Painter& p) {  // crab-roe soup dumplings in a steamer
        D::Steamer(p, 80, 60, 66, 30, Palette::Cream);
        Bun(p, 58, 56, 16, true, Palette::Orange);
        Bun(p, 100, 56, 16, true, Palette::Orange);
        // The front bun comes last, centred between the other two and 12 lower, so it overlaps
        // both.
        Bun(p, 79, 68, 16, true, Palette::Orange);
        D::Steam(p, 80, 36, 18);
    };
    return m;
}
}  // namespace

const std::map<std::string, DishRecipes::Recipe>& DishRecipes::All() {
    // The map is built on the first call and then kept, so the returned reference stays valid
    // while the program runs. The language makes this first build happen once, even with several
    // threads calling.
    static const std::map<std::string, Recipe> m = Make();
    return m;
}
