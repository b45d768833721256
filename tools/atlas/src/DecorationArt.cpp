// Sizes, pivots and slices per decoration family, and which recipe draws each piece.
#include "DecorationArt.h"

#include <cmath>
#include <map>

#include "HallPieces.h"
#include "KitchenPieces.h"
#include "StreetPieces.h"
#include "SurfaceArt.h"
#include "TableArt.h"

namespace {
// Turns one decoration into the sprites a catalog needs. Add works out the room's picture names,
// then either has Piece build a single picture or builds a table and its seats straight from Make.
// Piece looks up a design size with SizeOf, stores the sprite smaller, and leaves behind a draw
// function that picks the wall, floor, kitchen, street or hall recipe. Nothing is painted here:
// each SpriteDef carries a closure that does the drawing when it is called, so the closures hold
// copies of what they need.
struct Size {
    int w, h;
    double pivotY;
    std::array<int, 4> border;
};

// Native sizes on the 1080 x 1920 reference screen. Walls and floors are nine-sliced so a room can stretch
// them; furniture stands on its pivot at the bottom centre.
Size SizeOf(int room, const std::string& f) {
    static const std::map<std::string, Size> hall = {
        {"wall", {256, 256, 0.5, {0, 72, 0, 28}}}, {"floor", {256, 256, 0.5, {0, 0, 0, 0}}},
        {"window", {200, 220, 0.5, {}}},           {"barCounter", {320, 210, 0.0, {}}},
        {"takeMeal", {280, 170, 0.0, {}}},         {"doorMat", {200, 80, 0.5, {}}},
        {"slogan1", {260, 90, 0.5, {}}},           {"slogan2", {260, 90, 0.5, {}}},
        {"poster1", {150, 200, 0.5, {}}},          {"poster2", {150, 200, 0.5, {}}},
        {"banner", {110, 260, 1.0, {}}},           {"winCabinet", {200, 250, 0.0, {}}},
        {"fan", {160, 140, 1.0, {}}},              {"pingfeng", {220, 230, 0.0, {}}},
    };
    static const std::map<std::string, Size> kitchen = {
        {"wall", {256, 256, 0.5, {0, 56, 0, 0}}}, {"floor", {256, 256, 0.5, {0, 0, 0, 0}}},
        {"cookBench", {300, 230, 0.0, {}}},      {"cuttingTable", {260, 180, 0.0, {}}},
        {"dishWasher", {250, 200, 0.0, {}}},     {"cookTable", {280, 190, 0.0, {}}},
        {"freezer", {170, 270, 0.0, {}}},
    };
    static const std::map<std::string, Size> out = {
        {"door", {240, 300, 0.0, {}}},
        {"window", {200, 200, 0.5, {}}},
        {"wall", {256, 256, 0.5, {0, 24, 0, 48}}},
        {"signBoard", {440, 130, 0.5, {}}},
    };
    // Room 0 is the street and room 2 the kitchen; every other number falls back to the hall
    // table. A family missing from the chosen table gets a centred 160 x 160 square without
    // borders, so a misspelt family still draws at that size instead of failing.
    const auto& m = room == 0 ? out : (room == 2 ? kitchen : hall);
    auto it = m.find(f);
    return it == m.end() ? Size{160, 160, 0.5, {}} : it->second;
}

SpriteDef Make(const std::string& name, const std::string& family, int w, int h, double pivotY,
               std::function<void(Painter&)> draw) {
    // The named fields must follow the order in which SpriteDef declares them. Fields not named
    // here keep their defaults, which is why Piece sets border and outline afterwards.
    return {.name = name, .family = family, .w = w, .h = h, .pivotY = pivotY, .draw = std::move(draw)};
}
}  // namespace

