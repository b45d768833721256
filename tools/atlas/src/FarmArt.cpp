// Crops grow in three readable stages: a sprout, a leafy plant, and the ripe vegetable showing.
#include "FarmArt.h"

#include <cmath>

#include "UiArt.h"

namespace {
constexpr int kKinds = 8;  // cabbage, carrot, tomato, eggplant, pumpkin, corn, chili, radish

int KindFromName(const std::string& s, int id) {
    struct W {
        const char* word;
        int kind;
    };
    static const W words[] = {{"cabbage", 0}, {"白菜", 0}, {"carrot", 1}, {"胡萝卜", 1}, {"tomato", 2}, {"番茄", 2},
                              {"西红柿", 2}, {"eggplant", 3}, {"茄子", 3}, {"pumpkin", 4}, {"南瓜", 4}, {"corn", 5},
                              {"玉米", 5},   {"chili", 6},    {"辣椒", 6}, {"radish", 7}, {"萝卜", 7}};
    for (const auto& w : words)
        if (s.find(w.word) != std::string::npos) return w.kind;
    return ((id % kKinds) + kKinds) % kKinds;
}

const Color kFruit[kKinds] = {Color::Hex(0x9fd06a), Color::Hex(0xf08a3c), Color::Hex(0xd9453b), Color::Hex(0x8a5aa8),
                              Color::Hex(0xf0a030), Color::Hex(0xf2c840), Color::Hex(0xc0302a), Color::Hex(0xf4f0e8)};

SpriteDef Farm(const std::string& name, int w, int h, std::function<void(Painter&)> draw, double pivotY = 0.5) {
    SpriteDef d;
    d.name = name;
    d.family = "farm";
    d.w = w;
    d.h = h;
    d.pivotY = pivotY;
    d.draw = std::move(draw);
    return d;
}
}  // namespace

void FarmArt::Plant(Painter& p, int kind, int stage, double cx, double ground, double s) {
    const Color fruit = kFruit[kind];
    auto leaf = [&](double x, double y, double ang, double len) {
        p.Save();
        p.Translate(x, y);
        p.Rotate(ang);
        p.Ellipse(0, -len / 2, len * 0.28, len / 2);
        p.Shape(Palette::LeafGreen);
        p.Line(0, 0, 0, -len * 0.8, Palette::Green.Lighter(0.3), 1.5);
        p.Restore();
    };
    if (stage == 0) {
        p.OutlineLine(cx, ground, cx, ground - 14 * s, Palette::Green, 3);
        leaf(cx, ground - 12 * s, -40, 16 * s);
        leaf(cx, ground - 12 * s, 40, 16 * s);
        return;
    }
    const double big = stage == 2 ? 1.0 : 0.7;
    switch (kind) {
        case 0:  // cabbage
            p.Circle(cx, ground - 22 * s * big, 22 * s * big);
            p.Shape(stage == 2 ? fruit : Palette::Green);
            p.Arc(cx, ground - 18 * s * big, 12 * s * big, 200, 340);
            p.Stroke(Palette::LeafGreen, 2);
            leaf(cx - 14 * s, ground, -60, 22 * s);
            leaf(cx + 14 * s, ground, 60, 22 * s);
            break;
        case 1:  // carrot: leaves on top, orange shoulder shows when ripe
        case 7:  // radish
            for (int i = -1; i <= 1; ++i) leaf(cx + i * 6 * s, ground - (stage == 2 ? 12 : 0) * s, i * 25, 34 * s * big);
            if (stage == 2) {
                p.Poly({{cx - 14 * s, ground - 14 * s}, {cx + 14 * s, ground - 14 * s}, {cx, ground + 6 * s}});
                p.Shape(fruit);
            }
            break;
        case 5:  // corn
            leaf(cx - 6 * s, ground, -20, 50 * s * big);
            leaf(cx + 6 * s, ground, 20, 50 * s * big);
            p.OutlineLine(cx, ground, cx, ground - 56 * s * big, Palette::Green, 5);
            if (stage == 2) {
                p.Ellipse(cx + 10 * s, ground - 38 * s, 9 * s, 20 * s);
                p.Shape(fruit);
                leaf(cx + 6 * s, ground - 22 * s, 30, 26 * s);
            }
            break;
        case 4:  // pumpkin on a vine
            leaf(cx - 14 * s, ground, -70, 22 * s * big);
            leaf(cx + 14 * s, ground, 70, 22 * s * big);
            if (stage == 2) {
                p.Ellipse(cx, ground - 16 * s, 26 * s, 18 * s);
                p.Shape(fruit);
                p.Line(cx, ground - 32 * s, cx, ground - 2 * s, fruit.Darker(0.2), 2);
                p.OutlineLine(cx, ground - 34 * s, cx + 4 * s, ground - 42 * s, Palette::Green, 3);
            } else {
                p.Circle(cx, ground - 10 * s, 8 * s);
                p.Shape(Palette::Green.Lighter(0.2));
            }
            break;
        default: {  // bushes bearing fruit: tomato, eggplant, chili
            p.OutlineLine(cx, ground, cx, ground - 48 * s * big, Palette::Green, 4);
            for (int i = 0; i < 3; ++i) {
                leaf(cx, ground - (14 + i * 12) * s * big, -55, 20 * s);
                leaf(cx, ground - (10 + i * 12) * s * big, 55, 20 * s);
            }
            const int n = stage == 2 ? 3 : 1;
            for (int i = 0; i < n; ++i) {
                const double fx = cx + (i - 1) * 16 * s, fy = ground - (24 + (i % 2) * 14) * s;
                if (kind == 2) p.Circle(fx, fy, 9 * s);
                else if (kind == 3) p.Ellipse(fx, fy + 4 * s, 7 * s, 13 * s);
                else p.Ellipse(fx, fy + 4 * s, 4 * s, 12 * s);
                p.Shape(stage == 2 ? fruit : Palette::Green.Lighter(0.3));
            }
            break;
        }
    }
}

