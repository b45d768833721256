// The shop door with its curtain and lanterns, and the sign board over it.
#include "StreetPieces.h"

#include "HallPieces.h"

// Paints the front of a shop at a level n, laid out from the painter's own size. Draw picks the
// painter by family name and passes windows on to HallPieces; for an unknown name it paints
// nothing and returns false. Door and SignBoard take their colours from Palette::Chain(n), switch
// to reds from n = 6, and add ornaments as n grows.
bool StreetPieces::Draw(Painter& p, const std::string& f, int n) {
    if (f == "door") Door(p, n);
    else if (f == "signBoard") SignBoard(p, n);
    else if (f == "window") HallPieces::Window(p, n, true);
    else return false;
    return true;
}

void StreetPieces::Door(Painter& p, int n) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    // Frame with a small roof.
    p.RoundRect(20, 40, W - 40, H - 44, 6);
    p.Shape(s.accent);
    p.Poly({{4, 46}, {W / 2, 8}, {W - 4, 46}});
    p.Shape(n >= 6 ? Palette::DeepRed : Palette::DarkGrey);
    p.RoundRect(36, 56, W - 72, H - 60, 4);
    p.Shape(Palette::DarkWood.Darker(0.45));
    // Door curtain (split noren) in the scheme colour.
    const double cw = (W - 76) / 2;
    for (int i = 0; i < 2; ++i) {
        p.RoundRect(38 + i * (cw + 4), 58, cw, H * 0.42, 4);
        p.Shape(n >= 6 ? Palette::Red : s.base);
        p.Circle(38 + i * (cw + 4) + cw / 2, 58 + H * 0.2, 14);
        p.Shape(s.trim, 0.8);
    }
    // The rod is drawn after the curtain halves to cover their top edges at y = 58.
    p.Line(30, 58, W - 30, 58, Palette::DarkWood, 6);
    // Step.
    p.RoundRect(14, H - 14, W - 28, 12, 3);
    p.Shape(Palette::Grey);
    // Lanterns from the third place on, couplet strips from the sixth.
    if (n >= 3)
        for (double x : {26.0, W - 26}) {
            p.Line(x, 44, x, 60, Palette::Outline, 2);
            p.Ellipse(x, 78, 15, 18);
            p.Shape(Palette::Red);
            p.Rect(x - 7, 58, 14, 5);
            p.Fill(Palette::Gold);
            p.Rect(x - 7, 93, 14, 5);
            p.Fill(Palette::Gold);
            p.Line(x, 98, x, 110, Palette::Gold, 2);
        }
    if (n >= 6)
        for (double x : {24.0, W - 24}) {
            // The strip ends 30 px above the bottom, so the sprite must be taller than 150 px.
            p.RoundRect(x - 8, 120, 16, H - 150, 3);
            p.Shape(Palette::Red, 0.8);
            for (double y = 136; y < H - 40; y += 26) {
                p.Circle(x, y, 4);
                p.Fill(Palette::Gold);
            }
        }
}

void StreetPieces::SignBoard(Painter& p, int n) {
    const auto& s = Palette::Chain(n);
    const double W = p.W(), H = p.H();
    p.RoundRect(6, 10, W - 12, H - 20, 12);
    p.Shape(n >= 6 ? Palette::DeepRed : s.accent, 1.3);
    p.RoundRect(18, 20, W - 36, H - 40, 8);
    p.Shape(n >= 6 ? Palette::Red : Palette::DarkWood);
    p.RoundRect(26, 26, W - 52, H - 52, 5);
    p.Stroke(Palette::Gold, 3);
    // Emblem: a steaming bowl with chopsticks, between two "食" seals.
    const double cx = W / 2, cy = H / 2 + 6;
    // The half circle forms the bowl, and the ellipse on the same centre covers its flat top as
    // the rim.
    p.Arc(cx, cy - 6, 30, 0, 180);
    p.Shape(Palette::White);
    p.Ellipse(cx, cy - 6, 30, 8);
    p.Shape(Palette::LightGold);
    p.Line(cx + 6, cy - 14, cx + 30, cy - 40, Palette::LightWood, 4);
    p.Line(cx + 12, cy - 12, cx + 36, cy - 36, Palette::LightWood, 4);
    p.Line(cx - 10, cy - 18, cx - 14, cy - 32, Palette::White, 3);
    p.Line(cx, cy - 18, cx + 2, cy - 34, Palette::White, 3);
    for (double x : {W * 0.2, W * 0.8}) {
        p.Circle(x, H / 2, 24);
        p.Shape(Palette::LightGold);
        p.Text("食", x, H / 2, 28, Palette::DeepRed, false);
    }
    if (n >= 4)
        for (double x : {14.0, W - 14}) {
            p.Circle(x, H / 2, 8);
            p.Shape(Palette::Gold);
        }
}
