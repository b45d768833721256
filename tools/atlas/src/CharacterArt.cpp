// Looks and poses per character kind and animation; frames are the chibi figure in 98 x 138 cells.
#include "CharacterArt.h"

#include <cmath>

#include "NameRules.h"

namespace {
// Plain case-sensitive substring test, so a word also matches inside a longer one: "granny"
// satisfies the test for "gran" as well. The order of the blocks in GuestLook relies on this.
bool Has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// GuestLook and StaffLook index this table with % 5 and kSkins with % 4. Change the modulus in
// both when the length changes; reordering entries recolours existing characters.
const Color kHairs[] = {Palette::Black, Color::Hex(0x5a3a26), Color::Hex(0x7a4a2a), Color::Hex(0x2f2a3a),
                        Color::Hex(0x9a5a30)};
const Color kSkins[] = {Palette::Skin, Color::Hex(0xffe3c8), Palette::SkinTan, Color::Hex(0xf5c9a0)};

// Walking legs shared by everyone who walks: step out on one foot with the other lifted, pass, step on the
// other foot, pass. Feet never cross, so the stride reads at phone size.
void WalkLegs(Pose& p, int f, double swing = 22) {
    // Only the leg angles scale with the swing; foot lift, bob and arms stay the same. A swing of
    // 34 gives k of about 1.55, so legA in frame 0 goes from -16 to about -24.7.
    const double k = swing / 22;
    switch (f % 4) {
        case 0: p.legA = -16 * k, p.legB = 8 * k, p.liftB = 5; break;
        case 1: p.legA = -4 * k, p.legB = 4 * k, p.liftA = 3, p.bob = -2; break;
        case 2: p.legA = -8 * k, p.legB = 16 * k, p.liftA = 5; break;
        case 3: p.legA = -4 * k, p.legB = 4 * k, p.liftB = 3, p.bob = -2; break;
    }
    // The arms swing around 14 degrees in opposite phase: frame 0 gives 30 and -2, frame 2 the
    // reverse, the passing frames 14 each. This overwrites both arms, so a caller that wants its
    // own arm pose must set it after this call.
    static const double swingArm[4] = {1, 0, -1, 0};
    p.armL = 14 + swingArm[f % 4] * 16;
    p.armR = 14 - swingArm[f % 4] * 16;
}
}  // namespace

SpriteDef CharacterArt::Frame(const std::string& name, const std::string& family, const Look& look, const Pose& pose) {
    SpriteDef d;
    d.name = name;
    d.family = family;
    d.w = kFrameW;
    d.h = kFrameH;
    d.pivotX = 0.5;
    // Puts the pivot at the feet, as a fraction measured from the bottom: (140 - 134) / 140 is
    // about 0.043.
    d.pivotY = (Chibi::kH - Chibi::kFeetY) / Chibi::kH;
    d.outline = 2.4;
    // Look and pose are captured by value because the drawing runs later, when the caller's locals
    // and the temporary pose of its frame loop are gone.
    d.draw = [look, pose](Painter& p) {
        p.Save();
        p.Scale(kFrameW / Chibi::kW);
        // The figure draws in its 100 x 140 design space under a scale of 0.98. The width is
        // multiplied by the inverse of that scale, so it comes out unchanged in the cell: 2.4 is
        // passed as about 2.45.
        Painter inner(p.Cr(), Chibi::kW, Chibi::kH, p.Ow() * Chibi::kW / kFrameW);
        Chibi::Draw(inner, look, pose);
        p.Restore();
    };
    return d;
}

