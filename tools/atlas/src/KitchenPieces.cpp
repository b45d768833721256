// Kitchen furniture on a common cabinet base; richer chain places get steel, tiles and gold handles.
#include "KitchenPieces.h"

#include "FoodArt.h"

// Paints one piece of kitchen furniture onto the painter's canvas, picked by family name and
// coloured by chain place n. Draw matches the name and hands the painter to one method; an unknown
// name paints nothing and gives false. Four of the five pieces share Cabinet for the base and then
// set their props on its top, while the freezer paints a body of its own. Later shapes cover
// earlier ones, so the order of calls decides what stands in front. Place 5 switches to steel and
// place 7 to gold handles.
bool KitchenPieces::Draw(Painter& p, const std::string& f, int n) {
    if (f == "cookBench") CookBench(p, n);
    else if (f == "cuttingTable") CuttingTable(p, n);
    else if (f == "dishWasher") DishWasher(p, n);
    else if (f == "cookTable") CookTable(p, n);
    else if (f == "freezer") Freezer(p, n);
    else return false;
    return true;
}

// The worktop sticks out 4 beyond x on both sides, so callers inset the cabinet by 10. Their y and
// h add up to H - 4, which leaves a small margin at the bottom.
void KitchenPieces::Cabinet(Painter& p, double x, double y, double w, double h, int n) {
    const auto& s = Palette::Chain(n);
    const Color body = n >= 5 ? Palette::Steel.Mix(s.base, 0.25) : s.base;
    p.RoundRect(x, y, w, h, 6);
    p.Shape(body);
    const int doors = w > 200 ? 3 : 2;
    // Takes off 8 at each end and a gap of 6 between doors, then shares the rest. With w = 220
    // there are three doors of (220 - 16 - 12) / 3 = 64, starting at x + 8, x + 78 and x + 148 and
    // ending 8 short of the right edge.
    const double dw = (w - 16 - (doors - 1) * 6) / doors;
    for (int i = 0; i < doors; ++i) {
        const double dx = x + 8 + i * (dw + 6);
        p.RoundRect(dx, y + 24, dw, h - 32, 4);
        p.Shape(body.Darker(0.08), 0.7);
        p.RoundRect(dx + dw / 2 - 8, y + 32, 16, 5, 2);
        p.Shape(n >= 7 ? Palette::Gold : Palette::DarkGrey, 0.5);
    }
    // Painted last so it covers the top 18 of the body; the doors start at y + 24 and stay clear
    // of it.
    p.RoundRect(x - 4, y, w + 8, 18, 5);
    p.Shape(n >= 5 ? Palette::Steel.Lighter(0.2) : s.accent);
}

void KitchenPieces::CookBench(Painter& p, int n) {
    const double W = p.W(), H = p.H();
    // Range hood above, two burners with woks on the bench.
    const auto& s = Palette::Chain(n);
    p.Rect(W * 0.4, -4, W * 0.2, 16);
    p.Shape(n >= 5 ? Palette::Steel.Darker(0.1) : s.accent.Darker(0.15));
    p.Poly({{W * 0.18, 10}, {W * 0.82, 10}, {W * 0.92, 50}, {W * 0.08, 50}});
    p.Shape(n >= 5 ? Palette::Steel : s.accent);
    p.Rect(W * 0.08, 46, W * 0.84, 8);
    p.Fill(Palette::DarkGrey);
    Cabinet(p, 10, H * 0.52, W - 20, H * 0.48 - 4, n);
    for (int i = 0; i < 2; ++i) {
        // Burners sit at 0.3 W and 0.7 W, and cy is the same 0.52 H passed to Cabinet as its top,
        // so change both together.
        const double cx = W * (0.3 + i * 0.4), cy = H * 0.52;
        p.Ellipse(cx, cy - 2, 36, 8);
        p.Shape(Palette::DarkGrey);
        // Flames.
        for (int k = -1; k <= 1; ++k) {
            p.Poly({{cx + k * 12 - 5, cy - 4}, {cx + k * 12, cy - 18}, {cx + k * 12 + 5, cy - 4}});
            p.Shape(k == 0 ? Palette::LightGold : Palette::Orange, 0.5);
        }
        p.Arc(cx, cy - 20, 32, 0, 180);
        p.Shape(Palette::Black.Lighter(0.15));
        p.Ellipse(cx, cy - 20, 32, 7);
        p.Shape(Palette::DarkGrey.Darker(0.2));
        // Food goes into the left wok alone, after the rim so that it lies on top. Its last
        // argument is fixed at 4, so it stays the same for every n.
        if (i == 0) FoodArt::Dish(p, cx, cy - 24, 36, 4);
        p.OutlineLine(cx + 30, cy - 20, cx + 52, cy - 26, Palette::DarkWood, 5);
    }
    // Steam.
    p.Line(W * 0.66, H * 0.3, W * 0.64, H * 0.18, Palette::White.WithAlpha(0.7), 4);
    p.Line(W * 0.74, H * 0.3, W * 0.76, H * 0.2, Palette::White.WithAlpha(0.7), 4);
}

