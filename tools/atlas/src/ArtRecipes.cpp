// Walks the data (decoration chains, staff, outfits, guests, crops) and asks each family for its sprites.
#include "ArtRecipes.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "CharacterArt.h"
#include "DecorationArt.h"
#include "DecorationLook.h"
#include "DishArt.h"
#include "FarmArt.h"
#include "FixedArt.h"
#include "MiniGameArt.h"
#include "NameRules.h"
#include "RoomArt.h"
#include "RoomPieces.h"
#include "RoomProps.h"
#include "WindowArt.h"
#include "UiArt.h"

namespace {
// Turns the game's data tables into sprites in a catalog, and separately into the list of sprite
// names those tables call for. Build first adds the art that no single record asks for, then runs
// AddFromData over the defaults, the given data or both, which hands each record to the family
// that draws it. Bad entries do not stop the walk: they are skipped and reported through the
// unknown and warnings lists. RequiredNames reads the tables by itself and draws nothing, so a
// change to how sprites are named has to be made in both walks.
std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of non-ASCII text can be.
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Guesses the slot family and chain place of a decoration that no slot chain lists, from its name:
// "<room>_<family>_<n>[_icon]" first, else any family word of its room plus the last number in the name.
const SlotFamily* InferSlot(const DecorationRec& d, int& n) {
    const std::string name = NameRules::StripIcon(d.icon);
    // A name without digits counts as the first place in its chain.
    n = 1;
    size_t end = name.find_last_of("0123456789");
    if (end != std::string::npos) {
        size_t begin = end;
        while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
        // Reads the last run of digits as a whole: a name ending in 12 gives 12, not 2, and the
        // clamp then brings it down to 10.
        n = std::clamp(std::stoi(name.substr(begin, end - begin + 1)), 1, 10);
    }
    const size_t us = name.find('_');
    int room = d.room;
    // A room prefix in the name takes precedence over the room in the record.
    if (us != std::string::npos && NameRules::RoomFromPrefix(name.substr(0, us)) >= 0)
        room = NameRules::RoomFromPrefix(name.substr(0, us));
    const SlotFamily* best = nullptr;
    for (const auto& s : NameRules::Slots()) {
        // A negative room means that the room is not known, and slots of every room are
        // considered.
        if (room >= 0 && s.room != room) continue;
        if (Lower(name).find(Lower(s.family)) == std::string::npos) continue;
        // The longest matching family wins, because a short family word may be part of a longer
        // one. Between equal lengths the earlier slot stays.
        if (!best || s.family.size() > best->family.size()) best = &s;
    }
    return best;
}
}  // namespace