// The hash of the name gives every guest a repeatable base look, then words found in the name
// override parts of it. The blocks run in order and later ones win, so moving one changes guests
// whose names match several.
Look CharacterArt::GuestLook(const std::string& res) {
    const uint32_t h = Palette::HashName(res);
    Look l;
    l.skin = kSkins[h % 4];
    // The shift skips the low bits that choose the skin, so hair and skin vary separately.
    l.hair = kHairs[(h >> 3) % 5];
    l.top = Palette::FromName(res, 1);
    l.accent = Palette::FromName(res, 2).Lighter(0.4);
    l.bottom = Palette::FromName(res, 3).Darker(0.25);
    // A multiple of 3 gives style 0; otherwise odd gives 5 and even gives 1. With h >> 7 equal to
    // 9, 10 and 11 the styles are 0, 1 and 5.
    l.hairStyle = static_cast<int>((h >> 7) % 3) == 0 ? 0 : ((h >> 7) % 2 ? 5 : 1);
    const bool female = Has(res, "girl") || Has(res, "lady") || Has(res, "woman") || Has(res, "granny") ||
                        Has(res, "mom") || Has(res, "nv") || Has(res, "female");
    if (female) {
        l.hairStyle = (h >> 9) % 2 ? 6 : 7;
        l.skirt = true;
        l.hat = (h >> 11) % 2 ? Look::Hat::Bow : Look::Hat::None;
        l.hatColor = Palette::Pink;
    }
    // Replaces the hair style and hat chosen above but leaves the skirt, so a female student wears
    // both cap and skirt.
    if (Has(res, "student")) {
        l.top = Palette::Blue;
        l.accent = Palette::White;
        l.bottom = Palette::Navy;
        l.hairStyle = 0;
        l.hat = Look::Hat::Cap;
        l.hatColor = Palette::Red;
    }
    if (Has(res, "office") || Has(res, "worker") || Has(res, "boss")) {
        l.top = Color::Hex(0x4a5670);
        l.accent = Palette::White;
        l.bottom = Color::Hex(0x34384a);
        l.bowTie = true;
        l.glasses = Has(res, "office");
        l.hairStyle = 0;
    }
    // "granny" reaches this block through "gran" and has already passed the female one; here she
    // gets the bun and keeps her skirt, while other matches get the tuft, a moustache and no
    // skirt.
    if (Has(res, "old") || Has(res, "gran") || Has(res, "elder")) {
        l.hair = Palette::Grey.Lighter(0.3);
        l.hairStyle = Has(res, "granny") ? 3 : 4;
        l.top = Has(res, "granny") ? Palette::Purple : Palette::Wood;
        l.accent = Palette::Gold;
        l.bottom = Palette::DarkGrey;
        l.glasses = true;
        l.mustache = !Has(res, "granny");
        l.skirt = Has(res, "granny");
    }
    // "kid" and "child" change only the size; "boy" also sets spiky hair and a green top.
    if (Has(res, "kid") || Has(res, "boy") || Has(res, "child")) {
        l.size = 0.86;
        l.hairStyle = Has(res, "boy") ? 5 : l.hairStyle;
        l.top = Has(res, "boy") ? Palette::Green : l.top;
    }
    // Runs last, so its colours and size win. A name with both "student" and "girl" keeps the red
    // cap and short hair but ends with a pink top and red skirt, and "kid" with "girl" ends at
    // size 0.92, not 0.86.
    if (Has(res, "girl")) {
        l.top = Palette::Pink;
        l.bottom = Palette::Red;
        l.size = 0.92;
    }
    return l;
}

