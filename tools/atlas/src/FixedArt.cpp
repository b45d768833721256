// Fixed-name sprites. Tiered sets share one drawing with a tier colour, so they read as one family.
#include "FixedArt.h"

#include <cmath>

#include "FoodArt.h"
#include "UiArt.h"

namespace {
// The callback is moved into the record and may run after the calling loop has moved on, so the
// lambdas passed here take loop values by copy, not by reference. The border stays at four zeros
// unless a caller gives one, as the staff_Bg and signBg sprites do.
SpriteDef Def(const std::string& name, const std::string& family, int w, int h, std::function<void(Painter&)> draw,
              std::array<int, 4> border = {0, 0, 0, 0}) {
    return {.name = name, .family = family, .w = w, .h = h, .border = border, .draw = std::move(draw)};
}

// A money coupon ("粮票"): a red ticket with a gold rice-ear seal.
void Coupon(Painter& p, double x, double y, double w, double h, const Color& c) {
    // The darker copy sits 3 units lower and shows as a lower edge, so a coupon needs h + 3 units
    // of height plus its outline. With y 6 and h 42 it reaches down to 51.
    p.RoundRect(x, y + 3, w, h, 6);
    p.Shape(c.Darker(0.25));
    p.RoundRect(x, y, w, h, 6);
    p.Shape(c);
    // The gold line is inset by 5 on each side, so w and h must both be above 10. A 64 by 42
    // coupon gets a 54 by 32 frame.
    p.RoundRect(x + 5, y + 5, w - 10, h - 10, 4);
    p.Stroke(Palette::LightGold, 2.5);
    const double cx = x + w / 2, cy = y + h / 2;
    // The seal grows with the height but the grains on it have fixed sizes. At h 42 the radius is
    // 11.76 and at h 28 it is 7.84, while the grains reach 6.5 units sideways, so a much smaller
    // coupon would let them spill over the disc.
    p.Circle(cx, cy, h * 0.28);
    p.Shape(Palette::LightGold, 0.6);
    for (int i = -1; i <= 1; ++i) {
        // The outer two grains sit 3 units lower than the middle one: cy + 1 against cy - 2. That
        // makes the three read as a fan on one stalk.
        p.Ellipse(cx + i * 4, cy - 2 + std::abs(i) * 3, 2.5, 5);
        p.Fill(Palette::Gold.Darker(0.3));
    }
    p.Line(cx, cy + 2, cx, cy + h * 0.22, Palette::Gold.Darker(0.3), 2);
}

// Indexed by (tier - 1) % 6 in Add, which also divides by 6 to count rings. Adding or removing a
// colour means changing both sixes there.
const Color kLevelTier[] = {Color::Hex(0xf2b233), Color::Hex(0xd9453b), Color::Hex(0x9a6bb5),
                            Color::Hex(0x3f9c8f), Color::Hex(0x5b8fc9), Color::Hex(0xf08a3c)};
}  // namespace

// Tier 3 has no case of its own. It takes the default, as does a negative tier or one above 3, so
// an unexpected number still gives a usable colour.
Color FixedArt::TierColor(int tier) {
    switch (tier) {
        case 0: return Palette::Grey;
        case 1: return Color::Hex(0xc8844a);  // bronze
        case 2: return Color::Hex(0xc9d3dc);  // silver
        default: return Palette::Gold;
    }
}

