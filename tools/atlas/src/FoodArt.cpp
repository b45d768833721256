// Noodles, dumplings, fish, rice, greens, soup, buns and shrimp in bowls and on plates.
#include "FoodArt.h"

#include <cmath>

// Paints one dish in a space 100 units wide centred on the origin, which the translate and scale
// at the top map to the caller's position and size. The kind is wrapped to 0 to 7, a bowl or plate
// goes down first, and the switch then paints the food over it, so call order is what puts the
// food on top. Size must not be zero, because the outline width is divided by the scale. The
// painter's transform and outline width are both put back at the end.
void FoodArt::Dish(Painter& p, double cx, double cy, double size, int kind) {
    const double s = size / 100.0;
    p.Save();
    p.Translate(cx, cy);
    p.Scale(s);
    const double ow = p.Ow();
    // Cancels the scale for outlines: at size 30, s is 0.3, and a width of ow / 0.3 drawn at scale
    // 0.3 comes out as ow again.
    p.SetOw(ow / s);
    // The remainder of a negative int is negative in C++, so 8 is added before the second
    // remainder: -1 becomes 7 and 9 becomes 1.
    const int k = ((kind % 8) + 8) % 8;
    const bool bowl = k == 0 || k == 3 || k == 5;
    if (bowl) {
        p.Arc(0, -4, 44, 0, 180);
        p.Shape(k == 5 ? Palette::Blue.Lighter(0.5) : Palette::White);
        p.Line(-38, 14, 38, 14, k == 5 ? Palette::Blue : Palette::Red, 4);
        p.Ellipse(0, -4, 44, 12);
        p.Shape(k == 3 ? Palette::White : Color::Hex(0xe8a25a));  // rice or broth
    } else {
        p.Ellipse(0, 6, 50, 18);
        p.Shape(Palette::White);
        p.Ellipse(0, 4, 38, 12);
        p.Stroke(Palette::Sky, 3);
    }
    switch (k) {
        case 0:  // noodles with egg and greens
            for (int i = -2; i <= 2; ++i) {
                p.Arc(i * 12, -2, 12, 200, 340);
                p.Stroke(Palette::LightGold, 4);
            }
            p.Ellipse(14, -8, 10, 6);
            p.Shape(Palette::White, 0.6);
            p.Circle(14, -8, 4);
            p.Fill(Palette::Gold);
            p.Ellipse(-16, -8, 9, 4);
            p.Shape(Palette::Green, 0.6);
            break;
        case 1:  // dumplings
            for (int i = 0; i < 3; ++i) {
                const double x = -24 + i * 24;
                p.Arc(x, 4, 14, 180, 360);
                p.Shape(Palette::Cream, 0.8);
                for (int j = -1; j <= 1; ++j) p.Line(x + j * 5, -8, x + j * 5, -3, Palette::Paper.Darker(0.2), 2);
            }
            break;
        case 2:  // steamed fish
            p.Ellipse(-2, 0, 34, 11);
            p.Shape(Palette::Orange.Lighter(0.3));
            p.Poly({{30, 0}, {44, -10}, {44, 10}});
            p.Shape(Palette::Orange.Lighter(0.3));
            p.Circle(-24, -2, 3);
            p.Fill(Palette::Black);
            p.Line(-6, -6, 14, -6, Palette::Green, 3);
            break;
        case 3:  // rice with a red date
            p.Ellipse(0, -10, 34, 12);
            p.Shape(Palette::White, 0.7);
            p.Circle(6, -14, 5);
            p.Shape(Palette::Red, 0.6);
            break;
        case 4:  // stir-fried greens and chilli
            for (int i = 0; i < 5; ++i) {
                p.Ellipse(-24 + i * 12, -2 + (i % 2) * 4, 9, 5);
                p.Shape(i % 2 ? Palette::LeafGreen : Palette::Green, 0.6);
            }
            p.Ellipse(8, -8, 6, 3);
            p.Shape(Palette::Red, 0.6);
            break;
        case 5:  // soup with tofu cubes
            for (int i = 0; i < 3; ++i) {
                p.Rect(-20 + i * 16, -8, 9, 7);
                p.Shape(Palette::White, 0.6);
            }
            p.Line(-6, -22, -10, -36, Palette::White.WithAlpha(0.7), 3);
            p.Line(8, -22, 12, -38, Palette::White.WithAlpha(0.7), 3);
            break;
        case 6:  // steamed buns
            for (int i = 0; i < 3; ++i) {
                // The middle bun sits 10 units higher and is drawn second, so the third bun
                // overlaps its edge.
                const double x = -22 + i * 22, y = i == 1 ? -10 : 0;
                p.Ellipse(x, y, 15, 12);
                p.Shape(Palette::White, 0.8);
                p.Circle(x, y - 6, 2);
                p.Fill(Palette::Red);
            }
            break;
        case 7:  // shrimp
            for (int i = 0; i < 3; ++i) {
                p.Arc(-22 + i * 22, 2, 10, 160, 380);
                // The same arc is stroked twice, 9 wide in the outline colour and then 6 wide in
                // orange, which leaves a rim of 1.5 units on each side.
                p.Stroke(Palette::Outline, 9);
                p.Arc(-22 + i * 22, 2, 10, 160, 380);
                p.Stroke(Palette::Orange, 6);
            }
            break;
    }
    p.SetOw(ow);
    p.Restore();
}