// Skin, hair colour and the base hair style come from the staff id alone, so a person stays
// recognisable when the outfit changes. The duty then decides the clothes and may replace the hair
// style.
Look CharacterArt::StaffLook(const std::string& staffId, int typeIcon, int outfit) {
    const uint32_t h = Palette::HashName(staffId);
    Look l;
    l.skin = kSkins[h % 4];
    l.hair = kHairs[(h >> 3) % 5];
    l.hairStyle = static_cast<int>((h >> 6) % 8);
    if (l.hairStyle == 4) l.hairStyle = 0;  // the elder tuft is for old guests
    l.shoes = Palette::Black;
    // Outfits 0 and 1 share the first colour set; 2 and above share the second.
    const bool second = outfit >= 2;
    // These numbers must keep the same meaning as in StaffPose, which picks the work motion from
    // the same value.
    switch (typeIcon) {
        case 0:  // waiter: vest and bow tie
            l.top = second ? Palette::Teal : Palette::Red;
            l.accent = Palette::White;
            l.bottom = Palette::Black;
            l.bowTie = true;
            if (second) l.hat = Look::Hat::Cap, l.hatColor = Palette::Teal.Darker(0.2);
            break;
        case 1:  // cashier
            l.top = second ? Palette::Purple : Palette::Gold;
            l.accent = second ? Palette::LightGold : Palette::Red;
            l.bottom = Palette::Navy;
            l.glasses = !second;
            break;
        case 2:  // cleaner: headscarf and apron
            l.top = second ? Palette::Orange : Palette::Green;
            l.accent = Palette::Cream;
            l.bottom = Palette::DarkWood;
            l.apron = true;
            l.apronColor = second ? Palette::Cream : Palette::Sky;
            l.hat = Look::Hat::Scarf;
            l.hatColor = second ? Palette::Red : Palette::Blue;
            break;
        case 3:  // chef
            l.top = second ? Palette::DeepRed : Palette::White;
            l.accent = second ? Palette::Gold : Palette::Red;
            l.bottom = Palette::DarkGrey;
            l.hat = Look::Hat::ChefHat;
            l.hatColor = Palette::White;
            l.apron = !second;
            l.apronColor = Palette::Cream;
            break;
        case 4:  // washer
            l.top = second ? Palette::Pink : Palette::Sky;
            l.accent = Palette::White;
            l.bottom = Palette::Navy;
            l.apron = true;
            l.apronColor = second ? Palette::White : Palette::Blue;
            l.hat = Look::Hat::Headband;
            l.hatColor = second ? Palette::Red : Palette::White;
            break;
        case 5:  // greeter in a festive dress
            l.top = second ? Palette::Gold : Palette::Red;
            l.accent = second ? Palette::Red : Palette::Gold;
            l.bottom = second ? Palette::Red : Palette::DeepRed;
            l.skirt = true;
            // Uses a bit above the three that chose the general hair style, so the pick between
            // bun and twin tails does not follow from it.
            l.hairStyle = (h >> 9) % 2 ? 3 : 6;
            l.hat = Look::Hat::Bow;
            l.hatColor = second ? Palette::Red : Palette::Gold;
            break;
        case 6:  // the god of wealth on the staff
            // Replaces the whole look, including the hashed skin and hair, so staff of this type
            // share one face. The second outfit's colours must therefore be set after it.
            l = VisitorLook("caishen");
            if (second) l.top = Palette::Gold, l.accent = Palette::Red, l.hatColor = Palette::Gold;
            break;
        default:
            // An unlisted type still gets a usable look, and here the outfit number itself goes
            // into the colour choice instead of the two-set split.
            l.top = Palette::FromName(staffId, outfit);
            l.accent = Palette::Cream;
            l.bottom = Palette::Navy;
            break;
    }
    return l;
}

// An unlisted name matches no branch and returns the default Look. Fields a branch does not set
// also keep their defaults.
Look CharacterArt::VisitorLook(const std::string& v) {
    Look l;
    if (v == "caishen") {
        l.top = Palette::Red;
        l.accent = Palette::Gold;
        l.hair = Palette::Black;
        l.robe = true;
        l.beard = true;
        l.mustache = true;
        l.hairStyle = 0;
        l.hat = Look::Hat::Official;
        l.hatColor = Palette::DeepRed;
        l.shoes = Palette::Black;
    } else if (v == "checker") {
        l.top = Palette::Navy;
        l.accent = Palette::Gold;
        l.bottom = Color::Hex(0x2c3858);
        l.hat = Look::Hat::Cap;
        l.hatColor = Palette::Navy;
        l.glasses = true;
        l.mustache = true;
        l.hair = Color::Hex(0x5a3a26);
        l.shoes = Palette::Black;
    } else if (v == "thief") {
        l.top = Palette::DarkGrey;
        l.stripes = true;
        l.accent = Palette::DarkGrey;
        l.bottom = Palette::Black;
        l.hat = Look::Hat::Beanie;
        l.hatColor = Palette::Black;
        l.mask = true;
        l.skin = Palette::SkinTan;
    } else if (v == "saleman") {
        l.top = Palette::Cream;
        l.accent = Palette::Green;
        l.bottom = Palette::Wood;
        l.apron = true;
        l.apronColor = Palette::Green;
        l.hat = Look::Hat::Straw;
        l.hatColor = Palette::LightGold;
        l.mustache = true;
        l.skin = Palette::SkinTan;
    }
    return l;
}

