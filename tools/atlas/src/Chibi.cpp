// Draws the chibi figure: legs, body, arms, head, hair, hat, props and small effects.
#include "Chibi.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// Pose angles are in degrees, while std::sin and std::cos expect radians.
double Rad(double deg) { return deg * kPi / 180; }
// Design units with y growing downwards. The head reaches from y 19 to 77 and so overlaps the body
// top at 76, which leaves no gap for a neck.
constexpr double kHeadX = 50, kHeadY = 48, kHeadR = 29;
// A straight leg ends at 104 + 28 = 132. Head, body and hips are shifted together by the same drop
// in Draw, so these distances hold in each pose.
constexpr double kBodyTop = 76, kHipY = 104, kLegLen = 28;
}  // namespace

// Paints from back to front, and whatever comes later covers what came before: back hair, legs,
// props of a figure seen from behind, clothes, arms, head, front props, effects. Moving a block
// changes what hides what. The outer Save and Restore keep the lean and size from leaking into the
// caller's drawing.
void Chibi::Draw(Painter& p, const Look& look, const Pose& pose) {
    cairo_t* cr = p.Cr();
    p.Save();
    // Size and lean pivot about the feet so every frame stands on the same spot.
    p.Translate(50, kFeetY);
    p.Rotate(pose.lean);
    p.Scale(look.size);
    // Cairo applies the last transform first: the feet move to the origin, the figure is scaled
    // and tilted there, then moved back. The point (50, kFeetY) therefore stays put for any size
    // or lean.
    p.Translate(-50, -kFeetY);

    // Ground shadow.
    p.Ellipse(50, kFeetY + 1, 24, 5);
    p.Fill(Color{0.23, 0.13, 0.08, 0.18});

    // Positive values move down. A seated pose with a bob of 1.5 drops by 15.5 and puts the hips
    // at 119.5; the head and body top move by the same amount.
    const double drop = pose.bob + (pose.seated ? 14 : 0);
    const double hipY = kHipY + drop;

    // Ponytail / twin tails / long hair sit behind the head.
    const double hx = kHeadX, hy = kHeadY + drop;
    // Front view only. From behind, this hair is the nearest thing to the viewer, so Hair paints
    // it over the head instead.
    if (!pose.back) {
        if (look.hairStyle == 2) {
            p.Ellipse(hx - 28, hy + 6, 9, 17);
            p.Shape(look.hair);
        } else if (look.hairStyle == 6) {
            p.Ellipse(hx - 30, hy + 14, 8, 15);
            p.Shape(look.hair);
            p.Ellipse(hx + 30, hy + 14, 8, 15);
            p.Shape(look.hair);
        } else if (look.hairStyle == 7) {
            p.RoundRect(hx - 31, hy - 8, 62, 50, 16);
            p.Shape(look.hair);
        }
    }
    if (pose.back && (pose.propR == Pose::Prop::Tray || pose.propR == Pose::Prop::TrayFood)) {
        // Seen from behind, a tray is held up in front: only its rim shows above the shoulder.
    }

    // Legs.
    auto leg = [&](double x, double ang, double lift) {
        double fx, fy;
        if (pose.seated) {
            // Thighs come towards the viewer: short legs under the body, feet dangling.
            fx = x + (x < 50 ? -2 : 2) + std::sin(Rad(ang)) * 4;
            // Half a leg's length below the hips. With the seated drop of 14 that is 104 + 14 + 14
            // = 132, level with a standing foot.
            fy = hipY + 14 - lift;
        } else {
            fx = x + std::sin(Rad(ang)) * kLegLen;
            // Swinging a leg also raises its foot through the cosine: in walk frame 0, leg A at
            // -16 degrees ends near (34.3, 130.9), while leg B at 8 degrees with a lift of 5 ends
            // near y 126.7.
            fy = hipY + std::cos(Rad(ang)) * kLegLen - lift;
        }
        // Starts 4 units above the hips so the clothes painted later cover the joint.
        p.OutlineLine(x, hipY - 4, fx, fy - 3, look.robe ? look.top.Darker(0.2) : look.bottom, 11);
        p.Ellipse(fx + 1.5, fy, 7.5, 4.8);
        p.Shape(look.shoes);
    };
    leg(42, pose.legA, pose.liftA);
    leg(58, pose.legB, pose.liftB);

    const double bodyTop = kBodyTop + drop;
    // Props held behind the body when seen from behind.
    const double shY = bodyTop + 6;
    auto handPos = [&](int side, double ang, double& x, double& y) {
        double sx = side < 0 ? 35 : 65;
        // An angle of 0 hangs straight down, positive turns outwards, negative turns in across the
        // body, 90 is level and 180 points up. The shoulders, the reach of 22 and the formula must
        // match Arm, or props drift away from the hands.
        x = sx + side * std::sin(Rad(ang)) * 22;
        y = shY + std::cos(Rad(ang)) * 22;
    };
    // Seen from behind, props are in front of the character and so farther from the viewer.
    // Painting them before the body lets the body hide them.
    if (pose.back) {
        double x, y;
        if (pose.propR != Pose::Prop::None) {
            handPos(1, pose.armR, x, y);
            DrawProp(p, pose.propR, x, y, pose.propAngR);
        }
        if (pose.propL != Pose::Prop::None) {
            handPos(-1, pose.armL, x, y);
            DrawProp(p, pose.propL, x, y, pose.propAngL);
        }
    }

    // Pants or robe, then the top.
    if (look.robe) {
        p.Poly({{33, bodyTop + 4}, {67, bodyTop + 4}, {75, hipY + 22}, {25, hipY + 22}});
        p.Shape(look.top);
        p.Line(50, bodyTop + 8, 50, hipY + 21, look.accent, 3);
        p.Poly({{25, hipY + 16}, {75, hipY + 16}, {75, hipY + 22}, {25, hipY + 22}});
        p.Shape(look.accent, 0.7);
    } else {
        // Starts 12 units above the hips but the shirt reaches down to hipY - 4, so 7 units of
        // trousers show.
        p.RoundRect(32, hipY - 12, 36, 15, 5);
        p.Shape(look.bottom);
        if (look.skirt) {
            p.Poly({{33, hipY - 10}, {67, hipY - 10}, {73, hipY + 8}, {27, hipY + 8}});
            p.Shape(look.bottom);
        }
    }
    // Painted for robes too, so the chest has the same outline in both cases.
    p.Poly({{35, bodyTop}, {65, bodyTop}, {69, hipY - 4}, {31, hipY - 4}});
    p.Shape(look.top);
    if (look.stripes) {
        p.Save();
        p.Poly({{35, bodyTop}, {65, bodyTop}, {69, hipY - 4}, {31, hipY - 4}});
        p.ClipPath();
        // The body is 28 units high, which gives three stripes at 5, 12 and 19 below its top. They
        // run wider than the shirt and rely on the clip to cut them at its slanted sides.
        for (double y = bodyTop + 5; y < hipY - 4; y += 7) p.Line(28, y, 72, y, Palette::White.WithAlpha(0.85), 3);
        p.Restore();
        // The stripes paint over the inner half of the shirt's outline, so the outline is drawn
        // again once the clip is gone.
        p.Poly({{35, bodyTop}, {65, bodyTop}, {69, hipY - 4}, {31, hipY - 4}});
        p.Stroke(Palette::Outline, p.Ow());
    }
    if (!pose.back) {
        // Collar and buttons in the accent colour.
        p.Poly({{42, bodyTop}, {50, bodyTop + 8}, {58, bodyTop}});
        p.Shape(look.accent, 0.7);
        if (look.apron) {
            // Reaches 26 units down from 8 below the body top, past the shirt hem and over the
            // trousers or skirt. It replaces the buttons, which would lie underneath.
            p.RoundRect(38, bodyTop + 8, 24, hipY - bodyTop - 2, 4);
            p.Shape(look.apronColor, 0.8);
            p.Line(44, bodyTop + 14, 56, bodyTop + 14, look.apronColor.Darker(0.15), 2);
        } else if (!look.robe) {
            p.Circle(50, bodyTop + 14, 1.8);
            p.Fill(look.accent.Darker(0.25));
            p.Circle(50, bodyTop + 21, 1.8);
            p.Fill(look.accent.Darker(0.25));
        }
        if (look.bowTie) {
            p.Poly({{50, bodyTop + 3}, {43, bodyTop - 1}, {43, bodyTop + 7}});
            p.Shape(Palette::Red, 0.7);
            p.Poly({{50, bodyTop + 3}, {57, bodyTop - 1}, {57, bodyTop + 7}});
            p.Shape(Palette::Red, 0.7);
        }
    } else if (look.apron) {
        // From behind, the apron shows just its string and knot.
        p.Line(40, bodyTop + 16, 60, bodyTop + 16, look.apronColor, 3);
        p.Poly({{50, bodyTop + 16}, {46, bodyTop + 22}, {54, bodyTop + 22}});
        p.Shape(look.apronColor, 0.6);
    }

    // Arms.
    Arm(p, look, 35, shY, pose.armL, -1);
    Arm(p, look, 65, shY, pose.armR, 1);

    // Head on top of the body.
    Head(p, look, pose, hx, hy);

    // Props held in front.
    if (!pose.back && pose.twoHanded) {
        double lx, ly, rx, ry;
        handPos(-1, pose.armL, lx, ly);
        handPos(1, pose.armR, rx, ry);
        DrawProp(p, pose.propR, (lx + rx) / 2, (ly + ry) / 2, pose.propAngR);
        for (auto [x, y] : {std::pair{lx, ly}, {rx, ry}}) {
            p.Circle(x, y, 5.2);
            p.Shape(look.skin, 0.8);
        }
    } else if (!pose.back) {
        double x, y;
        if (pose.propR != Pose::Prop::None) {
            handPos(1, pose.armR, x, y);
            DrawProp(p, pose.propR, x, y, pose.propAngR);
            // The hand closes over the prop.
            p.Circle(x, y, 5.2);
            p.Shape(look.skin, 0.8);
        }
        if (pose.propL != Pose::Prop::None) {
            handPos(-1, pose.armL, x, y);
            p.Save();
            // The origin moves to the hand before the flip, so the prop mirrors about the grip and
            // not about the figure. The sack's body, 6 units to the right in DrawProp, lands 6
            // units to the left. The flip also reverses the sense of propAngL.
            p.Translate(x, y);
            p.Scale(-1, 1);  // mirrored, so one-sided props hang on the outside
            DrawProp(p, pose.propL, 0, 0, pose.propAngL);
            p.Restore();
            p.Circle(x, y, 5.2);
            p.Shape(look.skin, 0.8);
        }
    }
    // Last, so effects lie over the figure, yet still inside its transform: they lean and scale
    // with it.
    Effects(p, pose);
    (void)cr;
    p.Restore();
}