// data may be null, and then the defaults are drawn whatever withDefaults says. The two message
// lists are only added to.
void ArtRecipes::Build(SpriteCatalog& c, const GameData& defaults, const GameData* data,
                       std::vector<std::string>& unknown, std::vector<std::string>& warnings, bool withDefaults) {
    // Data without restaurant rows cannot tell the number of level tiers, so the defaults are used
    // for that.
    const GameData& ref = data && data->restaurantRows > 0 ? *data : defaults;
    std::vector<int> types = defaults.TypeIcons();
    if (data)
        for (int t : data->TypeIcons())
            if (std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
    std::sort(types.begin(), types.end());
    // The larger count is taken, so the fixed art covers the tiers of the defaults even when the
    // given data has fewer.
    const int tiers = std::max(NameRules::LevelTiers(ref.restaurantRows), NameRules::LevelTiers(defaults.restaurantRows));

    RoomArt::Add(c);
    RoomPieces::Add(c);
    RoomProps::Add(c);
    WindowArt::Add(c);
    UiArt::Add(c);
    FixedArt::Add(c, tiers, types);
    MiniGameArt::Add(c);
    FarmArt::AddCommon(c);
    CharacterArt::AddVisitors(c);
    // Collects the messages about the defaults and is then dropped, so the caller hears only about
    // the data it passed in.
    std::vector<std::string> ignored;
    if (withDefaults || !data) AddFromData(c, defaults, ignored, ignored);
    if (data) AddFromData(c, *data, unknown, warnings);
}

// The order matters: the slot chains give a decoration its exact place, so they go before the
// guess by name, and the staff's own outfits go before the loose rows of the clothing table.
void ArtRecipes::AddFromData(SpriteCatalog& c, const GameData& d, std::vector<std::string>& unknown,
                             std::vector<std::string>& warnings) {
    // Decorations through their slot chains: the slot says what to draw, the place says which variant.
    std::set<std::string> placed;
    for (const auto& part : d.parts) {
        const SlotFamily* slot = NameRules::FindSlot(part.room, part.type);
        // The whole chain is skipped, but its decorations are not marked as placed, so the loop
        // after this one may still draw them by their names.
        if (!slot) {
            warnings.push_back("DecorationPart.json: slot " + std::to_string(part.type) + " of room " +
                               std::to_string(part.room) + " (" + part.part + ") has no room picture; skipped");
            continue;
        }
        // Furniture pieces wear the chain place of the material their name gives (tables read their names
        // themselves; walls and floors keep their places, whose patterns differ).
        std::vector<std::string> names;
        // Missing ids get an empty name instead of being left out, because places is read below
        // with the index of the original chain.
        for (const auto& id : part.decorationes)
            names.push_back(id.empty() || !d.FindDecoration(id) ? "" : d.FindDecoration(id)->name);
        const bool byMaterial = slot->kind == SlotKind::Piece && slot->family != "wall" && slot->family != "floor";
        const std::vector<int> places = DecorationLook::ChainPlaces(names, slot->room == 2);
        for (size_t i = 0; i < part.decorationes.size(); ++i) {
            const std::string& id = part.decorationes[i];
            if (id.empty()) continue;
            const DecorationRec* dec = d.FindDecoration(id);
            if (!dec) {
                unknown.push_back("DecorationPart.json: decoration id '" + id + "' of slot " + part.part +
                                  " is not in Decoration.json");
                continue;
            }
            if (dec->icon.empty()) {
                unknown.push_back("Decoration.json: decoration '" + id + "' has an empty icon");
                continue;
            }
            // Places count from 1 and the loop from 0, so the third entry of a wall chain is drawn
            // as variant 3.
            DecorationArt::Add(c, *slot, byMaterial ? places[i] : static_cast<int>(i) + 1, dec->icon, dec->name);
            placed.insert(id);
        }
    }
    for (const auto& dec : d.decorations) {
        // An icon that is already in the catalog is passed over too, for instance one shared with
        // a decoration that was placed above.
        if (placed.count(dec.id) || dec.icon.empty() || c.Has(dec.icon)) continue;
        int n = 1;
        if (const SlotFamily* slot = InferSlot(dec, n)) {
            DecorationArt::Add(c, *slot, n, dec.icon, dec.name);
        } else {
            warnings.push_back("Decoration.json: '" + dec.id + "' is in no slot chain and its icon '" + dec.icon +
                               "' names no family; not drawn");
        }
    }
    // Staff: portrait, both outfits with their frames and icons.
    for (const auto& s : d.staff) {
        if (!s.icon.empty()) CharacterArt::AddPortrait(c, s.icon, s.id, s.typeIcon);
        // Counts up before the check for an empty outfit, so cloth is number 2 even for staff
        // without a defaultCloth.
        int k = 0;
        for (const std::string& outfit : {s.defaultCloth, s.cloth}) {
            ++k;
            if (outfit.empty()) continue;
            std::string icon;
            for (const auto& cl : d.cloth)
                if (cl.id == outfit) icon = cl.icon;
            CharacterArt::AddOutfit(c, outfit, icon, s.id, s.typeIcon, k);
        }
    }
    for (const auto& cl : d.cloth) {
        // Skipped only when both the outfit and its icon exist; an outfit still lacking its icon
        // goes through AddOutfit.
        if (c.Has(cl.id) && (cl.icon.empty() || c.Has(cl.icon))) continue;
        const StaffRec* s = d.FindStaff(cl.staffId);
        if (!s) {
            unknown.push_back("Cloth.json: outfit '" + cl.id + "' belongs to unknown staff '" + cl.staffId + "'");
            continue;
        }
        // Numbers the outfit by its place among the same staff member's rows: two earlier rows
        // make it 3.
        int k = 1;
        for (const auto& other : d.cloth) {
            if (other.id == cl.id) break;
            if (other.staffId == cl.staffId) ++k;
        }
        CharacterArt::AddOutfit(c, cl.id, cl.icon, s->id, s->typeIcon, k);
    }
    for (const auto& g : d.guests) CharacterArt::AddGuest(c, g);
    for (const auto& crop : d.crops) FarmArt::AddCrop(c, crop.id, crop.seedName);
    DishArt::Add(c, d.dishes);
    for (size_t i = 0; i < d.restaurantIcons.size(); ++i) FixedArt::AddRestaurantIcon(c, d.restaurantIcons[i], static_cast<int>(i));
}

// Decorations are taken from the slot chains only, so one that AddFromData places by its name is
// not on this list.
std::vector<std::string> ArtRecipes::RequiredNames(const GameData& d) {
    std::vector<std::string> v = NameRules::FixedNames(NameRules::LevelTiers(d.restaurantRows), d.TypeIcons());
    for (const auto& part : d.parts) {
        const SlotFamily* slot = NameRules::FindSlot(part.room, part.type);
        // Passed over without a message; AddFromData is the one that reports such a slot.
        if (!slot) continue;
        for (const auto& id : part.decorationes) {
            const DecorationRec* dec = id.empty() ? nullptr : d.FindDecoration(id);
            if (!dec || dec->icon.empty()) continue;
            v.push_back(dec->icon);
            // Besides the icon, the slot's kind decides which room pictures the decoration needs.
            for (const auto& n : NameRules::RoomPictures(slot->kind, dec->icon)) v.push_back(n);
        }
    }
    for (const auto& s : d.staff) {
        if (!s.icon.empty()) v.push_back(s.icon);
        for (const std::string& outfit : {s.defaultCloth, s.cloth}) {
            if (outfit.empty()) continue;
            v.push_back(outfit);
            for (const auto& a : NameRules::StaffAnims())
                for (int f = 0; f < a.frames; ++f) v.push_back(NameRules::Frame(outfit, a.name, f));
        }
    }
    // Adds the outfit's own name and icon but no frames; those are listed only for outfits that a
    // staff record wears.
    for (const auto& cl : d.cloth) {
        v.push_back(cl.id);
        if (!cl.icon.empty()) v.push_back(cl.icon);
    }
    for (const auto& g : d.guests)
        for (const auto& a : NameRules::GuestAnims())
            for (int f = 0; f < a.frames; ++f) v.push_back(NameRules::Frame(g, a.name, f));
    for (const auto& vis : NameRules::Visitors())
        for (const auto& a : NameRules::VisitorAnims(vis))
            for (int f = 0; f < a.frames; ++f) v.push_back(NameRules::Frame(vis, a.name, f));
    for (const auto& crop : d.crops) {
        // Crop 7 asks for crop_7_life_0 to crop_7_life_2, crop_7_seed and crop_7_seedLock.
        const std::string p = "crop_" + std::to_string(crop.id);
        for (const char* s : {"_life_0", "_life_1", "_life_2", "_seed", "_seedLock"}) v.push_back(p + s);
    }
    for (const auto& dish : d.dishes) v.push_back(DishArt::SpriteName(dish.id));
    // Sorting has to come first, since unique removes only neighbouring repeats, such as an outfit
    // named by both its staff record and its clothing row.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}