// An animation name that matches no branch yields the default standing pose.
Pose CharacterArt::GuestPose(const std::string& anim, int f) {
    using P = Pose::Prop;
    Pose p;
    if (anim == "walk") {
        WalkLegs(p, f);
    } else if (anim == "idleU" || anim == "idleD") {
        p.seated = true;
        p.back = anim == "idleD";
        p.armL = p.armR = -18;  // hands resting on the table
        // Must follow the line that sets both arms, since frame 1 moves only the right hand, from
        // -18 to -28, along with the blink.
        if (f == 1) p.bob = 1.5, p.blink = true, p.armR = -28;
    } else if (anim == "eatU") {
        p.seated = true;
        p.armL = -62;
        p.propL = P::Bowl;
        p.propR = P::Chopsticks;
        static const double arm[3] = {-55, -150, -70};
        p.armR = arm[f % 3];
        // Kept in step with the arm: the mouth opens in frame 1, when the chopsticks are raised to
        // -150, and chews in frame 2 as the arm comes down.
        p.mouth = f == 1 ? 1 : (f == 2 ? 2 : 0);
    } else if (anim == "eatD") {
        p.seated = true;
        p.back = true;
        static const double arm[3] = {-30, -150, -60};
        p.armR = arm[f % 3];
        p.armL = -40;
        p.bob = f == 1 ? -1.5 : 0;
    }
    return p;
}

// The animations common to all duties return early; any other name falls through to the switch and
// plays the motion of the duty.
Pose CharacterArt::StaffPose(int type, const std::string& anim, int f) {
    using P = Pose::Prop;
    Pose p;
    if (anim == "walk") {
        WalkLegs(p, f);
        return p;
    }
    if (anim == "idle") {
        if (f == 1) p.bob = 1.5, p.blink = true, p.armL = 18, p.armR = 8;
        return p;
    }
    if (anim == "work1") {  // carrying food on a tray
        WalkLegs(p, f);
        p.armL = p.armR = 12;  // both hands hold the tray at the waist
        p.propR = P::TrayFood;
        p.twoHanded = true;
        // Adds to the bob that WalkLegs has set rather than replacing it: the passing frames go
        // from -2 to -1.5, so the loaded walk bounces less.
        p.bob += (f % 2) * 0.5;
        return p;
    }
    if (anim == "work2") {  // wiping a table
        static const double arm[4] = {-70, -45, -20, -36};
        static const double lean[4] = {4, 5, 6, 3};
        p.armR = arm[f % 4];
        p.lean = lean[f % 4];
        p.propR = P::Cloth;
        p.armL = -30;
        return p;
    }
    // "work": the duty's own motion.
    switch (type) {
        case 0: {  // waiter takes an order
            static const double arm[4] = {-62, -50, -70, -56};
            p.armL = -20;
            p.propL = P::Pad;
            p.armR = arm[f % 4];
            p.propR = P::Pencil;
            p.mouth = f % 2;
            break;
        }
        case 1: {  // cashier clicks the abacus
            static const double arm[4] = {-48, -36, -54, -40};
            p.armL = -62;
            p.propL = P::Abacus;
            p.armR = arm[f % 4];
            p.fx = f % 2 ? 4 : 0;
            p.fxPhase = f;
            break;
        }
        case 2: {  // cleaner sweeps
            static const double sweep[4] = {-20, 5, -35, -8};
            // The arm follows the broom at 0.4 of its swing, so the broom moves further than the
            // hand: sweep values of -20 and 5 give arm angles of 14 and 24.
            p.armR = 22 + sweep[f % 4] * 0.4;
            p.propR = P::Broom;
            p.propAngR = sweep[f % 4];
            p.armL = -20;
            p.lean = 3;
            p.fx = 5;
            p.fxPhase = f * 0.7;
            break;
        }
        case 3:  // chef tosses the wok over the flames, held out to the side
            p.armR = f % 2 ? 62 : 44;
            p.propR = P::Wok;
            p.propAngR = f % 2 ? -16 : 4;
            p.armL = -30 + (f % 2) * 10;
            p.fx = 3;
            p.fxPhase = f;
            break;
        case 4:  // washer scrubs a plate
            p.armL = -58;
            p.propL = P::Plate;
            // The alternating term scrubs and the added f shifts each stroke slightly, so frames
            // differ: 0 to 3 give -56, -35, -54 and -33.
            p.armR = -50 + (f % 2 ? 14 : -6) + f;
            p.propR = P::Cloth;
            p.fx = 2;
            p.fxPhase = f;
            break;
        case 5: {  // greeter waves and bows
            static const double arm[4] = {150, 172, 128, 160};
            static const double lean[4] = {0, 0, 6, 2};
            p.armR = arm[f % 4];
            p.lean = lean[f % 4];
            p.mouth = 1;
            break;
        }
        case 6:  // god of wealth scatters coins
            // Discards the pose built so far and reuses the visitor's coin-scattering frames, so
            // staff and visitor move alike.
            return VisitorPose("caishen", "saqian", f);
        default: {
            static const double arm[4] = {-40, -20, -55, -30};
            p.armR = arm[f % 4];
            p.mouth = f % 2;
            break;
        }
    }
    return p;
}