void Chibi::Arm(Painter& p, const Look& look, double sx, double sy, double angle, int side) {
    double hx = sx + side * std::sin(Rad(angle)) * 22;
    double hy = sy + std::cos(Rad(angle)) * 22;
    p.OutlineLine(sx, sy, hx, hy, look.top, 9);
    p.Circle(hx, hy, 5.2);
    p.Shape(look.skin, 0.8);
}

void Chibi::Head(Painter& p, const Look& look, const Pose& pose, double cx, double cy) {
    // The back view needs no face, so blink, mouth, glasses, mask and beard have no effect on it.
    // The skin circle still matters for the bald crown of style 4.
    if (pose.back) {
        p.Circle(cx, cy, kHeadR);
        p.Shape(look.skin);
        Hair(p, look, cx, cy, true);
        Hat(p, look, cx, cy, true);
        return;
    }
    // Ear on the near side, then the face.
    if (look.hairStyle != 1 && look.hairStyle != 6 && look.hairStyle != 7) {
        p.Ellipse(cx - kHeadR + 1, cy + 4, 6, 7);
        p.Shape(look.skin);
    }
    p.Circle(cx, cy, kHeadR);
    p.Shape(look.skin);
    // Eyes, cheeks, glasses and mouth are placed from ex, so this one shift turns the whole face.
    // Hair and hat stay centred on cx.
    const double ex = cx + 3;  // face turned a little to the viewer's right
    const double ey = cy + 4;
    // Cheeks.
    p.Ellipse(ex - 15, ey + 9, 5, 3.2);
    p.Fill(Palette::Pink.WithAlpha(0.6));
    p.Ellipse(ex + 16, ey + 9, 5, 3.2);
    p.Fill(Palette::Pink.WithAlpha(0.6));
    // Eyes.
    for (double dx : {-10.0, 10.0}) {
        if (pose.blink) {
            p.Arc(ex + dx, ey - 1, 3.6, 20, 160);
            p.Stroke(Palette::Outline, 2.2);
        } else {
            p.Ellipse(ex + dx, ey, 3.4, 4.6);
            p.Fill(Palette::Black);
            p.Circle(ex + dx + 1.1, ey - 1.6, 1.3);
            p.Fill(Palette::White);
        }
    }
    if (look.mask) {
        // The mask covers the eyes painted above, so open eyes are painted again on top of it,
        // whatever pose.blink says.
        p.RoundRect(cx - 25, ey - 6, 52, 12, 6);
        p.Fill(Palette::Black.WithAlpha(0.92));
        for (double dx : {-10.0, 10.0}) {
            p.Ellipse(ex + dx, ey, 4.2, 3.6);
            p.Fill(Palette::White);
            p.Circle(ex + dx + 0.5, ey, 1.8);
            p.Fill(Palette::Black);
        }
    }
    if (look.glasses) {
        for (double dx : {-10.0, 10.0}) {
            p.Circle(ex + dx, ey, 6.5);
            p.Stroke(Palette::Outline, 1.8);
        }
        // The lenses sit 10 to each side with a radius of 6.5, so their inner edges are at 3.5 and
        // the bridge just joins them.
        p.Line(ex - 3.5, ey, ex + 3.5, ey, Palette::Outline, 1.8);
    }
    // Mouth.
    const double mx = ex + 1, my = ey + 11;
    // Mouth 1 is open for talking or taking a bite, 2 is chewing with a puffed cheek, and any
    // other value is the resting smile.
    if (pose.mouth == 1) {
        p.Ellipse(mx, my + 1, 3.6, 3.2);
        p.Shape(Palette::DeepRed, 0.6);
    } else if (pose.mouth == 2) {
        p.Ellipse(mx + 1, my + 1, 2.6, 1.6);
        p.Fill(Palette::DeepRed);
        p.Ellipse(ex + 15, ey + 8, 5, 4);  // puffed cheek while chewing
        p.Fill(Palette::Pink.WithAlpha(0.7));
    } else {
        p.Arc(mx, my - 2, 4, 30, 150);
        p.Stroke(Palette::Outline, 2.2);
    }
    if (look.mustache) {
        p.Poly({{mx, my - 4}, {mx - 9, my - 1}, {mx - 6, my - 5}});
        p.Shape(look.hair, 0.6);
        p.Poly({{mx, my - 4}, {mx + 9, my - 1}, {mx + 6, my - 5}});
        p.Shape(look.hair, 0.6);
    }
    if (look.beard) {
        // Hangs to 36 below the mouth line, far past the chin. It can lie on the chest because the
        // head is painted after the clothes.
        p.Poly({{mx - 9, my + 2}, {mx + 9, my + 2}, {mx + 4, my + 30}, {mx, my + 36}, {mx - 4, my + 30}});
        p.Shape(look.hair);
    }
    // Hair follows the face so the fringe falls over the forehead, and the hat follows the hair so
    // it sits on it.
    Hair(p, look, cx, cy, false);
    Hat(p, look, cx, cy, false);
}