void FarmArt::AddCrop(SpriteCatalog& c, int id, const std::string& seedName) {
    const int kind = KindFromName(seedName, id);
    const std::string base = "crop_" + std::to_string(id);
    for (int stage = 0; stage <= 2; ++stage)
        c.Add(Farm(base + "_life_" + std::to_string(stage), 110, 110, [kind, stage](Painter& p) {
            Plant(p, kind, stage, 55, 100, stage == 0 ? 2.0 : (stage == 1 ? 1.5 : 1.35));
        }, 0.1));
    for (int lock = 0; lock <= 1; ++lock)
        c.Add(Farm(base + (lock ? "_seedLock" : "_seed"), 96, 110, [kind, lock](Painter& p) {
            // Seed packet with the crop on its face.
            const Color paper = lock ? Palette::Grey : Palette::Paper;
            p.RoundRect(10, 12, 76, 92, 8);
            p.Shape(paper);
            p.Poly({{10, 24}, {20, 12}, {30, 24}, {40, 12}, {50, 24}, {60, 12}, {70, 24}, {80, 12}, {86, 24}, {86, 12}, {10, 12}});
            p.Shape(lock ? Palette::DarkGrey : Palette::Green);
            p.RoundRect(18, 34, 60, 56, 6);
            p.Fill(lock ? Palette::Grey.Lighter(0.3) : Palette::Cream);
            p.Save();
            if (lock) cairo_push_group(p.Cr());
            Plant(p, kind, 2, 48, 84, 0.85);
            if (lock) {
                cairo_pop_group_to_source(p.Cr());
                cairo_paint_with_alpha(p.Cr(), 0.35);
            }
            p.Restore();
            if (lock) {
                p.Arc(48, 52, 12, 180, 360);
                p.Stroke(Palette::Outline, 9);
                p.Arc(48, 52, 12, 180, 360);
                p.Stroke(Palette::Steel, 5);
                p.RoundRect(32, 50, 32, 26, 5);
                p.Shape(Palette::Gold);
                p.Circle(48, 62, 4);
                p.Fill(Palette::Outline);
            }
        }));
}

void FarmArt::AddCommon(SpriteCatalog& c) {
    c.Add(Farm("farm_plot", 220, 130, [](Painter& p) {
        p.Ellipse(110, 70, 104, 52);
        p.Shape(Palette::DarkSoil);
        p.Ellipse(110, 64, 98, 46);
        p.Shape(Palette::Soil);
        for (int i = -1; i <= 1; ++i) {
            p.Arc(110 + i * 50, 80, 22, 200, 340);
            p.Stroke(Palette::DarkSoil, 4);
        }
    }));
    c.Add(Farm("farm_plot_locked", 220, 130, [](Painter& p) {
        p.Ellipse(110, 70, 104, 52);
        p.Shape(Palette::Green.Darker(0.2));
        p.Ellipse(110, 64, 98, 46);
        p.Shape(Palette::Green);
        for (int i = 0; i < 5; ++i) p.Line(50 + i * 30, 60, 46 + i * 30, 46, Palette::LeafGreen, 3);
    }));
    c.Add(Farm("farm_cart", 320, 260, [](Painter& p) {
        // Seed seller's cart: striped umbrella, wooden stall, seed bags, wheels.
        p.OutlineLine(160, 40, 160, 150, Palette::DarkWood, 5);
        for (int i = 0; i < 6; ++i) {
            cairo_t* cr = p.Cr();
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
    c.Add(Farm("farm_progress", 140, 30, [](Painter& p) {
        p.RoundRect(2, 2, 136, 26, 13);
        p.Shape(Palette::DarkWood);
    }));
    c.Add(Farm("farm_finger", 90, 110, [](Painter& p) {
        // Tap hint over the thief: a pointing hand pressing down, with a tap ring.
        p.Ellipse(45, 96, 26, 9);
        p.Stroke(Palette::LightGold, 4);
        p.Save();
        p.Translate(45, 52);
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
