// The shared UI kit. Panels and buttons carry nine-slice borders so layouts can size them freely.
#include "UiArt.h"

#include <cmath>

#include "FoodArt.h"

namespace {
// Builds the shared UI sprites by putting named definitions into the sprite catalogue, each with a
// canvas size, an optional nine-slice border and a drawing function kept for the painter to run.
// Add is the entry point. Shapes that several sprites need (button plate, star, coin, bubble) are
// drawn by helpers that the stored functions call with their own position and size. Pictures are
// layered from back to front, so the order of the calls decides what stays visible. The
// coordinates are canvas pixels with y growing downwards, and many of them are tied to the border
// numbers beside them.
constexpr double kPi = 3.14159265358979323846;

// Fills in what these sprites share, the "ui" family. A sprite that gives no border gets four
// zeros, so it has no fixed edges when it is resized. The drawing function is taken by value and
// moved in, which saves a second copy.
SpriteDef Ui(const std::string& name, int w, int h, std::function<void(Painter&)> draw,
             std::array<int, 4> border = {0, 0, 0, 0}) {
    return {.name = name, .family = "ui", .w = w, .h = h, .border = border, .draw = std::move(draw)};
}

// Takes its size from the painter, so one routine serves any button canvas. On 160 x 84 the dark
// plate covers y 7 to 81 and the face y 3 to 75, which leaves a 6-pixel lip below the face. The
// corners end 3 + 22 = 25 pixels in, inside the 40 and 30 pixel borders the buttons are registered
// with.
void Button(Painter& p, const Color& c) {
    const double W = p.W(), H = p.H();
    p.RoundRect(3, 7, W - 6, H - 10, 22);
    p.Shape(c.Darker(0.3));
    p.RoundRect(3, 3, W - 6, H - 12, 22);
    p.Shape(c);
    // The gloss ends at y 20 and its round ends lie within the first 20 pixels from each side, so
    // both stay inside the borders and keep their shape on a resized button.
    p.RoundRect(14, 8, W - 28, 12, 6);
    p.Fill(Color{1, 1, 1, 0.35});
}
}  // namespace

// Walks ten points 36 degrees apart, starting straight up and switching between the full radius
// and 0.48 of it. With r = 28 the tips lie 28 from the centre and the notches 13.44.
void UiArt::Star(Painter& p, double cx, double cy, double r, const Color& fill) {
    cairo_t* cr = p.Cr();
    // Drops any path left on the context, which would otherwise be painted together with the star.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double rr = i % 2 ? r * 0.48 : r;
        if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    // Joins the tenth point to the first with a proper corner, so an outline has no gap at the top
    // tip.
    cairo_close_path(cr);
    p.Shape(fill);
}

void UiArt::CoinShape(Painter& p, double cx, double cy, double r) {
    p.Circle(cx, cy + r * 0.08, r);
    p.Shape(Palette::Gold.Darker(0.2));
    p.Circle(cx, cy, r);
    p.Shape(Palette::Gold);
    p.Circle(cx, cy, r * 0.72);
    p.Stroke(Palette::LightGold, r * 0.1);
    // The offset of 0.22 r is half the side of 0.44 r, which keeps the square centred. Change both
    // together.
    p.Rect(cx - r * 0.22, cy - r * 0.22, r * 0.44, r * 0.44);
    p.Shape(Palette::Gold.Darker(0.15), 0.6);
    p.Shine(cx - r * 0.4, cy - r * 0.45, r * 0.2, r * 0.12);
}

// The drawing reaches beyond r, so the canvas needs room for it. A speech tail ends 1.25 r below
// the centre: with cy = 44 and r = 38 that is y 91.5. The thought form is 1.1 r wide to each side,
// and its lowest puff ends at 1.19 r.
void UiArt::Bubble(Painter& p, double cx, double cy, double r, bool thought) {
    if (thought) {
        // The puffs grow towards the body, from 0.14 r to 0.2 r. They come before the ellipse so
        // that the body covers the top of the larger one.
        p.Circle(cx - r * 0.7, cy + r * 1.05, r * 0.14);
        p.Shape(Palette::White);
        p.Circle(cx - r * 0.45, cy + r * 0.85, r * 0.2);
        p.Shape(Palette::White);
        p.Ellipse(cx, cy, r * 1.1, r * 0.85);
        p.Shape(Palette::White);
    } else {
        // The tail goes first: its flat top edge at 0.6 r lies inside the circle, which then
        // paints over it and leaves only the point showing.
        p.Poly({{cx - r * 0.3, cy + r * 0.6}, {cx, cy + r * 1.25}, {cx + r * 0.3, cy + r * 0.6}});
        p.Shape(Palette::White);
        p.Circle(cx, cy, r);
        p.Shape(Palette::White);
        p.Rect(cx - r * 0.3, cy + r * 0.55, r * 0.6, r * 0.3);  // hides the seam of the tail
        p.Fill(Palette::White);
    }
}