// Style numbers are shared with the looks in CharacterArt: 1 side locks, 2 a single tail, 3 a bun,
// 4 side tufts, 5 spikes, 6 twin tails, 7 long hair. Other values, such as 0, get the plain dome.
// The loose hair of 2, 6 and 7 is painted by Draw in the front view and here in the back view.
void Chibi::Hair(Painter& p, const Look& look, double cx, double cy, bool back) {
    cairo_t* cr = p.Cr();
    const double r = kHeadR;
    // Spikes and buns stay under a hat that covers the crown.
    const bool covered = look.hat != Look::Hat::None && look.hat != Look::Hat::Bow && look.hat != Look::Hat::Headband;
    // Handled first with its own return, because the dome below would cover the bald crown.
    if (look.hairStyle == 4) {
        // Elder: bald crown, grey tufts at the sides.
        p.Ellipse(cx - r + 4, cy - 2, 7, 10);
        p.Shape(look.hair);
        p.Ellipse(cx + r - 4, cy - 2, 7, 10);
        p.Shape(look.hair);
        if (back) {
            p.Ellipse(cx, cy + 8, r - 6, 12);
            p.Shape(look.hair);
        }
        p.Ellipse(cx - 8, cy - r + 9, 6, 3);
        p.Fill(Color{1, 1, 1, 0.5});
        return;
    }
    if (back) {
        // Slightly larger than the head circle, so no skin shows around the edge from behind.
        p.Circle(cx, cy - 1, r + 1.5);
        p.Shape(look.hair);
        if (look.hairStyle == 1 || look.hairStyle == 7) {
            // Starts 4 units above the head centre, so long hair ends 36 below it and side locks
            // 22 below it.
            p.RoundRect(cx - r - 1, cy - 4, 2 * r + 2, look.hairStyle == 7 ? 40 : 26, 12);
            p.Shape(look.hair);
        }
        if (look.hairStyle == 2) {
            p.Ellipse(cx, cy + r, 8, 14);
            p.Shape(look.hair);
        }
        if (look.hairStyle == 6) {
            p.Ellipse(cx - r - 2, cy + 14, 8, 14);
            p.Shape(look.hair);
            p.Ellipse(cx + r + 2, cy + 14, 8, 14);
            p.Shape(look.hair);
        }
        if (look.hairStyle == 3 && !covered) {
            p.Circle(cx, cy - r - 2, 9);
            p.Shape(look.hair);
        }
        p.Ellipse(cx - 10, cy - 16, 8, 4);
        p.Fill(Color{1, 1, 1, 0.22});
        return;
    }
    if (look.hairStyle == 1) {
        // Painted before the dome, which covers the upper ends of the locks so they seem to grow
        // out of it.
        p.RoundRect(cx - r - 3, cy - 8, 14, 34, 6);
        p.Shape(look.hair);
        p.RoundRect(cx + r - 11, cy - 8, 14, 34, 6);
        p.Shape(look.hair);
    }
    // Dome with a fringe.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r - 1, cy + 4);
    // Crown curve from the left temple to the right. Its middle reaches cy - 32.75, about 4 units
    // above the skull, which gives the hair some thickness.
    cairo_curve_to(cr, cx - r - 6, cy - r - 16, cx + r + 6, cy - r - 16, cx + r + 1, cy + 4);
    // Three curves lead back from right to left as the fringe. Their joints at cy - 10 and cy - 8
    // stay above the eyes, whose tops are near cy - 0.6.
    cairo_curve_to(cr, cx + r - 4, cy - 10, cx + 18, cy - 14, cx + 10, cy - 10);
    cairo_curve_to(cr, cx + 4, cy - 18, cx - 8, cy - 16, cx - 12, cy - 8);
    cairo_curve_to(cr, cx - 18, cy - 14, cx - r + 2, cy - 10, cx - r - 1, cy + 4);
    cairo_close_path(cr);
    p.Shape(look.hair);
    if (look.hairStyle == 5 && !covered) {
        for (int i = 0; i < 4; ++i) {
            // The spikes stand 12 apart at -18, -6, 6 and 18, and their bases are 12 wide, so they
            // touch without gaps. The tips rise 10 units above the skull.
            double x = cx - 18 + i * 12;
            p.Poly({{x - 6, cy - r + 4}, {x + 1, cy - r - 10}, {x + 6, cy - r + 4}});
            p.Shape(look.hair);
        }
    }
    if (look.hairStyle == 3 && !covered) {
        p.Circle(cx + 2, cy - r - 4, 10);
        p.Shape(look.hair);
    }
    p.Ellipse(cx - 10, cy - r + 6, 7, 3);
    p.Fill(Color{1, 1, 1, 0.28});
}