// Draws in a local space centred on the origin where 30 units equal r, so the numbers in the cases
// are independent of where and how large the symbol is placed. With r 17 the scale is about 0.57.
// The radius must not be zero, because the outline width is divided by the scale.
void FixedArt::TypeSymbol(Painter& p, int type, double cx, double cy, double r) {
    const double s = r / 30.0;
    p.Save();
    p.Translate(cx, cy);
    p.Scale(s);
    const double ow = p.Ow();
    // Widens the outline in advance so that scaling brings it back to the caller's width. With r
    // 15 the scale is 0.5, so the width is doubled first; without this, small symbols would get
    // hairline outlines.
    p.SetOw(ow / s);
    switch (type) {
        case 0:  // waiter: tray with a cloche
            // With y growing downwards, 180 to 360 degrees is the upper half of the circle, which
            // gives the dome. The tray comes last so that it covers the dome's flat lower edge at
            // y 4.
            p.Arc(0, 4, 16, 180, 360);
            p.Shape(Palette::Steel);
            p.Circle(0, -14, 3);
            p.Shape(Palette::Steel);
            p.Ellipse(0, 6, 22, 5);
            p.Shape(Palette::White);
            break;
        case 1:  // cashier: abacus
            p.RoundRect(-20, -14, 40, 28, 3);
            p.Shape(Palette::DarkWood);
            for (int r2 = 0; r2 < 3; ++r2)
                for (int k = 0; k < 4; ++k) {
                    // The middle row is pushed 3 units right, so its beads stand at -9, -1, 7 and
                    // 15 instead of -12, -4, 4 and 12. The last one ends at 17.8, still inside the
                    // frame's edge at 20.
                    p.Circle(-12 + k * 8 + (r2 == 1 ? 3 : 0), -7 + r2 * 7, 2.8);
                    p.Fill(r2 == 1 ? Palette::Red : Palette::LightGold);
                }
            break;
        case 2:  // cleaner: broom
            // This tilt needs no counter-rotation, since the Restore at the end of the method
            // undoes it along with the translation and scale.
            p.Rotate(30);
            p.OutlineLine(0, -22, 0, 6, Palette::LightWood, 4);
            p.Poly({{-6, 4}, {6, 4}, {12, 22}, {-12, 22}});
            p.Shape(Palette::Gold);
            break;
        case 3:  // chef: toque
            p.Circle(-9, -6, 9);
            p.Shape(Palette::White);
            p.Circle(9, -6, 9);
            p.Shape(Palette::White);
            p.Circle(0, -12, 10);
            p.Shape(Palette::White);
            // The band is drawn after the three puffs to hide their lower edges, which reach down
            // to y 3 while the band starts at -2.
            p.RoundRect(-14, -2, 28, 16, 3);
            p.Shape(Palette::White);
            break;
        case 4:  // washer: plate with bubbles
            p.Ellipse(-2, 4, 20, 10);
            p.Shape(Palette::White);
            p.Ellipse(-2, 4, 11, 5);
            p.Stroke(Palette::Sky, 2);
            p.Circle(14, -12, 6);
            p.Shape(Palette::Sky.WithAlpha(0.7), 0.6);
            p.Circle(4, -18, 4);
            p.Shape(Palette::Sky.WithAlpha(0.7), 0.6);
            break;
        case 5:  // greeter: red lantern
            p.Ellipse(0, 2, 17, 15);
            p.Shape(Palette::Red);
            p.Rect(-8, -16, 16, 5);
            p.Shape(Palette::Gold, 0.6);
            p.Rect(-8, 15, 16, 5);
            p.Shape(Palette::Gold, 0.6);
            break;
        case 6:  // god of wealth: gold ingot
            p.Poly({{-20, -4}, {20, -4}, {12, 12}, {-12, 12}});
            p.Shape(Palette::Gold);
            p.Ellipse(0, -6, 10, 7);
            p.Shape(Palette::LightGold);
            break;
        default:
            // A type without a drawing gets a star rather than an empty disc, so a new typeIcon
            // number in the data still yields a visible icon.
            UiArt::Star(p, 0, 0, 20, Palette::Gold);
            break;
    }
    // Puts back the width read on entry, so that what the caller draws next is not outlined with
    // the enlarged value.
    p.SetOw(ow);
    p.Restore();
}