void KitchenPieces::CuttingTable(Painter& p, int n) {
    const double W = p.W(), H = p.H();
    Cabinet(p, 10, H * 0.4, W - 20, H * 0.6 - 4, n);
    // Board, cleaver and vegetables.
    p.RoundRect(W * 0.18, H * 0.26, W * 0.5, H * 0.16, 8);
    p.Shape(Palette::LightWood);
    p.Poly({{W * 0.5, H * 0.28}, {W * 0.64, H * 0.28}, {W * 0.64, H * 0.36}, {W * 0.5, H * 0.38}});
    p.Shape(Palette::Steel);
    // The handle starts at 0.64 W, exactly the blade's right edge.
    p.OutlineLine(W * 0.64, H * 0.32, W * 0.72, H * 0.32, Palette::DarkWood, 5);
    p.Ellipse(W * 0.3, H * 0.3, 14, 9);
    p.Shape(Palette::Green);
    p.Ellipse(W * 0.8, H * 0.32, 12, 10);
    p.Shape(Palette::Red);
    p.Poly({{W * 0.86, H * 0.3}, {W * 0.93, H * 0.36}, {W * 0.84, H * 0.38}});
    p.Shape(Palette::Orange);
}

void KitchenPieces::DishWasher(Painter& p, int n) {
    const double W = p.W(), H = p.H();
    Cabinet(p, 10, H * 0.42, W - 20, H * 0.58 - 4, n);
    // Sink basin, tap, and a stack of clean plates.
    p.RoundRect(W * 0.14, H * 0.38, W * 0.5, 18, 6);
    p.Shape(Palette::Steel.Darker(0.2));
    p.Ellipse(W * 0.3, H * 0.38, 10, 4);
    p.Fill(Palette::Sky.WithAlpha(0.8));
    p.OutlineLine(W * 0.38, H * 0.38, W * 0.38, H * 0.16, Palette::Steel, 5);
    // The spout bends back to 0.3 W, the x shared by the falling water and the middle of the blue
    // pool.
    p.OutlineLine(W * 0.38, H * 0.16, W * 0.3, H * 0.18, Palette::Steel, 5);
    p.Line(W * 0.3, H * 0.2, W * 0.3, H * 0.34, Palette::Sky, 3);
    for (int i = 0; i < 4; ++i) {
        // Stacked from the bottom up, 8 apart, so each plate covers the back of the one below.
        p.Ellipse(W * 0.78, H * 0.4 - i * 8, 26, 7);
        p.Shape(Palette::White, 0.8);
    }
    for (int i = 0; i < 3; ++i) {
        p.Circle(W * 0.2 + i * 14, H * 0.32 - i * 6, 4 + i);
        p.Shape(Palette::Sky.Lighter(0.4).WithAlpha(0.8), 0.5);
    }
}

void KitchenPieces::CookTable(Painter& p, int n) {
    const double W = p.W(), H = p.H();
    Cabinet(p, 10, H * 0.44, W - 20, H * 0.56 - 4, n);
    // Bamboo steamers stacked, a clay pot and a bowl.
    for (int i = 0; i < 3; ++i) {
        // Height and step are both 20, so the baskets touch; the lid's centre at W * 0.12 + 35 is
        // half of their width of 70.
        p.RoundRect(W * 0.12, H * 0.34 - i * 20, 70, 20, 6);
        p.Shape(Palette::LightWood.Lighter(i * 0.05));
        p.Line(W * 0.12 + 6, H * 0.34 - i * 20 + 10, W * 0.12 + 64, H * 0.34 - i * 20 + 10, Palette::Wood, 2);
    }
    p.Ellipse(W * 0.12 + 35, H * 0.34 - 40, 33, 8);
    p.Shape(Palette::LightWood);
    p.Ellipse(W * 0.62, H * 0.36, 30, 24);
    p.Shape(Palette::Brick);
    p.Ellipse(W * 0.62, H * 0.24, 22, 6);
    p.Shape(Palette::Brick.Darker(0.2));
    p.Circle(W * 0.62, H * 0.2, 5);
    p.Shape(Palette::Brick.Darker(0.1));
    // The dish argument moves with n, unlike the fixed one on the stove.
    FoodArt::Dish(p, W * 0.86, H * 0.38, 40, n + 5);
}

void KitchenPieces::Freezer(Painter& p, int n) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    const Color body = n >= 5 ? Palette::Steel.Lighter(0.2) : Palette::White.Mix(s.base, 0.35);
    p.RoundRect(10, 8, W - 20, H - 12, 14);
    p.Shape(body);
    p.Line(14, H * 0.36, W - 14, H * 0.36, Palette::Outline, p.Ow());
    p.RoundRect(W - 36, 28, 8, 36, 4);
    p.Shape(n >= 7 ? Palette::Gold : Palette::DarkGrey);
    p.RoundRect(W - 36, H * 0.42, 8, 60, 4);
    p.Shape(n >= 7 ? Palette::Gold : Palette::DarkGrey);
    // Snowflake badge.
    const double cx = W / 2 - 8, cy = H * 0.62;
    p.Circle(cx, cy, 20);
    p.Shape(Palette::Sky);
    // Three full strokes turned by 0, 60 and 120 degrees give six arms. Save and Restore keep one
    // turn from adding to the next.
    for (int a = 0; a < 3; ++a) {
        p.Save();
        p.Translate(cx, cy);
        p.Rotate(a * 60);
        p.Line(0, -13, 0, 13, Palette::White, 3);
        p.Restore();
    }
    p.Shine(30, 26, 8, 14);
    p.Rect(18, H - 10, 16, 6);
    p.Fill(Palette::DarkGrey);
    p.Rect(W - 34, H - 10, 16, 6);
    p.Fill(Palette::DarkGrey);
}