// Hats are placed from the top of the skull, so they follow the head when it bobs or sits down.
// The back flag drops details that belong on the front.
void Chibi::Hat(Painter& p, const Look& look, double cx, double cy, bool back) {
    const double top = cy - kHeadR;
    const Color& c = look.hatColor;
    switch (look.hat) {
        case Look::Hat::None: break;
        case Look::Hat::ChefHat:
            p.Circle(cx - 12, top - 2, 10);
            p.Shape(c);
            p.Circle(cx + 12, top - 2, 10);
            p.Shape(c);
            p.Circle(cx, top - 7, 12);
            p.Shape(c);
            // The band comes after the three puffs so that it covers their lower edges.
            p.RoundRect(cx - 20, top + 0, 40, 14, 4);
            p.Shape(c);
            break;
        case Look::Hat::Cap:
            // Spans from 4 units above the skull to 1 above the head centre. The eyes begin just
            // below that, so a taller cap would cover them.
            p.Ellipse(cx, top + 12, kHeadR + 1, 16);
            p.Shape(c);
            if (!back) {
                // The peak is shifted 8 units to the right, the way the face is turned, and is
                // left out from behind together with the badge.
                p.Ellipse(cx + 8, top + 18, 24, 6);
                p.Shape(c.Darker(0.15));
                p.Circle(cx, top + 4, 4);
                p.Shape(look.accent, 0.6);
            }
            break;
        case Look::Hat::Beanie:
            p.Ellipse(cx, top + 12, kHeadR + 2, 17);
            p.Shape(c);
            p.RoundRect(cx - kHeadR - 2, top + 14, 2 * kHeadR + 4, 9, 4);
            p.Shape(c.Darker(0.2));
            break;
        case Look::Hat::Scarf:
            p.Ellipse(cx, top + 13, kHeadR + 2, 17);
            p.Shape(c);
            p.Circle(cx + kHeadR - 2, top + 20, 5);
            p.Shape(c.Darker(0.1));
            if (!back) {
                for (double dx : {-14.0, 0.0, 14.0}) {
                    p.Circle(cx + dx, top + 9, 2.2);
                    p.Fill(Palette::White.WithAlpha(0.8));
                }
            }
            break;
        case Look::Hat::Headband:
            // Narrow enough to leave the hair above and below in view, which is why Hair does not
            // treat it as covering the crown.
            p.RoundRect(cx - kHeadR, top + 13, 2 * kHeadR, 7, 3);
            p.Shape(c, 0.8);
            break;
        case Look::Hat::Bow:
            p.Poly({{cx + 14, top + 6}, {cx + 4, top - 2}, {cx + 4, top + 13}});
            p.Shape(c, 0.8);
            p.Poly({{cx + 14, top + 6}, {cx + 24, top - 2}, {cx + 24, top + 13}});
            p.Shape(c, 0.8);
            p.Circle(cx + 14, top + 6, 3);
            p.Shape(c.Darker(0.2), 0.6);
            break;
        case Look::Hat::Straw:
            p.Ellipse(cx, top + 12, kHeadR + 15, 8);
            p.Shape(c);
            // The crown overlaps the wide brim painted before it, and the red band goes over the
            // place where it rises.
            p.Ellipse(cx, top + 4, 17, 12);
            p.Shape(c.Darker(0.08));
            p.RoundRect(cx - 17, top + 5, 34, 5, 2);
            p.Shape(Palette::Red, 0.6);
            break;
        case Look::Hat::Official:
            // God of wealth: tall hat with wings, gold on red.
            p.Poly({{cx - 18, top + 14}, {cx - 14, top - 12}, {cx + 14, top - 12}, {cx + 18, top + 14}});
            p.Shape(c);
            p.RoundRect(cx - 22, top + 8, 44, 10, 4);
            p.Shape(look.accent);
            p.Ellipse(cx - 30, top + 2, 12, 5);
            p.Shape(look.accent);
            p.Ellipse(cx + 30, top + 2, 12, 5);
            p.Shape(look.accent);
            if (!back) {
                p.Circle(cx, top + 0, 5);
                p.Shape(Palette::LightGold);
            }
            break;
    }
}