// Adds four borders shared by the staff types, then five sprites for each type: one row background
// and one icon per tier. The number itself goes into the sprite names, so a repeated type would
// add the same names twice. GameData::TypeIcons takes its list from a set and holds no repeats.
void FixedArt::AddStaffRows(SpriteCatalog& c, const std::vector<int>& typeIcons) {
    for (int tier = 0; tier <= 3; ++tier)
        c.Add(Def("staff_border" + std::to_string(tier), "staff rows", 160, 160, [tier](Painter& p) {
            const Color col = TierColor(tier);
            // A frame with a transparent middle for the portrait.
            cairo_t* cr = p.Cr();
            // The outer outline and the inner rectangle must end up in one path, because the hole
            // comes from filling them together. Painting the first before adding the second would
            // leave a solid tile.
            p.RoundRect(4, 4, 152, 152, 28);
            cairo_new_sub_path(cr);
            cairo_rectangle(cr, 144, 16, -128, 128);
            // Under the even-odd rule a point in the middle lies inside two outlines and stays
            // empty, while a point in the 12 unit band lies inside one and is filled. The rule has
            // to be set before Shape. It is not set back here, which does no harm to the studs
            // below, as a single circle fills alike under either rule.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            p.Shape(col, 1.2);
            p.RoundRect(16, 16, 128, 128, 18);
            p.Stroke(Palette::Outline, p.Ow());
            if (tier >= 2)
                for (auto [x, y] : {std::pair{10.0, 10.0}, {150.0, 10.0}, {10.0, 150.0}, {150.0, 150.0}}) {
                    // Studs mark the two upper tiers: gold on silver, red on gold. Their centres
                    // lie 10 units from the edges with radius 8, so they stay 2 units inside the
                    // sprite.
                    p.Circle(x, y, 8);
                    p.Shape(tier == 3 ? Palette::Red : Palette::Gold, 0.8);
                }
        }));
    for (int t : typeIcons) {
        const Color base = Palette::FromName("type" + std::to_string(t)).Lighter(0.55);
        // The picture is laid out at 240 by 120 and handed to Shrink with a factor of two thirds.
        // The factor is written 2.0 / 3 because 2 / 3 is integer division and would give 0.
        c.Add(SpriteCatalog::Shrink(Def("staff_Bg" + std::to_string(t), "staff rows", 240, 120, [base](Painter& p) {
            p.RoundRect(3, 3, 234, 114, 24);
            p.Shape(base);
            p.RoundRect(12, 12, 216, 96, 16);
            p.Stroke(Palette::White.WithAlpha(0.7), 3);
        }, {48, 40, 48, 40}), 2.0 / 3));
        // The name carries the type first and the tier second, so staff_icon3_2 is the chef's
        // toque on a silver disc.
        for (int tier = 0; tier <= 3; ++tier)
            c.Add(Def("staff_icon" + std::to_string(t) + "_" + std::to_string(tier), "staff type icons", 64, 64,
                      [t, tier](Painter& p) {
                          p.Circle(32, 33, 28);
                          p.Shape(TierColor(tier));
                          p.Circle(32, 33, 21);
                          p.Shape(tier == 0 ? Palette::Cream.Darker(0.1) : Palette::Cream);
                          // Radius 17 on a cream disc of radius 21 leaves about 4 units of margin,
                          // so the tier colour stays visible as a ring round the symbol.
                          TypeSymbol(p, t, 32, 33, 17);
                      }));
    }
}

