// Balloon darts, maze ball and hair-plucking pictures; the maze is built from nine-sliced wall pieces.
#include "MiniGameArt.h"

#include <cmath>

#include "UiArt.h"

namespace {
SpriteDef Mg(const std::string& name, int w, int h, std::function<void(Painter&)> draw,
             std::array<int, 4> border = {0, 0, 0, 0}, double pivotY = 0.5) {
    SpriteDef d;
    d.name = name;
    d.family = "mini-games";
    d.w = w;
    d.h = h;
    d.border = border;
    d.pivotY = pivotY;
    d.draw = std::move(draw);
    return d;
}
}  // namespace

void MiniGameArt::Add(SpriteCatalog& c) {
    const Color balloon[3] = {Palette::Red, Palette::Gold, Palette::Blue};
    for (int k = 0; k < 3; ++k) {
        const Color col = balloon[k];
        c.Add(Mg("ballon" + std::to_string(k), 100, 130, [col](Painter& p) {
            p.Line(50, 96, 46, 126, Palette::Outline, 2);
            p.Poly({{44, 100}, {50, 92}, {56, 100}});
            p.Shape(col.Darker(0.15), 0.8);
            p.Ellipse(50, 50, 40, 46);
            p.Shape(col);
            p.Ellipse(36, 32, 9, 14);
            p.Fill(Color{1, 1, 1, 0.45});
        }));
    }
    c.Add(Mg("mg_dart", 44, 130, [](Painter& p) {
        p.Poly({{22, 2}, {28, 24}, {16, 24}});
        p.Shape(Palette::Steel);
        p.OutlineLine(22, 24, 22, 96, Palette::Red, 6);
        p.Poly({{22, 84}, {4, 126}, {22, 112}});
        p.Shape(Palette::Gold);
        p.Poly({{22, 84}, {40, 126}, {22, 112}});
        p.Shape(Palette::Gold.Darker(0.1));
    }, {}, 0.9));
    c.Add(SpriteCatalog::Shrink(Mg("mg_disk", 512, 512, [](Painter& p) {
        p.Circle(256, 256, 248);
        p.Shape(Palette::DarkWood, 1.5);
        for (int i = 0; i < 16; ++i) {
            cairo_t* cr = p.Cr();
            cairo_new_path(cr);
            cairo_move_to(cr, 256, 256);
            cairo_arc(cr, 256, 256, 232, i * M_PI / 8, (i + 1) * M_PI / 8);
            cairo_close_path(cr);
            p.Shape(i % 2 ? Palette::Cream : Palette::Red.Lighter(0.2), 0.5);
        }
        for (int r : {170, 100}) {
            p.Circle(256, 256, r);
            p.Stroke(Palette::Outline, 3);
        }
        p.Circle(256, 256, 30);
        p.Shape(Palette::Gold);
    }), 400.0 / 512));
    c.Add(Mg("mg_aim", 96, 96, [](Painter& p) {
        p.Circle(48, 48, 36);
        p.Stroke(Palette::Outline, 9);
        p.Circle(48, 48, 36);
        p.Stroke(Palette::Red, 5);
        for (auto [x0, y0, x1, y1] : {std::array<double, 4>{48, 4, 48, 28}, {48, 68, 48, 92}, {4, 48, 28, 48}, {68, 48, 92, 48}})
            p.OutlineLine(x0, y0, x1, y1, Palette::Red, 5);
        p.Circle(48, 48, 5);
        p.Shape(Palette::Red, 0.6);
    }));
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
        const Color cols[3] = {Palette::Red, Palette::Gold, Palette::Blue};
        for (int i = 0; i < 3; ++i) {
            p.Line(60 + i * 40, 40 + (i % 2) * 10, 100, 86, Palette::Outline, 1.5);
            p.Ellipse(60 + i * 40, 30 + (i % 2) * 10, 20, 24);
            p.Shape(cols[i]);
        }
        p.Circle(100, 160, 30);
        p.Shape(Palette::Cream);
        p.Circle(100, 160, 18);
        p.Shape(Palette::Red);
        p.Circle(100, 160, 6);
        p.Shape(Palette::Gold);
    }, {}, 0.0));
    c.Add(Mg("mg_maze_entrance", 200, 220, [](Painter& p) {
        p.RoundRect(20, 90, 160, 120, 8);
        p.Shape(Palette::Teal);
        p.RoundRect(34, 104, 132, 92, 4);
        p.Shape(Palette::Cream);
        // Tiny maze on the sign.
        for (auto [x0, y0, x1, y1] : {std::array<double, 4>{50, 120, 150, 120}, {50, 120, 50, 180}, {80, 150, 150, 150},
                                      {110, 180, 150, 180}, {80, 150, 80, 180}})
            p.Line(x0, y0, x1, y1, Palette::DarkWood, 6);
        p.Circle(130, 166, 8);
        p.Shape(Palette::Red);
        p.Poly({{10, 96}, {100, 30}, {190, 96}});
        p.Shape(Palette::DeepRed);
        UiArt::Star(p, 100, 66, 18, Palette::Gold);
    }, {}, 0.0));
    // Maze pieces: the strip is ~3380 wide, so it is assembled from stretchable tiles.
    c.Add(Mg("mg_maze_wall", 64, 64, [](Painter& p) {
        p.RoundRect(2, 2, 60, 60, 12);
        p.Shape(Palette::Brick);
        p.Line(8, 22, 56, 22, Palette::Brick.Darker(0.2), 3);
        p.Line(8, 42, 56, 42, Palette::Brick.Darker(0.2), 3);
        p.Line(32, 6, 32, 22, Palette::Brick.Darker(0.2), 3);
        p.Line(20, 42, 20, 58, Palette::Brick.Darker(0.2), 3);
        p.Line(44, 42, 44, 58, Palette::Brick.Darker(0.2), 3);
        p.RoundRect(8, 6, 48, 6, 3);
        p.Fill(Color{1, 1, 1, 0.3});
    }, {20, 20, 20, 20}));
    c.Add(Mg("mg_maze_floor", 128, 128, [](Painter& p) {
        for (int y = 0; y < 128; y += 32)
            for (int x = 0; x < 128; x += 32) {
                p.Rect(x, y, 32, 32);
                p.Fill(((x + y) / 32) % 2 ? Palette::Paper : Palette::Cream);
            }
    }, {0, 0, 0, 0}));
    c.Add(Mg("mg_maze_star", 64, 64, [](Painter& p) {
        UiArt::Star(p, 32, 34, 28, Palette::Gold);
        p.Shine(26, 26, 4, 3);
    }));
    c.Add(Mg("mg_maze_ball", 64, 64, [](Painter& p) {
        p.Circle(32, 32, 26);
        p.Shape(Palette::Red);
        p.Circle(32, 32, 12);
        p.Stroke(Palette::LightGold, 3);
        p.Shine(24, 22, 7, 5);
    }));
    c.Add(Mg("mg_maze_safe", 72, 72, [](Painter& p) {
        p.Circle(36, 36, 30);
        p.Shape(Palette::Green.Lighter(0.3));
        p.Circle(36, 36, 18);
        p.Shape(Palette::Green);
        p.Poly({{28, 36}, {34, 42}, {46, 28}}, false);
        p.Stroke(Palette::White, 4);
    }));
    c.Add(Mg("mg_maze_flag", 72, 110, [](Painter& p) {
        p.OutlineLine(16, 10, 16, 104, Palette::DarkWood, 5);
        p.Poly({{18, 12}, {66, 28}, {18, 46}});
        p.Shape(Palette::Red);
        UiArt::Star(p, 34, 29, 8, Palette::Gold);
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
    // Hair plucking: a big round chef's face; each hair is its own sprite pivoted at its root.
    c.Add(SpriteCatalog::Shrink(Mg("mg_face", 560, 600, [](Painter& p) {
        p.Ellipse(50, 330, 40, 56);
        p.Shape(Palette::Skin);
        p.Ellipse(510, 330, 40, 56);
        p.Shape(Palette::Skin);
        p.Ellipse(280, 330, 240, 260);
        p.Shape(Palette::Skin, 1.6);
        // Closed, squinting eyes, brows and a worried mouth.
        for (double x : {190.0, 370.0}) {
            p.Arc(x, 300, 34, 200, 340);
            p.Stroke(Palette::Outline, 9);
            p.RoundRect(x - 46, 218, 92, 18, 9);
            p.Shape(Palette::Black);
            p.Ellipse(x + (x < 280 ? -30 : 30), 380, 36, 20);
            p.Fill(Palette::Pink.WithAlpha(0.6));
        }
        p.Ellipse(280, 360, 26, 20);
        p.Shape(Palette::SkinTan);
        p.Ellipse(280, 450, 44, 24);
        p.Shape(Palette::DeepRed);
        p.Ellipse(280, 462, 22, 10);
        p.Fill(Palette::Pink);
        // Chef's hat on top.
        p.Circle(190, 60, 60);
        p.Shape(Palette::White);
        p.Circle(370, 60, 60);
        p.Shape(Palette::White);
        p.Circle(280, 40, 70);
        p.Shape(Palette::White);
        p.RoundRect(130, 70, 300, 70, 20);
        p.Shape(Palette::White);
        // Sweat drop.
        p.Poly({{470, 190}, {486, 226}, {454, 226}});
        p.Shape(Palette::Sky);
        p.Circle(470, 228, 16);
        p.Shape(Palette::Sky);
    }), 0.75));
    c.Add(Mg("mg_hair", 24, 110, [](Painter& p) {
        cairo_t* cr = p.Cr();
        cairo_new_path(cr);
        cairo_move_to(cr, 12, 106);
        cairo_curve_to(cr, 2, 76, 22, 46, 10, 6);
        p.Stroke(Palette::Outline, 6);
        cairo_new_path(cr);
        cairo_move_to(cr, 12, 106);
        cairo_curve_to(cr, 2, 76, 22, 46, 10, 6);
        p.Stroke(Palette::Black.Lighter(0.1), 3);
        p.Circle(12, 104, 4);
        p.Shape(Palette::Black, 0.5);
    }, {}, 0.03));
    c.Add(Mg("mg_hair_tip", 64, 80, [](Painter& p) {
        // Dashed arrow showing which way to pull.
        for (int i = 0; i < 3; ++i) {
            p.RoundRect(26, 70 - i * 18, 12, 10, 4);
            p.Shape(Palette::White.WithAlpha(0.9), 0.6);
        }
        p.Poly({{14, 22}, {32, 2}, {50, 22}});
        p.Shape(Palette::White, 0.8);
    }));
}