SpriteDef DecorationArt::Piece(const SlotFamily& slot, int n, const std::string& name) {
    const Size sz = SizeOf(slot.room, slot.family);
    const int room = slot.room;
    const std::string fam = slot.family;
    const bool surface = fam == "wall" || fam == "floor";
    // Recipes are drawn in their design size; walls, floors and furniture are stored smaller and stretched
    // by the room (flat shapes survive it), which keeps the atlas within its page budget.
    const double k = surface ? kSurfaceScale : kFurnitureScale;
    // Rounding gives whole pixels: a 256 wall becomes 192, and a 150 x 200 poster becomes 128 x
    // 170 because 127.5 rounds up.
    const int w = static_cast<int>(std::lround(sz.w * k)), h = static_cast<int>(std::lround(sz.h * k));
    // The closure copies the sizes, room, family and n, so it stays valid after the caller's slot
    // is gone.
    SpriteDef d = Make(name, NameRules::RoomPrefix(room) + " " + fam, w, h, sz.pivotY, [=](Painter& p) {
        p.Save();
        // The scale comes from the rounded size, not from k, so the design fills the stored sprite
        // exactly. For the poster that is 128 / 150 across and 170 / 200 down.
        p.Scale(static_cast<double>(w) / sz.w, static_cast<double>(h) / sz.h);
        // The inner painter works in design units on the same cairo context, which is why Save and
        // Restore surround it. Dividing Ow by k cancels the scale, so a value of 4 on furniture is
        // passed as about 4.7 and comes out near 4 again.
        Painter inner(p.Cr(), sz.w, sz.h, p.Ow() / k);
        if (fam == "wall") SurfaceArt::Wall(inner, room, n);
        else if (fam == "floor") SurfaceArt::Floor(inner, room, n);
        else if (room == 2) KitchenPieces::Draw(inner, fam, n);
        else if (room == 0) StreetPieces::Draw(inner, fam, n);
        else HallPieces::Draw(inner, fam, n);
        p.Restore();
    });
    // Slice borders must shrink with the picture or the stretch lines would miss the drawn edges.
    // The hall wall's 72 and 28 become 54 and 21.
    for (int i = 0; i < 4; ++i) d.border[i] = static_cast<int>(std::lround(sz.border[i] * k));
    if (surface) d.outline = 0;
    return d;
}

void DecorationArt::Add(SpriteCatalog& c, const SlotFamily& slot, int n, const std::string& icon,
                        const std::string& name) {
    // The recipes draw chain places 1 to 10, so a number outside that range takes the nearest end.
    n = std::clamp(n, 1, 10);
    const DecorationLook look = DecorationLook::FromName(name);
    const auto pics = NameRules::RoomPictures(slot.kind, icon);
    const std::string fam = NameRules::RoomPrefix(slot.room) + " " + slot.family;
    switch (slot.kind) {
        case SlotKind::Piece: {
            SpriteDef pic = Piece(slot, n, pics[0]);
            if (pics[0] == icon) c.Add(pic);  // an icon without "_icon" is its own room picture
            else c.AddWithIcon(pic, icon, kIconSize);
            break;
        }
        case SlotKind::TableCommon:
            c.Add(Make(pics[0], fam, 200, 130, 0.3, [n, look](Painter& p) { TableArt::CommonTable(p, n, look); }));
            c.Add(Make(pics[1], fam + " stool", 64, 56, 0.1, [n, look](Painter& p) { TableArt::CommonStool(p, n, true, look); }));
            c.Add(Make(pics[2], fam + " stool", 64, 56, 0.1, [n, look](Painter& p) { TableArt::CommonStool(p, n, false, look); }));
            break;
        case SlotKind::TableInterval:
            // This kind reads eleven names: 0 is the table, 1 to 8 are stools sharing one drawing,
            // and 9 and 10 are the two stool backs. RoomPictures must return them in that order.
            c.Add(Make(pics[0], fam, 360, 120, 0.3, [n, look](Painter& p) { TableArt::LongTable(p, n, look); }));
            for (int i = 1; i <= 8; ++i)
                c.Add(Make(pics[i], fam + " stool", 56, 52, 0.1, [n, look](Painter& p) { TableArt::LongStool(p, n, look); }));
            c.Add(Make(pics[9], fam + " stool back", 64, 100, 0.0, [n, look](Painter& p) { TableArt::LongStoolBack(p, n, true, look); }));
            c.Add(Make(pics[10], fam + " stool back", 64, 100, 0.0, [n, look](Painter& p) { TableArt::LongStoolBack(p, n, false, look); }));
            break;
        case SlotKind::TableWait:
            c.Add(Make(pics[0], fam, 260, 90, 0.2, [n, look](Painter& p) { TableArt::WaitTable(p, n, look); }));
            c.Add(Make(pics[1], fam + " bench", 280, 64, 0.1, [n, look](Painter& p) { TableArt::WaitBench(p, n, look); }));
            break;
    }
}