// The origin is the hand, so props are drawn around their grip, negative y is above the hand, and
// the angle turns the prop about the grip. A new prop has to keep to this, since Draw also mirrors
// left-hand props around the same point.
void Chibi::DrawProp(Painter& p, Pose::Prop prop, double x, double y, double angle) {
    using P = Pose::Prop;
    p.Save();
    p.Translate(x, y);
    p.Rotate(angle);
    switch (prop) {
        case P::None: break;
        case P::Tray:
        case P::TrayFood:
            p.Ellipse(0, -2, 24, 6);
            p.Shape(Palette::Steel);
            // Both trays share the plate; the bowl, noodles and steam are added for the loaded
            // one.
            if (prop == P::TrayFood) {
                // A steaming bowl of noodles on the tray.
                p.Arc(0, -8, 13, 0, 180);
                p.Shape(Palette::White);
                p.Line(-11, -3, 11, -3, Palette::Red, 2);
                p.Ellipse(0, -8, 13, 4);
                p.Shape(Palette::Orange);
                p.Arc(-4, -8, 4, 200, 340);
                p.Stroke(Palette::LightGold, 2);
                p.Arc(4, -8, 4, 200, 340);
                p.Stroke(Palette::LightGold, 2);
                p.Line(-4, -14, -6, -24, Palette::White.WithAlpha(0.85), 2.2);
                p.Line(5, -14, 7, -25, Palette::White.WithAlpha(0.85), 2.2);
            }
            break;
        case P::Broom:
            p.OutlineLine(0, -18, 0, 26, Palette::LightWood, 3);
            p.Poly({{-4, 24}, {4, 24}, {11, 42}, {-11, 42}});
            p.Shape(Palette::Gold);
            p.Line(-4, 30, 4, 30, Palette::DarkWood, 2);
            break;
        case P::Cloth:
            p.RoundRect(-8, -3, 16, 10, 3);
            p.Shape(Palette::Sky);
            break;
        case P::Wok:
            // The handle points right from the hand and the pan lies to its left. With the chef's
            // arm at 62 degrees the hand is near x 84.4, so the pan is centred near 72, above the
            // flames that Effects draws around x 60 to 76.
            p.OutlineLine(0, 0, 12, 0, Palette::DarkWood, 3.5);
            p.Arc(-12, -6, 13, 0, 180);
            p.Shape(Palette::DarkGrey);
            p.Ellipse(-12, -6, 13, 3);
            p.Shape(Palette::Black, 0.5);
            break;
        case P::Chopsticks:
            p.Line(-2, 2, 10, -14, Palette::LightWood, 2.2);
            p.Line(1, 3, 13, -12, Palette::LightWood, 2.2);
            break;
        case P::Bowl:
            // A half circle forms the bowl and the flat ellipse on its cut edge makes the opening.
            p.Arc(0, -2, 9, 0, 180);
            p.Shape(Palette::White);
            p.Ellipse(0, -2, 9, 2.5);
            p.Shape(Palette::Cream, 0.6);
            p.Line(-8, 2, 8, 2, Palette::Blue, 1.5);
            break;
        case P::Pad:
            // Held by its lower edge so the writing shows above the hand.
            p.RoundRect(-11, -28, 22, 28, 3);
            p.Shape(Palette::White);
            p.Rect(-11, -28, 22, 5);
            p.Fill(Palette::Red);
            p.Line(-7, -18, 7, -18, Palette::Grey, 1.8);
            p.Line(-7, -13, 7, -13, Palette::Grey, 1.8);
            p.Line(-7, -8, 3, -8, Palette::Grey, 1.8);
            break;
        case P::Pencil:
            p.OutlineLine(0, 2, 6, -16, Palette::Gold, 3);
            break;
        case P::Abacus:
            p.RoundRect(-14, -10, 28, 18, 2);
            p.Shape(Palette::DarkWood);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c) {
                    // The middle row is pushed 2 units aside and coloured red, so it reads as
                    // beads that have been moved.
                    p.Circle(-9 + c * 6 + (r == 1 ? 2 : 0), -5 + r * 5, 2);
                    p.Fill(r == 1 ? Palette::Red : Palette::LightGold);
                }
            break;
        case P::Plate:
            p.Ellipse(0, -2, 12, 5);
            p.Shape(Palette::White);
            p.Ellipse(0, -2, 7, 2.6);
            p.Stroke(Palette::Sky, 1.5);
            break;
        case P::Ingot:
            p.Poly({{-13, -6}, {13, -6}, {8, 4}, {-8, 4}});
            p.Shape(Palette::Gold);
            p.Ellipse(0, -7, 7, 5);
            p.Shape(Palette::LightGold);
            break;
        case P::Sack:
            // Loot sack slung over the shoulder: neck in the hand, body hanging behind.
            p.Ellipse(6, 15, 13, 15);
            p.Shape(Palette::LightWood);
            p.Poly({{-3, 2}, {3, -4}, {6, 2}, {2, 6}});
            p.Shape(Palette::LightWood.Darker(0.1), 0.7);
            p.Line(-2, 2, 5, 1, Palette::DarkWood, 2.5);
            p.Circle(8, 17, 3.5);
            p.Fill(Palette::Gold);
            p.Circle(3, 22, 2.5);
            p.Fill(Palette::Gold);
            break;
        case P::Clipboard:
            p.RoundRect(-9, -12, 18, 22, 2);
            p.Shape(Palette::Wood);
            p.Rect(-6, -8, 12, 15);
            p.Fill(Palette::White);
            p.Line(-4, -4, 4, -4, Palette::Grey, 1.4);
            p.Line(-4, 0, 4, 0, Palette::Grey, 1.4);
            p.Line(-4, 4, 2, 4, Palette::Grey, 1.4);
            break;
        case P::Cup:
            p.RoundRect(-5, -8, 10, 9, 3);
            p.Shape(Palette::White);
            p.Line(-3, -11, -4, -17, Palette::White.WithAlpha(0.8), 1.6);
            break;
    }
    p.Restore();
}