// Shared idle and walk poses are set first, then the branch for the visitor overrides single
// fields. Moving the shared part below the branches would wipe their arm poses while walking.
Pose CharacterArt::VisitorPose(const std::string& v, const std::string& anim, int f) {
    using P = Pose::Prop;
    Pose p;
    if (anim == "idle") {
        if (f == 1) p.bob = 1.5, p.blink = true;
    }
    // The robed figure takes shorter steps: a swing of 10 turns the 16 degree stride into about
    // 7.3.
    if (anim == "walk") WalkLegs(p, f, v == "caishen" ? 10 : 22);
    if (v == "caishen") {
        if (anim != "saqian") {
            p.armL = -55;
            p.propL = P::Ingot;
        } else {
            static const double arm[4] = {-40, 60, 140, 100};
            p.armL = -55;
            p.propL = P::Ingot;
            p.armR = arm[f % 4];
            p.mouth = 1;
            // No coins in frame 0, while the arm is still drawn back at -40; they fly from frame 1
            // on, as it swings out.
            p.fx = f == 0 ? 0 : 1;
            p.fxPhase = f;
        }
    } else if (v == "checker") {
        p.armL = -58;
        p.propL = P::Clipboard;
        if (anim == "work") {
            // Two frames of writing at -50 and -40, then the pencil is gone and the arm points at
            // 95 and 107 degrees.
            if (f < 2) {
                p.armR = -50 + f * 10;
                p.propR = P::Pencil;
            } else {
                p.armR = 95 + (f - 2) * 12;  // points at the mess
                p.mouth = 1;
            }
        }
    } else if (v == "thief") {
        // The loot sack is slung over the left shoulder, away from the way he runs.
        if (anim == "idle") {
            p.armL = 140;
            p.propL = P::Sack;
            if (f == 1) p.armR = 30;
        } else if (anim == "run") {
            // "run" does not match the shared walk test, so the legs are set here. It has to come
            // before armL, which it would overwrite; the right arm keeps its swing.
            WalkLegs(p, f, 34);
            p.lean = 8;
            p.armL = 140;
            p.propL = P::Sack;
            p.fx = 5;
            p.fxPhase = f;
        } else if (anim == "steal") {
            static const double arm[3] = {-5, 20, 40};
            static const double lean[3] = {-6, -9, 0};
            p.armR = arm[f % 3];
            p.lean = lean[f % 3];
            // The left hand is empty while he reaches in frames 0 and 1. In frame 2 the sack
            // appears at 140, the same angle as in idle and run, so the next animation joins
            // without a jump.
            p.armL = f == 2 ? 140 : -30;
            p.propL = f == 2 ? P::Sack : P::None;
            p.mouth = 1;
        }
    } else if (v == "saleman") {
        // Relative, so the walking swing survives: 30 becomes 20 in frame 0, and the default 12
        // becomes 2 when standing.
        p.armL = p.armL - 10;
        if (anim == "idle") p.armR = f == 1 ? 140 : 120, p.mouth = 1;  // calls out to buyers
    }
    return p;
}

