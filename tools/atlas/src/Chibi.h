// The chibi figure every character is built from: big head, simple body, front three-quarter view.
#pragma once

#include "Painter.h"

// What a character looks like (fixed per character and outfit).
struct Look {
    enum class Hat { None, ChefHat, Cap, Scarf, Official, Straw, Headband, Bow, Beanie };
    Color skin = Palette::Skin;
    Color hair = Palette::Black;
    Color top = Palette::Red;
    Color accent = Palette::Gold;  // collar, trims, buttons
    Color bottom = Palette::Navy;
    Color shoes = Palette::DarkWood;
    int hairStyle = 0;  // 0 short, 1 bob, 2 ponytail, 3 bun, 4 elder tuft, 5 spiky, 6 twin tails, 7 long
    Hat hat = Hat::None;
    Color hatColor = Palette::White;
    bool apron = false;
    Color apronColor = Palette::White;
    bool bowTie = false, glasses = false, beard = false, mustache = false, mask = false;
    bool robe = false;     // long robe down to the feet
    bool skirt = false;
    bool stripes = false;  // striped shirt
    double size = 1.0;     // children are drawn smaller
};

// One frame's posture.
struct Pose {
    enum class Prop { None, Tray, TrayFood, Broom, Cloth, Wok, Chopsticks, Bowl, Pad, Abacus, Plate, Ingot, Sack, Clipboard, Pencil, Cup };
    double legA = 0, legB = 0;   // leg swing in degrees (left, right)
    double liftA = 0, liftB = 0; // foot lift in design pixels
    double armL = 12, armR = 12; // arm angle from hanging down, outward positive
    double bob = 0;              // body drop in design pixels
    double lean = 0;             // whole-body lean in degrees
    bool seated = false, back = false, blink = false;
    int mouth = 0;               // 0 smile, 1 open, 2 chewing
    Prop propR = Prop::None, propL = Prop::None;
    bool twoHanded = false;      // propR is held between both hands (trays)
    double propAngR = 0, propAngL = 0;
    int fx = 0;                  // 0 none, 1 coins flying, 2 bubbles, 3 flame, 4 sparkles, 5 dust
    double fxPhase = 0;
};

class Chibi {
public:
    // Design space is 100 x 140 with the feet at y = 134; callers scale it to the frame.
    static constexpr double kW = 100, kH = 140, kFeetY = 134;
    static void Draw(Painter& p, const Look& look, const Pose& pose);
    static void DrawProp(Painter& p, Pose::Prop prop, double x, double y, double angle);

private:
    static void Head(Painter& p, const Look& look, const Pose& pose, double cx, double cy);
    static void Hair(Painter& p, const Look& look, double cx, double cy, bool back);
    static void Hat(Painter& p, const Look& look, double cx, double cy, bool back);
    static void Arm(Painter& p, const Look& look, double sx, double sy, double angle, int side);
    static void Effects(Painter& p, const Pose& pose);
};