// Positions are fixed in design space and not tied to a hand, so a pose that uses an effect must
// bring its arm to the matching place. fxPhase acts as the time, and std::fmod wraps the motion so
// it starts again from its beginning.
void Chibi::Effects(Painter& p, const Pose& pose) {
    const double t = pose.fxPhase;
    switch (pose.fx) {
        case 1:  // coins thrown up and out
            for (int i = 0; i < 4; ++i) {
                double a = Rad(-60 + i * 40);
                // The distance runs from 10 up to 40, and the step of 9 per coin keeps them apart.
                double d = 10 + std::fmod(t * 18 + i * 9, 30);
                // The squared term acts as gravity: it pulls a coin down by 1.2 units at distance
                // 10 but by 19.2 at distance 40, which bends the path into an arc.
                double x = 74 + std::sin(a) * d, y = 70 - std::cos(a) * d * 0.9 + d * d * 0.012;
                p.Ellipse(x, y, 5, 4.5);
                p.Shape(Palette::Gold, 0.6);
                p.Ellipse(x, y, 2, 1.6);
                p.Fill(Palette::LightGold);
            }
            break;
        case 2:  // soap bubbles
            for (int i = 0; i < 3; ++i) {
                // Bubbles climb from y 80 towards 46 and then start over. At phase 1 they are at
                // 70, 58 and 80, the third having just wrapped around.
                double y = 80 - std::fmod(t * 10 + i * 12, 34);
                p.Circle(72 + i * 6 - 6, y, 3 + i);
                p.Shape(Palette::Sky.WithAlpha(0.6), 0.5);
            }
            break;
        case 3:  // flames under the wok held out to the right, sizzling bits above it
            for (int i = 0; i < 3; ++i) {
                // Flame size wraps between 6 and 11 out of step: at phase 0 the three are 6, 8 and
                // 10, so they stand 9.6, 12.8 and 16 high on the base line at y 120.
                double s = 6 + std::fmod(t * 3 + i * 2, 5);
                p.Poly({{60 + i * 8 - s / 2, 120}, {60 + i * 8, 120 - s * 1.6}, {60 + i * 8 + s / 2, 120}});
                p.Shape(i == 1 ? Palette::LightGold : Palette::Orange, 0.5);
            }
            for (int i = 0; i < 3; ++i) {
                // The bits hop up to 14 units above y 82. At phase 1 they are at 74, 82 and 76, so
                // they do not move as one row.
                double y = 82 - std::fmod(t * 8 + i * 6, 14);
                p.Circle(62 + i * 7, y, 2.4);
                p.Shape(i == 1 ? Palette::Green : Palette::Orange, 0.5);
            }
            break;
        case 4:  // sparkles
            for (int i = 0; i < 3; ++i) {
                // The sparkles drift down between y 24 and 54 in fixed columns at x 20, 50 and 80.
                // At phase 1 they are at 33, 50 and 37.
                double x = 20 + i * 30, y = 24 + std::fmod(t * 9 + i * 17, 30);
                p.Poly({{x, y - 5}, {x + 1.5, y - 1.5}, {x + 5, y}, {x + 1.5, y + 1.5}, {x, y + 5}, {x - 1.5, y + 1.5}, {x - 5, y}, {x - 1.5, y - 1.5}});
                p.Shape(Palette::LightGold, 0.5);
            }
            break;
        case 5:  // dust puffs behind running feet
            for (int i = 0; i < 3; ++i) {
                // The radius grows from 3 towards 7 and then drops back. The cleaner moves the
                // phase by 0.7 per frame and the running thief by 1, so the sweeping dust swells
                // more slowly.
                double r = 3 + std::fmod(t * 2 + i * 1.5, 4);
                p.Circle(14 + i * 7, 130 - i * 3, r);
                p.Shape(Palette::Cream.WithAlpha(0.8), 0.5);
            }
            break;
        // Effect 0, like any unlisted number, draws nothing.
        default: break;
    }
}