// The table ties a sprite name to a drawing number, and that number selects both the rim colour
// and the picture. A new row needs a matching case in the switch, or it comes out as a bare badge.
void FixedArt::AddHomeIcons(SpriteCatalog& c) {
    struct I {
        const char* name;
        int kind;
    };
    const I icons[] = {{"ui_icon_task", 0},   {"ui_icon_shop", 1},    {"ui_icon_setting", 2},  {"ui_icon_award", 3},
                       {"ui_icon_staff", 4},  {"ui_icon_menu", 5},    {"ui_icon_mall", 6},     {"ui_icon_signin", 7},
                       {"ui_icon_renovation", 8}, {"ui_icon_level", 9}, {"ui_icon_caishen", 10}, {"ui_icon_checker", 11},
                       {"ui_icon_thief", 12}, {"ui_icon_seed", 13},   {"ui_icon_music", 14},   {"ui_icon_sound", 15},
                       {"ui_icon_vibrate", 16}, {"ui_icon_language", 17}};
    for (const auto& ic : icons) {
        // The number is copied out so that the callback holds a plain int; the table is local and
        // is gone once this method returns.
        const int k = ic.kind;
        c.Add(Def(ic.name, "home icons", 112, 112, [k](Painter& p) {
            // Every home button sits on the same round wooden badge.
            p.Circle(56, 60, 50);
            p.Shape(Palette::DarkWood);
            p.Circle(56, 56, 50);
            // Kinds 10 to 13 get a red rim and the others a gold one. The numbers therefore carry
            // meaning: moving an icon into or out of that range changes its rim.
            p.Shape(k >= 10 && k <= 13 ? Palette::Red : Palette::LightGold);
            p.Circle(56, 56, 41);
            p.Shape(Palette::Cream, 0.7);
            switch (k) {
                case 0:  // task scroll
                    p.RoundRect(34, 30, 44, 54, 5);
                    p.Shape(Palette::Paper);
                    for (int i = 0; i < 3; ++i) p.Line(42, 44 + i * 12, 70, 44 + i * 12, Palette::Wood, 3);
                    // The tick comes after the lines so that it lies over the start of the first
                    // one, at y 44.
                    p.Poly({{40, 44}, {44, 48}, {50, 40}}, false);
                    p.Stroke(Palette::Green, 3);
                    break;
                case 1:  // recipe shop: book
                    p.RoundRect(30, 32, 52, 48, 5);
                    p.Shape(Palette::Red);
                    p.Line(56, 32, 56, 80, Palette::Outline, 3);
                    FoodArt::Dish(p, 56, 58, 30, 0);
                    break;
                case 2: {  // gear
                    // Draws one tooth at the top of a frame turned by i * 45 degrees. Save and
                    // Restore surround each tooth so the turns do not add up: tooth 3 stands at
                    // 135 degrees. The teeth begin 18 units from the centre, and the body of
                    // radius 22 drawn afterwards hides their inner ends.
                    for (int i = 0; i < 8; ++i) {
                        p.Save();
                        p.Translate(56, 56);
                        p.Rotate(i * 45);
                        p.RoundRect(-7, -32, 14, 14, 3);
                        p.Shape(Palette::DarkGrey);
                        p.Restore();
                    }
                    p.Circle(56, 56, 22);
                    p.Shape(Palette::DarkGrey);
                    p.Circle(56, 56, 9);
                    p.Shape(Palette::Cream);
                    break;
                }
                case 3:  // online award: gift box
                    p.RoundRect(32, 46, 48, 36, 4);
                    p.Shape(Palette::Red);
                    p.RoundRect(28, 38, 56, 12, 3);
                    p.Shape(Palette::Red.Lighter(0.15));
                    // The ribbon is filled after both the box and its lid so that it runs unbroken
                    // from y 38, the top of the lid, to y 82, the bottom of the box.
                    p.Rect(52, 38, 8, 44);
                    p.Fill(Palette::Gold);
                    p.Ellipse(48, 34, 8, 5);
                    p.Shape(Palette::Gold);
                    p.Ellipse(64, 34, 8, 5);
                    p.Shape(Palette::Gold);
                    break;
                case 4:  // staff: toque
                    // The 3 is a TypeSymbol type, not a kind from the table above. A change to the
                    // chef's symbol there also changes this button.
                    TypeSymbol(p, 3, 56, 58, 26);
                    break;
                case 5:  // menu: bowl
                    FoodArt::Dish(p, 56, 60, 58, 0);
                    break;
                case 6:  // currency mall: coins and coupon
                    Coupon(p, 30, 30, 40, 28, Palette::Red);
                    // The coin follows the coupon so that it overlaps the coupon's lower right
                    // corner.
                    UiArt::CoinShape(p, 62, 64, 18);
                    break;
                case 7:  // sign-in calendar
                    p.RoundRect(30, 32, 52, 50, 6);
                    p.Shape(Palette::White);
                    p.RoundRect(30, 32, 52, 14, 6);
                    p.Shape(Palette::Red);
                    UiArt::Star(p, 56, 64, 12, Palette::Gold);
                    break;
                case 8:  // renovation: hammer
                    p.Save();
                    p.Translate(56, 56);
                    p.Rotate(-35);
                    p.OutlineLine(0, -6, 0, 30, Palette::LightWood, 7);
                    p.RoundRect(-18, -22, 36, 16, 3);
                    p.Shape(Palette::Steel);
                    p.Restore();
                    break;
                case 9:  // restaurant level: a star rosette round a plain plate, where the level number
                         // (two digits late in the game) is written without running over the points
                    UiArt::Star(p, 56, 57, 40, Palette::Gold);
                    p.Circle(56, 56, 23);
                    p.Shape(Palette::Cream);
                    p.Circle(56, 56, 23);
                    p.Stroke(Palette::Gold.Darker(0.2), 3);
                    break;
                case 10: TypeSymbol(p, 6, 56, 58, 26); break;
                case 11:  // inspector: clipboard
                    p.RoundRect(38, 30, 36, 50, 4);
                    p.Shape(Palette::Wood);
                    p.Rect(43, 38, 26, 36);
                    p.Fill(Palette::White);
                    p.Poly({{46, 56}, {52, 62}, {64, 46}}, false);
                    p.Stroke(Palette::Red, 3);
                    break;
                case 12:  // thief: eye mask
                    p.RoundRect(26, 46, 60, 20, 10);
                    p.Shape(Palette::Black);
                    p.Ellipse(44, 56, 7, 5);
                    p.Fill(Palette::White);
                    p.Ellipse(68, 56, 7, 5);
                    p.Fill(Palette::White);
                    break;
                case 13:  // seed seller: seed bag
                    p.RoundRect(36, 36, 40, 44, 8);
                    p.Shape(Palette::LightWood);
                    p.Circle(56, 60, 9);
                    p.Shape(Palette::Green);
                    p.Line(42, 40, 70, 40, Palette::DarkWood, 3);
                    break;
                case 14:  // music note
                    p.OutlineLine(50, 36, 50, 70, Palette::Outline, 3);
                    p.OutlineLine(50, 36, 70, 32, Palette::Outline, 3);
                    p.OutlineLine(70, 32, 70, 64, Palette::Outline, 3);
                    // The note heads come after the stems and cover their lower ends; the left
                    // head spans x 35 to 53, with its stem at 50.
                    p.Ellipse(44, 72, 9, 7);
                    p.Shape(Palette::Red);
                    p.Ellipse(64, 66, 9, 7);
                    p.Shape(Palette::Red);
                    break;
                case 15:  // speaker
                    p.Poly({{32, 48}, {44, 48}, {60, 34}, {60, 78}, {44, 64}, {32, 64}});
                    p.Shape(Palette::Orange);
                    // Both sound waves share the centre (62, 56), just right of the horn, and span
                    // 100 degrees facing right. The outer one ends at x 82, inside the cream disc.
                    p.Arc(62, 56, 12, -50, 50);
                    p.Stroke(Palette::Outline, 3);
                    p.Arc(62, 56, 20, -50, 50);
                    p.Stroke(Palette::Outline, 3);
                    break;
                case 16:  // phone buzzing
                    p.RoundRect(44, 30, 24, 46, 5);
                    p.Shape(Palette::Blue);
                    p.Line(34, 44, 30, 56, Palette::Outline, 3);
                    p.Line(78, 44, 82, 56, Palette::Outline, 3);
                    break;
                case 17:  // language
                    p.Text("文", 44, 50, 26, Palette::Red, false);
                    p.Text("A", 68, 66, 26, Palette::Blue, false);
                    break;
            }
        }));
    }
}