void CharacterArt::AddGuest(SpriteCatalog& c, const std::string& res) {
    const Look look = GuestLook(res);
    for (const auto& a : NameRules::GuestAnims())
        for (int f = 0; f < a.frames; ++f)
            c.Add(Frame(NameRules::Frame(res, a.name, f), "guest frames", look, GuestPose(a.name, f)));
}

// The same look feeds the animation frames, the large picture and the icon, so the three cannot
// drift apart.
void CharacterArt::AddOutfit(SpriteCatalog& c, const std::string& outfitId, const std::string& iconName,
                             const std::string& staffId, int typeIcon, int outfit) {
    const Look look = StaffLook(staffId, typeIcon, outfit);
    for (const auto& a : NameRules::StaffAnims())
        for (int f = 0; f < a.frames; ++f)
            c.Add(Frame(NameRules::Frame(outfitId, a.name, f), "staff frames", look, StaffPose(typeIcon, a.name, f)));
    // Full-figure outfit picture at twice the frame size, for the "new staff" and sign-in overlays.
    SpriteDef big;
    big.name = outfitId;
    big.family = "outfit pictures";
    // 160 x 224 is the design space times 1.6 on both axes, which the scale of 160 / kW below
    // depends on.
    big.w = 160;
    big.h = 224;
    big.pivotY = (Chibi::kH - Chibi::kFeetY) / Chibi::kH;
    big.outline = 4;
    Pose pose;
    pose.armR = 150;  // a cheerful wave for the reveal
    pose.mouth = 1;
    big.draw = [look, pose](Painter& p) {
        p.Save();
        p.Scale(160 / Chibi::kW);
        Painter inner(p.Cr(), Chibi::kW, Chibi::kH, p.Ow() * Chibi::kW / 160);
        Chibi::Draw(inner, look, pose);
        p.Restore();
    };
    c.Add(SpriteCatalog::Shrink(big, 0.8));  // stored at 128 x 179
    // The icon is made from the full-size drawing, not the shrunk copy. It is skipped when no name
    // is given or when the name equals the outfit id, which the picture above already uses.
    if (!iconName.empty() && iconName != outfitId) c.Add(SpriteCatalog::MakeIcon(big, iconName, 112));
}

// Passes outfit 1, so the portrait shows the first colour set.
void CharacterArt::AddPortrait(SpriteCatalog& c, const std::string& name, const std::string& staffId, int typeIcon) {
    const Look look = StaffLook(staffId, typeIcon, 1);
    SpriteDef d;
    d.name = name;
    d.family = "staff portraits";
    d.w = d.h = 140;
    d.outline = 4;
    d.draw = [look](Painter& p) {
        // Head and shoulders: design area x 6..94, y 2..98 (hats included), clipped to a soft square.
        p.RoundRect(2, 2, 136, 136, 22);
        // Clips before the transform, so the rounded square is measured in portrait pixels and not
        // in design units.
        p.ClipPath();
        p.Save();
        const double s = 136.0 / 92.0;
        // Applied before the scale, this puts design point (50, 4) at (70, 4): the figure is
        // centred and its top stays in place while it grows by about 1.48.
        p.Translate(70 - 50 * s, 4 - 4 * s);
        p.Scale(s);
        // Dividing by the scale keeps the outline at 4 pixels after enlarging.
        Painter inner(p.Cr(), Chibi::kW, Chibi::kH, 4 / s);
        Pose pose;
        pose.armL = pose.armR = 8;
        Chibi::Draw(inner, look, pose);
        p.Restore();
    };
    c.Add(d);
}

// The names from NameRules must match the strings tested in VisitorLook and VisitorPose; a visitor
// known only to NameRules would be drawn with the default look and only the shared poses.
void CharacterArt::AddVisitors(SpriteCatalog& c) {
    for (const auto& v : NameRules::Visitors()) {
        const Look look = VisitorLook(v);
        for (const auto& a : NameRules::VisitorAnims(v))
            for (int f = 0; f < a.frames; ++f)
                c.Add(Frame(NameRules::Frame(v, a.name, f), "visitor frames", look, VisitorPose(v, a.name, f)));
    }
}