// Registers the sprites in a fixed order. The drawing functions are stored in the definitions and
// may run after this method has returned, so they must capture values and not references to
// locals.
void UiArt::Add(SpriteCatalog& c) {
    // Panels.
    c.Add(Ui("ui_panel", 160, 160, [](Painter& p) {
        // The wooden plate reaches y 156 and the cream face only y 150, so 6 pixels of wood show
        // as the panel's lower edge.
        p.RoundRect(4, 8, 152, 148, 36);
        p.Shape(Palette::Wood);
        p.RoundRect(4, 4, 152, 146, 36);
        p.Shape(Palette::Cream);
        // The inner line sets the smallest possible border: its bottom corners start at 16 + 122 -
        // 26 = 112, exactly where the 48-pixel border of a 160 canvas begins. A larger radius or a
        // smaller border would stretch the curve.
        p.RoundRect(16, 16, 128, 122, 26);
        p.Stroke(Palette::LightWood, 3);
    }, {48, 48, 48, 48}));
    c.Add(Ui("ui_panel_inner", 96, 96, [](Painter& p) {
        p.RoundRect(3, 3, 90, 90, 18);
        p.Shape(Palette::Paper, 0.7);
    }, {24, 24, 24, 24}));
    c.Add(Ui("ui_panel_title", 240, 88, [](Painter& p) {
        // The ribbon tails mirror each other (x becomes 240 - x) and are drawn before the title
        // plate, which overlaps their inner ends. The 60-pixel side borders hold the tails and the
        // plate's corners whole, so a longer title stretches only the middle.
        p.Poly({{4, 24}, {40, 24}, {40, 80}, {22, 70}, {4, 80}});
        p.Shape(Palette::DeepRed);
        p.Poly({{236, 24}, {200, 24}, {200, 80}, {218, 70}, {236, 80}});
        p.Shape(Palette::DeepRed);
        p.RoundRect(24, 6, 192, 64, 14);
        p.Shape(Palette::Red);
        p.RoundRect(34, 12, 172, 10, 5);
        p.Fill(Color{1, 1, 1, 0.3});
    }, {60, 20, 60, 20}));
    c.Add(Ui("ui_mask", 16, 16, [](Painter& p) {
        // The rectangle fills the canvas to its edges with one flat colour, so stretching it to
        // any size shows no seam or corner.
        p.Rect(0, 0, 16, 16);
        p.Fill(Color{0.1, 0.05, 0.03, 0.6});
    }, {4, 4, 4, 4}));
    c.Add(Ui("ui_white", 16, 16, [](Painter& p) {
        p.Rect(0, 0, 16, 16);
        p.Fill(Color{1, 1, 1, 1});
    }, {4, 4, 4, 4}));
    c.Add(Ui("ui_input", 120, 72, [](Painter& p) {
        p.RoundRect(3, 3, 114, 66, 16);
        p.Shape(Palette::White);
        p.RoundRect(8, 8, 104, 10, 5);
        p.Fill(Palette::Grey.WithAlpha(0.3));
    }, {24, 24, 24, 24}));
    c.Add(Ui("ui_tip", 200, 72, [](Painter& p) {
        // The round ends finish 3 + 32 = 35 pixels in, just inside the 36-pixel side borders, so
        // widening the pill does not distort them.
        p.RoundRect(3, 3, 194, 66, 32);
        p.Shape(Palette::Outline.WithAlpha(0.85), 0.6);
    }, {36, 20, 36, 20}));
    // The same pill without see-through, for the home screen's name plates and counters over the rooms:
    // nothing of the room (upgrade markers, walls) shows through a label. Painted in the brown the
    // see-through pill had over the hall's wall, so it is used untinted.
    c.Add(Ui("ui_plate", 200, 72, [](Painter& p) {
        // Keep this outline and the border equal to those of ui_tip, so that the two pills stay
        // interchangeable in a layout.
        p.RoundRect(3, 3, 194, 66, 32);
        p.Shape(Color::Hex(0x5a4636), 0.6);
    }, {36, 20, 36, 20}));
    c.Add(Ui("ui_hint_box", 160, 120, [](Painter& p) {
        p.RoundRect(3, 3, 154, 114, 24);
        p.Shape(Palette::Cream);
        p.RoundRect(10, 10, 140, 100, 18);
        p.Stroke(Palette::Gold, 3);
    }, {40, 40, 40, 40}));
    // Buttons in the five kit colours.
    const std::pair<const char*, Color> buttons[] = {{"ui_btn_red", Palette::Red},       {"ui_btn_green", Palette::Green},
                                                     {"ui_btn_yellow", Palette::Gold},   {"ui_btn_blue", Palette::Blue},
                                                     {"ui_btn_grey", Palette::Grey}};
    for (const auto& [name, col] : buttons) {
        // A copy for the lambda to own. The binding refers to an element of a local array, which
        // is gone once Add returns.
        Color cc = col;
        c.Add(Ui(name, 160, 84, [cc](Painter& p) { Button(p, cc); }, {40, 30, 40, 30}));
    }
    c.Add(Ui("ui_tab_on", 140, 76, [](Painter& p) {
        // The shape runs to y 93 on a canvas 76 high. The lower edge is cut off along with nearly
        // all of the bottom curves, which begin at y 73, so the tab is open towards the page below
        // it.
        p.RoundRect(3, 3, 134, 90, 20);
        p.Shape(Palette::Cream);
        p.RoundRect(14, 8, 112, 8, 4);
        p.Fill(Palette::Red);
    }, {30, 10, 30, 30}));
    c.Add(Ui("ui_tab_off", 140, 76, [](Painter& p) {
        // Starts 8 pixels lower than the selected tab, so the selected one stands taller in a row
        // of equal canvases.
        p.RoundRect(3, 11, 134, 80, 20);
        p.Shape(Palette::LightWood);
    }, {30, 10, 30, 30}));
    // A whole, flat plate for a state that is not a button (a recipe already owned): a tab's shape is open at
    // the bottom, so it looked cut off standing alone.
    c.Add(Ui("ui_badge", 160, 84, [](Painter& p) {
        p.RoundRect(3, 3, 154, 78, 22);
        p.Shape(Palette::LightWood);
    }, {30, 30, 30, 30}));
    c.Add(Ui("ui_close", 76, 76, [](Painter& p) {
        p.Circle(38, 40, 33);
        p.Shape(Palette::DeepRed);
        p.Circle(38, 36, 33);
        p.Shape(Palette::Red);
        // The cross is centred on (38, 36), the centre of the upper disc and not of the darker one
        // beneath it.
        p.OutlineLine(26, 24, 50, 48, Palette::White, 7);
        p.OutlineLine(50, 24, 26, 48, Palette::White, 7);
    }));
    c.Add(Ui("ui_bar_bg", 120, 36, [](Painter& p) {
        // The radius is half the height, which makes full round ends, and 2 + 16 = 18 matches the
        // side borders. The other two borders are zero, so the bar is meant to grow in width and
        // keep its height of 36.
        p.RoundRect(2, 2, 116, 32, 16);
        p.Shape(Palette::DarkWood.Darker(0.2));
    }, {18, 0, 18, 0}));
    const std::pair<const char*, Color> fills[] = {{"ui_bar_fill", Palette::Gold}, {"ui_bar_fill_green", Palette::Green},
                                                   {"ui_bar_fill_red", Palette::Red}};
    for (const auto& [name, col] : fills) {
        Color cc = col;
        c.Add(Ui(name, 120, 36, [cc](Painter& p) {
            // Sits 2 pixels inside the bar background on every side. Its ends also finish at 4 +
            // 14 = 18, so background and fill can share the same borders and their curves stay
            // parallel.
            p.RoundRect(4, 4, 112, 28, 14);
            p.Shape(cc, 0.6);
            p.RoundRect(12, 8, 96, 7, 3);
            p.Fill(Color{1, 1, 1, 0.4});
        }, {18, 0, 18, 0}));
    }
    // The centre is 2 pixels below the middle of the canvas because a star's lower tips reach less
    // far than its top one: here it spans about y 6 to 56.7.
    c.Add(Ui("ui_star_on", 64, 64, [](Painter& p) { Star(p, 32, 34, 28, Palette::Gold); }));
    // Same centre and radius as the lit star, so swapping the two does not make the picture jump.
    c.Add(Ui("ui_star_off", 64, 64, [](Painter& p) { Star(p, 32, 34, 28, Palette::Grey.Darker(0.1)); }));
    c.Add(Ui("ui_reddot", 36, 36, [](Painter& p) {
        p.Circle(18, 18, 14);
        p.Shape(Palette::Red);
        p.Shine(14, 13, 4, 3);
    }));
    c.Add(Ui("ui_tick", 64, 64, [](Painter& p) {
        // One open line is stroked twice, wide and dark, then narrow and green. That leaves a rim
        // of (16 - 9) / 2 = 3.5 pixels, so both point lists must stay the same.
        p.Poly({{8, 34}, {24, 50}, {56, 14}}, false);
        p.Stroke(Palette::Outline, 16);
        p.Poly({{8, 34}, {24, 50}, {56, 14}}, false);
        p.Stroke(Palette::Green, 9);
    }));
    c.Add(Ui("ui_lock", 56, 64, [](Painter& p) {
        p.Arc(28, 28, 14, 180, 360);
        p.Stroke(Palette::Outline, 11);
        p.Arc(28, 28, 14, 180, 360);
        p.Stroke(Palette::Steel, 6);
        // The body starts at y 26 and the shackle ends at y 28, so drawing the body afterwards
        // hides the cut ends.
        p.RoundRect(8, 26, 40, 32, 7);
        p.Shape(Palette::Gold);
        p.Circle(28, 40, 5);
        p.Fill(Palette::Outline);
    }));
    c.Add(Ui("ui_plus", 64, 64, [](Painter& p) {
        p.Circle(32, 32, 28);
        p.Shape(Palette::Green);
        p.OutlineLine(32, 18, 32, 46, Palette::White, 7);
        p.OutlineLine(18, 32, 46, 32, Palette::White, 7);
    }));
    c.Add(Ui("ui_minus", 64, 64, [](Painter& p) {
        p.Circle(32, 32, 28);
        p.Shape(Palette::Orange);
        p.OutlineLine(18, 32, 46, 32, Palette::White, 7);
    }));
    c.Add(Ui("ui_ad", 72, 56, [](Painter& p) {
        p.RoundRect(4, 6, 64, 44, 10);
        p.Shape(Palette::Purple);
        p.Poly({{28, 16}, {48, 28}, {28, 40}});
        p.Shape(Palette::White, 0.6);
    }));
    // Both states come from one function, with the flag captured by value because the loop
    // variable does not outlive the loop.
    for (int on = 0; on <= 1; ++on)
        c.Add(Ui(on ? "ui_toggle_on" : "ui_toggle_off", 120, 64, [on](Painter& p) {
            p.RoundRect(4, 8, 112, 48, 24);
            p.Shape(on ? Palette::Green : Palette::Grey);
            // The two knob positions lie 28 pixels either side of the middle, x 60, so the states
            // mirror each other.
            p.Circle(on ? 88 : 32, 32, 22);
            p.Shape(Palette::White);
        }));
    // Arrows at the room edges.
    for (int right = 0; right <= 1; ++right)
        c.Add(Ui(right ? "ui_arrow_right" : "ui_arrow_left", 72, 96, [right](Painter& p) {
            p.Save();
            if (!right) {
                // Moving by the full width and then flipping turns x into 72 - x, so the tip at 68
                // lands on 4. With the two calls swapped, the arrow would fall outside the canvas.
                p.Translate(72, 0);
                p.Scale(-1, 1);
            }
            p.Poly({{12, 24}, {40, 24}, {40, 6}, {68, 48}, {40, 90}, {40, 72}, {12, 72}});
            p.Shape(Palette::Gold, 1.2);
            p.Poly({{18, 30}, {46, 30}, {46, 20}}, false);
            p.Stroke(Color{1, 1, 1, 0.5}, 4);
            // Pairs with the Save above, so the flip ends with this sprite's drawing.
            p.Restore();
        }));
    // Bubbles over tables, staff and rooms.
    c.Add(Ui("ui_bubble_thought", 120, 110, [](Painter& p) { Bubble(p, 64, 44, 40, true); }));
    c.Add(Ui("ui_bubble_attention", 84, 100, [](Painter& p) {
        Bubble(p, 42, 40, 34, false);
        p.OutlineLine(42, 20, 42, 44, Palette::Red, 8);
        p.Circle(42, 58, 5.5);
        p.Shape(Palette::Red, 0.8);
    }));
    c.Add(Ui("ui_bubble_order", 96, 110, [](Painter& p) {
        Bubble(p, 48, 44, 38, false);
        p.RoundRect(32, 20, 32, 44, 4);
        p.Shape(Palette::Paper);
        // The rows fall at y 32, 42 and 52, inside the slip that spans y 20 to 64.
        for (int i = 0; i < 3; ++i) p.Line(38, 32 + i * 10, 58, 32 + i * 10, Palette::Wood, 3);
    }));
    c.Add(Ui("ui_bubble_food", 96, 110, [](Painter& p) {
        Bubble(p, 48, 44, 38, false);
        FoodArt::Dish(p, 48, 48, 56, 0);
    }));
    c.Add(Ui("ui_bubble_bill", 96, 110, [](Painter& p) {
        Bubble(p, 48, 44, 38, false);
        CoinShape(p, 48, 44, 22);
    }));
    c.Add(Ui("ui_bubble_chef", 110, 120, [](Painter& p) {
        Bubble(p, 55, 50, 44, false);
        // A chef's face with stray hairs: the hair-plucking game waits behind this bubble.
        p.Circle(55, 56, 24);
        p.Shape(Palette::Skin);
        p.Circle(46, 56, 3);
        p.Fill(Palette::Black);
        p.Circle(64, 56, 3);
        p.Fill(Palette::Black);
        // The hairs start at y 40, below the top of the head at y 32, so they are drawn after the
        // face to look rooted in it.
        p.Line(52, 40, 48, 26, Palette::Outline, 2.5);
        p.Line(58, 40, 62, 24, Palette::Outline, 2.5);
        p.Arc(55, 62, 6, 20, 160);
        p.Stroke(Palette::Outline, 2);
    }));
    c.Add(Ui("ui_dirty", 90, 80, [](Painter& p) {
        // Dirty dishes and a fly: the table needs a wipe.
        p.Ellipse(40, 54, 30, 12);
        p.Shape(Palette::White);
        p.Ellipse(36, 52, 8, 4);
        p.Fill(Palette::Brick.WithAlpha(0.7));
        p.Ellipse(50, 56, 6, 3);
        p.Fill(Palette::Gold.Darker(0.3).WithAlpha(0.7));
        p.Line(62, 40, 70, 26, Palette::LightWood, 3);
        p.Line(66, 42, 76, 30, Palette::LightWood, 3);
        p.Ellipse(24, 22, 6, 4);
        p.Shape(Palette::Sky.WithAlpha(0.7), 0.5);
        p.Circle(28, 26, 3);
        p.Fill(Palette::Black);
    }));
    c.Add(Ui("ui_fullTip", 200, 90, [](Painter& p) {
        p.RoundRect(6, 6, 188, 70, 16);
        p.Shape(Palette::Red);
        // The text is centred at y 41, the middle of the plate from y 6 to 76. Move both together.
        p.Text("客满", 100, 41, 36, Palette::White);
        p.Line(100, 76, 100, 88, Palette::DarkWood, 5);
    }));
    // The pointing hand of the tutorial: index finger up and left.
    c.Add(Ui("ui_hand", 100, 120, [](Painter& p) {
        p.Save();
        // The hand is drawn upright around its own origin and then leaned by 20 degrees. The
        // fingertip at (0, -52) ends up near (32, 11) on the canvas, the point to line up with
        // whatever the hand shows.
        p.Translate(50, 60);
        p.Rotate(-20);
        p.RoundRect(-8, -52, 16, 50, 8);
        p.Shape(Palette::White);
        // The palm overlaps the lower end of the finger, so the two read as one hand.
        p.RoundRect(-26, -14, 52, 52, 18);
        p.Shape(Palette::White);
        for (int i = 0; i < 3; ++i) {
            p.RoundRect(4 + i * 0, -12 + i * 12, 26, 12, 6);
            p.Shape(Palette::White, 0.8);
        }
        p.RoundRect(-22, 36, 44, 18, 6);
        p.Shape(Palette::Red);
        p.Restore();
    }));
    c.Add(Ui("ui_broom", 80, 96, [](Painter& p) {
        p.Save();
        p.Translate(40, 20);
        p.Rotate(25);
        p.OutlineLine(0, -14, 0, 40, Palette::LightWood, 5);
        p.Poly({{-8, 38}, {8, 38}, {18, 70}, {-18, 70}});
        p.Shape(Palette::Gold);
        p.Restore();
    }));
    c.Add(Ui("ui_glow", 256, 256, [](Painter& p) {
        for (int i = 0; i < 12; ++i) {
            // Twelve rays at 30-degree steps fill the circle. Each pass restores the transform;
            // without that the turns and shifts would add up from ray to ray.
            p.Save();
            p.Translate(128, 128);
            p.Rotate(i * 30);
            p.Poly({{-12, 0}, {0, -124}, {12, 0}});
            p.Fill(Palette::LightGold.WithAlpha(0.5));
            p.Restore();
        }
        // The colour fades to zero alpha at radius 110, the same radius as the disc filled below,
        // so the disc has no visible rim. The rays reach 124 and show past it.
        cairo_pattern_t* g = cairo_pattern_create_radial(128, 128, 0, 128, 128, 110);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.4, 0);
        p.Circle(128, 128, 110);
        cairo_set_source(p.Cr(), g);
        cairo_fill(p.Cr());
        // Gives up this function's own reference. The context holds another for as long as the
        // gradient is its source, so it has to be set before this call.
        cairo_pattern_destroy(g);
    }));
    c.Add(Ui("ui_sparkle", 64, 64, [](Painter& p) {
        p.Poly({{32, 2}, {38, 26}, {62, 32}, {38, 38}, {32, 62}, {26, 38}, {2, 32}, {26, 26}});
        p.Shape(Palette::LightGold, 0.7);
    }));
    // Online award slot machine: reel window frame and the lever ("hindle").
    c.Add(Ui("ui_reel_frame", 200, 240, [](Painter& p) {
        p.RoundRect(4, 8, 192, 228, 28);
        p.Shape(Palette::DeepRed);
        p.RoundRect(4, 4, 192, 226, 28);
        p.Shape(Palette::Red);
        p.RoundRect(26, 40, 148, 150, 14);
        p.Shape(Palette::Cream);
        // The band is centred on the reel window: 104 + 11 and 40 + 75 both give y 115.
        p.RoundRect(26, 104, 148, 22, 4);
        p.Fill(Palette::LightGold.WithAlpha(0.5));  // the win line
        for (int i = 0; i < 5; ++i) {
            p.Circle(40 + i * 30, 20, 6);
            p.Shape(i % 2 ? Palette::LightGold : Palette::White, 0.7);
        }
        p.RoundRect(50, 202, 100, 18, 8);
        p.Shape(Palette::Gold);
    }, {60, 60, 60, 60}));
    c.Add(Ui("ui_lever", 60, 180, [](Painter& p) {
        // The shaft goes first so that the knob and the base cover its two ends.
        p.OutlineLine(30, 40, 30, 150, Palette::Steel, 8);
        p.Circle(30, 28, 22);
        p.Shape(Palette::Red);
        p.Shine(23, 20, 6, 4);
        p.RoundRect(12, 146, 36, 28, 8);
        p.Shape(Palette::DarkGrey);
    }));
    // Paper for the bill and the fine ticket, and the fine's red seal.
    c.Add(Ui("ui_paper", 160, 200, [](Painter& p) {
        p.Poly({{6, 6}, {154, 6}, {154, 180}, {134, 194}, {114, 180}, {94, 194}, {74, 180}, {54, 194}, {34, 180}, {14, 194}, {6, 184}});
        p.Shape(Palette::White);
        // Gives five rules, at y 60, 82, 104, 126 and 148. All lie between the header and the
        // toothed edge, in the part that stretches, so they spread out as the paper grows taller.
        for (double y = 60; y < 170; y += 22) p.Line(22, y, 138, y, Palette::Grey.WithAlpha(0.5), 2);
        p.Rect(6, 6, 148, 30);
        p.Fill(Palette::Red.WithAlpha(0.85));
    }, {40, 40, 40, 60}));
    c.Add(Ui("ui_stamp", 120, 120, [](Painter& p) {
        p.Save();
        // The origin moves to the centre before the turn, so the rings and the character tilt in
        // place.
        p.Translate(60, 60);
        p.Rotate(-14);
        p.Circle(0, 0, 50);
        p.Stroke(Palette::Red.WithAlpha(0.9), 7);
        p.Circle(0, 0, 40);
        p.Stroke(Palette::Red.WithAlpha(0.9), 3);
        p.Text("罚", 0, 0, 46, Palette::Red.WithAlpha(0.9), false);
        p.Restore();
    }));
    c.Add(Ui("ui_upgrade", 64, 72, [](Painter& p) {
        p.Poly({{32, 4}, {60, 34}, {44, 34}, {44, 66}, {20, 66}, {20, 34}, {4, 34}});
        p.Shape(Palette::Green, 1.2);
        p.Poly({{32, 12}, {50, 30}}, false);
        p.Stroke(Color{1, 1, 1, 0.5}, 4);
    }));
    c.Add(Ui("ui_discount", 120, 70, [](Painter& p) {
        p.Poly({{4, 35}, {26, 6}, {116, 6}, {116, 64}, {26, 64}});
        p.Shape(Palette::Orange);
        p.Circle(26, 35, 6);
        p.Shape(Palette::Cream, 0.7);
        p.Text("%", 76, 35, 38, Palette::White);
    }));
    // Needs no captured colour, since the palette entry is named inside the function. The size and
    // borders match the other buttons, so it can replace them in a layout.
    c.Add(Ui("ui_btn_purple", 160, 84, [](Painter& p) { Button(p, Palette::Purple); }, {40, 30, 40, 30}));
    c.Add(Ui("ui_ring", 128, 128, [](Painter& p) {
        p.Circle(64, 64, 54);
        p.Stroke(Palette::Outline, 22);
        p.Circle(64, 64, 54);
        p.Stroke(Palette::LightGold, 16);
    }));
    c.Add(Ui("ui_shadow", 96, 32, [](Painter& p) {
        p.Ellipse(48, 16, 44, 12);
        p.Fill(Color{0.23, 0.13, 0.08, 0.25});
    }));
    c.Add(Ui("ui_logo", 360, 320, [](Painter& p) {
        // Launch emblem: a red lantern over a steaming bowl.
        p.Line(180, 0, 180, 30, Palette::Outline, 4);
        p.RoundRect(150, 26, 60, 16, 6);
        p.Shape(Palette::Gold);
        p.Ellipse(180, 104, 92, 66);
        p.Shape(Palette::Red, 1.4);
        // Draws the lantern's ribs at x 135, 180 and 225. The outer ones are narrower (22 against
        // 30), which makes the body look round; the test on dx only tells the middle rib from the
        // others.
        for (double dx : {-50.0, 0.0, 50.0}) {
            p.Ellipse(180 + dx * 0.9, 104, std::abs(dx) > 1 ? 22 : 30, 64);
            p.Stroke(Palette::DeepRed, 3);
        }
        // Painted after the ribs so that they do not run through the character.
        p.Circle(180, 104, 34);
        p.Shape(Palette::LightGold);
        p.Text("福", 180, 104, 40, Palette::DeepRed, false);
        p.RoundRect(150, 166, 60, 16, 6);
        p.Shape(Palette::Gold);
        p.Line(180, 182, 180, 200, Palette::Gold, 4);
        p.Arc(180, 238, 70, 0, 180);
        p.Shape(Palette::White, 1.4);
        // Uses the centre and half-width of the bowl's half circle, so the soup exactly covers its
        // straight upper edge.
        p.Ellipse(180, 238, 70, 16);
        p.Shape(Palette::Orange);
        p.Line(110, 270, 250, 270, Palette::Red, 5);
        p.Line(246, 226, 300, 180, Palette::LightWood, 6);
        p.Line(256, 230, 310, 188, Palette::LightWood, 6);
    }));
    c.Add(Ui("ui_curtain", 128, 256, [](Painter& p) {
        p.Rect(0, 0, 128, 256);
        p.Fill(Palette::DeepRed);
        for (int i = 0; i < 4; ++i) {
            // The folds repeat every 32 pixels, four to the 128-pixel width. The 10 pixels left on
            // the right and 8 on the left add up to the usual gap of 18, so curtains set side by
            // side join evenly.
            p.Rect(8 + i * 32, 0, 14, 256);
            p.Fill(Palette::Red);
        }
        // Painted last, over the folds. Its height equals the only border that is not zero, 24, so
        // the gold band keeps its height when the curtain is lengthened.
        p.Rect(0, 0, 128, 24);
        p.Fill(Palette::Gold);
    }, {0, 0, 0, 24}));
    // Identity check: a resident card with a portrait and two lines of text.
    c.Add(Ui("ui_idcard", 120, 84, [](Painter& p) {
        p.RoundRect(4, 8, 112, 72, 10);
        p.Shape(Palette::Blue.Darker(0.25));
        p.RoundRect(4, 4, 112, 72, 10);
        p.Shape(Palette::Sky);
        p.RoundRect(4, 4, 112, 16, 8);
        p.Fill(Palette::Blue);
        p.Circle(34, 46, 15);
        p.Shape(Palette::Skin);
        // The shoulders are the upper half of a circle, reaching up to y 52. They follow the head,
        // which ends at y 61, and so cover its lower part.
        p.Arc(34, 70, 18, 180, 360);
        p.Shape(Palette::Navy, 0.6);
        p.Line(58, 38, 102, 38, Palette::Navy, 4);
        p.Line(58, 50, 96, 50, Palette::Navy.Lighter(0.3), 4);
        p.Line(58, 62, 102, 62, Palette::Navy.Lighter(0.3), 4);
    }));
    // The play-time limit: an alarm clock under a crescent moon.
    c.Add(Ui("ui_clock", 120, 120, [](Painter& p) {
        // A crescent: a gold disc with a smaller one cut out of it.
        p.Circle(24, 30, 16);
        p.Shape(Palette::Gold);
        // Clearing erases pixels whatever colour the next fill names. It has to come before the
        // clock is drawn, or it could cut into the clock as well as the disc.
        cairo_set_operator(p.Cr(), CAIRO_OPERATOR_CLEAR);
        p.Circle(33, 23, 14);
        p.Fill(Palette::Cream);
        // Back to normal painting; otherwise all the clock's parts below would erase instead of
        // draw.
        cairo_set_operator(p.Cr(), CAIRO_OPERATOR_OVER);
        p.OutlineLine(42, 104, 34, 114, Palette::DarkWood, 6);
        p.OutlineLine(84, 104, 92, 114, Palette::DarkWood, 6);
        p.Circle(40, 36, 11);
        p.Shape(Palette::Red);
        p.Circle(86, 36, 11);
        p.Shape(Palette::Red);
        // Legs and bells come before the case, which hides their inner ends.
        p.Circle(63, 68, 40);
        p.Shape(Palette::Red);
        p.Circle(63, 68, 31);
        p.Shape(Palette::White, 0.7);
        for (int i = 0; i < 12; ++i) {
            // One mark every 30 degrees, from radius 25 to 28, inside the white face of radius 31.
            double a = i * kPi / 6;
            p.Line(63 + std::cos(a) * 25, 68 + std::sin(a) * 25, 63 + std::cos(a) * 28, 68 + std::sin(a) * 28,
                   Palette::DarkGrey, 2);
        }
        p.OutlineLine(63, 68, 63, 48, Palette::Outline, 4);
        p.OutlineLine(63, 68, 77, 74, Palette::Outline, 4);
        // The hub goes on last to cover the point where the two hands meet.
        p.Circle(63, 68, 4);
        p.Fill(Palette::Gold);
    }));
}