// The level alone decides the look: wall and roof colours, and the number of stars on the sign.
// Add does not call this, so the caller supplies both the sprite name and the level.
void FixedArt::AddRestaurantIcon(SpriteCatalog& c, const std::string& name, int level) {
    c.Add(SpriteCatalog::Shrink(Def(name, "restaurant icons", 96, 96, [level](Painter& p) {
        // Integer division moves on one colour chain every three levels: levels 0 to 2 use chain
        // 1, levels 3 to 5 use chain 2, and level 15 uses chain 6.
        const auto& s = Palette::Chain(level / 3 + 1);
        p.RoundRect(14, 40, 68, 48, 4);
        p.Shape(s.base.Lighter(0.2));
        p.Poly({{6, 44}, {48, 12}, {90, 44}});
        // From level 15 on, the roof is deep red whatever accent the chain has.
        p.Shape(level >= 15 ? Palette::DeepRed : s.accent);
        p.RoundRect(38, 58, 20, 30, 3);
        p.Shape(Palette::DarkWood);
        p.RoundRect(24, 36, 48, 14, 3);
        p.Shape(Palette::Red, 0.7);
        // Shows level % 5 + 1 stars, so level 4 has five and level 5 starts again with one. Five
        // is also what fits: the centres run from x 28 to 68 on a sign that spans 24 to 72.
        for (int i = 0; i <= level % 5; ++i) UiArt::Star(p, 28 + i * 10, 43, 4, Palette::LightGold);
    }), 2.0 / 3));
}

// Registers the fixed-name sprites in one go. With levelTiers at 0 the badge loop adds nothing,
// and an empty typeIcons still leaves the four staff borders.
void FixedArt::Add(SpriteCatalog& c, int levelTiers, const std::vector<int>& typeIcons) {
    c.Add(Def("coin", "currency", 64, 64, [](Painter& p) { UiArt::CoinShape(p, 32, 31, 27); }));
    c.Add(Def("money", "currency", 72, 56, [](Painter& p) { Coupon(p, 4, 6, 64, 42, Palette::Red); }));
    c.Add(Def("money1", "currency", 96, 80, [](Painter& p) {
        // A small stack of coupons for the sign-in tile.
        Coupon(p, 16, 6, 64, 42, Palette::DeepRed);
        // Later coupons cover earlier ones, so the brightest goes last. The stack ends at x 88 and
        // y 73, within the 96 by 80 sprite.
        Coupon(p, 8, 16, 64, 42, Palette::Red.Darker(0.1));
        Coupon(p, 24, 28, 64, 42, Palette::Red);
    }));
    for (int k = 0; k <= 1; ++k)
        c.Add(Def("signBg" + std::to_string(k), "sign-in", 180, 210, [k](Painter& p) {
            // The darker card reaches y 206 and the face drawn over it stops at 200, which leaves
            // a thick lower edge.
            p.RoundRect(4, 8, 172, 198, 22);
            p.Shape(k ? Palette::Purple.Darker(0.2) : Palette::Wood);
            p.RoundRect(4, 4, 172, 196, 22);
            p.Shape(k ? Palette::Purple.Lighter(0.55) : Palette::Cream);
            p.RoundRect(16, 44, 148, 140, 14);
            p.Fill(k ? Palette::Purple.Lighter(0.75) : Palette::Paper);
            p.RoundRect(24, 12, 132, 26, 10);
            p.Shape(k ? Palette::Purple : Palette::Red, 0.7);
        }, {40, 40, 40, 50}));
    // The seventh tile's word art.
    const char* words[2][3] = {{"神秘服装", "神秘员工", "大量货币"}, {"OUTFIT", "STAFF", "COINS"}};
    for (int lang = 0; lang < 2; ++lang)
        for (int k = 0; k < 3; ++k) {
            // Row 0 of the table is Chinese and row 1 English, which must agree with the CH and EN
            // suffixes chosen below. The number in the name counts from 1, so lang 1 and k 0 give
            // SignIn-EN1.
            const std::string text = words[lang][k];
            c.Add(Def(std::string("SignIn-") + (lang ? "EN" : "CH") + std::to_string(k + 1), "sign-in", 280, 90,
                      [text, k](Painter& p) {
                          p.RoundRect(6, 14, 268, 62, 30);
                          p.Shape(k == 2 ? Palette::Gold : Palette::Red, 1.0);
                          // The size is worked out per text because the Chinese and English words
                          // differ in length. The 240 passed in is 28 less than the 268 wide pill,
                          // 14 units for each end.
                          const double size = p.FitText(text, 240, 60, 44);
                          // The third tile has a gold pill, on which light gold letters would
                          // vanish, so it switches to white letters with a deep red outline.
                          p.Text(text, 140, 45, size, k == 2 ? Palette::White : Palette::LightGold, true,
                                 k == 2 ? Palette::DeepRed : Palette::Outline);
                          UiArt::Star(p, 18, 18, 12, Palette::LightGold);
                          UiArt::Star(p, 262, 72, 10, Palette::LightGold);
                      }));
        }
    // Restaurant level badges: five stars per tier, each tier its own colour.
    for (int t = 1; t <= levelTiers; ++t) {
        // Tiers count from 1, hence the t - 1. Tier 6 takes the last colour with no ring; tier 7
        // returns to the first colour and has one ring.
        const Color col = kLevelTier[(t - 1) % 6];
        const int ring = (t - 1) / 6;  // beyond six tiers the star gets a ring for every further round
        c.Add(Def("level_" + std::to_string(t) + "_bg", "level stars", 56, 56, [col](Painter& p) {
            // Uses the same centre and radius as the full star below, so the dulled version
            // matches it exactly when one replaces or covers the other.
            UiArt::Star(p, 28, 30, 25, col.Darker(0.55).Mix(Palette::Grey, 0.5));
        }));
        c.Add(Def("level_" + std::to_string(t), "level stars", 56, 56, [col, ring](Painter& p) {
            UiArt::Star(p, 28, 30, 25, col);
            p.Shine(22, 22, 4, 3);
            for (int r = 0; r < ring; ++r) {
                // Rings shrink inwards by 3 units each: tier 13 has two, with radii 10 and 7. A
                // fourth ring, first seen at tier 25, has radius 1.
                p.Circle(28, 30, 10 - r * 3);
                p.Stroke(Palette::White, 2);
            }
        }));
    }
    AddStaffRows(c, typeIcons);
    // Slacking bubbles: sleepy, humming, sipping tea.
    for (int k = 0; k < 3; ++k)
        c.Add(Def("popo" + std::to_string(k), "slack bubbles", 110, 100, [k](Painter& p) {
            UiArt::Bubble(p, 58, 42, 36, true);
            if (k == 0) {
                p.Text("Z", 48, 50, 26, Palette::Blue);
                p.Text("z", 66, 34, 18, Palette::Blue);
                p.Text("z", 78, 22, 12, Palette::Blue);
            } else if (k == 1) {
                p.OutlineLine(52, 26, 52, 50, Palette::Purple, 2);
                p.OutlineLine(52, 26, 68, 22, Palette::Purple, 2);
                p.OutlineLine(68, 22, 68, 46, Palette::Purple, 2);
                p.Ellipse(48, 52, 7, 5);
                p.Shape(Palette::Purple);
                p.Ellipse(64, 48, 7, 5);
                p.Shape(Palette::Purple);
            } else {
                p.RoundRect(44, 34, 26, 20, 6);
                p.Shape(Palette::White);
                // From -90 to 90 degrees is the right half of the circle, which makes the cup's
                // handle against its edge at x 70.
                p.Arc(72, 44, 6, -90, 90);
                p.Stroke(Palette::Outline, 2.5);
                p.Line(52, 28, 50, 18, Palette::Grey, 2.5);
                p.Line(60, 28, 62, 16, Palette::Grey, 2.5);
            }
        }));
    // Rubbish and its highlight outline: the same silhouettes, filled for the picture and ringed in light
    // gold for the outline that marks a tappable spot.
    for (int k = 1; k <= 3; ++k) {
        // Both passes run the same path code, so the highlight cannot drift from the picture when
        // a shape is edited. New parts of the silhouette should go through paint, and details
        // inside it belong behind the border check.
        auto draw = [k](Painter& p, bool border) {
            auto paint = [&](const Color& c2) {
                if (border) {
                    // The ring ignores the colour passed in. A stroke is centred on its path, so 4
                    // of the 8 units fall outside the silhouette and stay visible around a picture
                    // laid on top.
                    cairo_set_source_rgba(p.Cr(), 1, 0.92, 0.55, 1);
                    cairo_set_line_width(p.Cr(), 8);
                    cairo_stroke(p.Cr());
                } else {
                    p.Shape(c2);
                }
            };
            auto blob = [&](double cx, double cy, double rx, double ry, double deg, const Color& c2) {
                p.Save();
                p.Translate(cx, cy);
                p.Rotate(deg);
                p.Ellipse(0, 0, rx, ry);
                // The ellipse is built under the rotation but painted after it is undone. This
                // relies on the current path surviving Restore, as it does in cairo, and keeps the
                // pen itself unrotated.
                p.Restore();
                paint(c2);
            };
            if (k == 1) {  // banana peel
                blob(22, 44, 16, 7, -25, Palette::Gold);
                blob(66, 44, 16, 7, 25, Palette::Gold);
                blob(44, 26, 7, 16, 0, Palette::Gold);
                blob(44, 44, 14, 10, 0, Palette::LightGold);
                if (!border) {
                    p.Circle(44, 12, 3);
                    p.Fill(Palette::DarkWood);
                }
            } else if (k == 2) {  // crumpled paper and a soda can
                p.Poly({{10, 40}, {16, 24}, {30, 18}, {44, 26}, {46, 44}, {34, 54}, {16, 52}});
                paint(Palette::White);
                if (!border) {
                    p.Line(18, 30, 30, 38, Palette::Grey, 2);
                    p.Line(30, 38, 38, 28, Palette::Grey, 2);
                    p.Line(22, 46, 32, 40, Palette::Grey, 2);
                }
                p.Save();
                p.Translate(64, 40);
                p.Rotate(-20);
                // The can follows the same order as blob: build the path rotated, restore, then
                // paint.
                p.RoundRect(-16, -9, 32, 18, 5);
                p.Restore();
                paint(Palette::Red);
                if (!border) {
                    p.Save();
                    // Repeats the can's own move and tilt so that the label lies straight across
                    // it, 8 units of its 32 unit length.
                    p.Translate(64, 40);
                    p.Rotate(-20);
                    p.Rect(-4, -9, 8, 18);
                    p.Fill(Palette::White.WithAlpha(0.85));
                    p.Restore();
                }
            } else {  // spilled noodles and a broken chopstick
                blob(42, 42, 32, 14, 0, Color::Hex(0xe8a25a));
                if (!border) {
                    for (int i = 0; i < 4; ++i) {
                        // From 190 to 350 degrees gives arches that open downwards. Centres step
                        // by 13 from x 22 to 61, and odd strands sit 3 units lower so the row
                        // looks loose.
                        p.Arc(22 + i * 13, 42 + (i % 2) * 3, 7, 190, 350);
                        p.Stroke(Palette::LightGold, 3);
                    }
                    p.Ellipse(58, 36, 6, 4);
                    p.Shape(Palette::Green, 0.6);
                }
                p.Save();
                p.Translate(70, 18);
                p.Rotate(35);
                p.RoundRect(-3, -14, 6, 28, 2);
                p.Restore();
                // The chopstick reaches beyond the puddle and belongs to the silhouette, so unlike
                // the noodles it is painted in both passes.
                paint(Palette::LightWood);
            }
        };
        // Each callback keeps its own copy of draw, k included, because the local one ends with
        // this turn of the loop.
        c.Add(Def("rubbish" + std::to_string(k), "rubbish", 88, 64, [draw](Painter& p) { draw(p, false); }));
        c.Add(Def("rubbish" + std::to_string(k) + "_border", "rubbish", 88, 64, [draw](Painter& p) { draw(p, true); }));
    }
    for (int k = 1; k <= 4; ++k)
        c.Add(Def("can1_" + std::to_string(k), "table dishes", 96, 72, [k](Painter& p) {
            // The four sprites map to dish kinds 0, 1, 2 and 6, so the last one breaks the
            // sequence.
            FoodArt::Dish(p, 48, 40, 80, k == 1 ? 0 : (k == 2 ? 1 : (k == 3 ? 2 : 6)));
        }));
    // Slot reel images: multiplier medallions.
    for (int m : {2, 3, 4, 5, 6, 7, 10}) {
        // Ten gets a fixed red so it stands out as the top multiplier; the others take a colour
        // looked up by their own sprite name.
        const Color col = m == 10 ? Palette::Red : Palette::FromName("tiger" + std::to_string(m), 3);
        std::string label = "x";
        label += std::to_string(m);
        c.Add(Def("tiger" + std::to_string(m), "slot reel", 96, 76, [m, col, label](Painter& p) {
            p.RoundRect(4, 6, 88, 66, 16);
            p.Shape(col.Darker(0.25));
            p.RoundRect(4, 4, 88, 64, 16);
            p.Shape(col);
            p.RoundRect(10, 10, 76, 52, 10);
            p.Stroke(Palette::LightGold, 3);
            // The label x10 has three characters instead of two, so it is set slightly smaller.
            p.Text(label, 48, 36, m == 10 ? 34 : 38, Palette::LightGold);
        }));
    }
    AddHomeIcons(c);
}
