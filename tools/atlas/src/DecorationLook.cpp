// The word tables that turn a decoration's name into a shape and a material.
#include "DecorationLook.h"

#include <utility>

namespace {
// Reads shape, material and folding out of a decoration's name by plain, case-sensitive substring
// search. FromName walks its word tables in order and stops at the first hit, so the table order
// is part of the logic. ChainPlaces applies that reading to a whole chain of names and gives each
// entry the place whose colours suit its material, while SchemeOf gives the colours for a material
// directly. The place numbers in these two functions describe the same chain and have to change
// together.
bool Contains(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }
}  // namespace

DecorationLook DecorationLook::FromName(const std::string& name) {
    DecorationLook look;
    // The first word that matches wins, so the longer, more exact words come first ("红木" before "木").
    static const std::pair<const char*, Material> materials[] = {
        {"松木", Material::Pine},     {"Pine", Material::Pine},         {"竹", Material::Bamboo},
        {"Bamboo", Material::Bamboo}, {"藤", Material::Rattan},         {"Rattan", Material::Rattan},
        {"塑料", Material::Plastic},  {"Plastic", Material::Plastic},   {"红木", Material::Rosewood},
        {"紫檀", Material::Rosewood}, {"Rosewood", Material::Rosewood}, {"Sandalwood", Material::Rosewood},
        {"玉", Material::Jade},       {"Jade", Material::Jade},         {"大理石", Material::Stone},
        {"石材", Material::Stone},    {"Marble", Material::Stone},      {"Stone", Material::Stone},
        {"不锈钢", Material::Steel},  {"Steel", Material::Steel},       {"朱漆", Material::Lacquer},
        {"Lacquer", Material::Lacquer}, {"鎏金", Material::Gold},       {"帝王", Material::Gold},
        {"Gilded", Material::Gold},   {"Imperial", Material::Gold},     {"木", Material::Wood},
        {"Wood", Material::Wood},
    };
    // Table order decides, not the position in the name. "红木方桌" contains both "红木" and "木" and
    // becomes Rosewood because that row comes earlier. With no hit the material stays empty and
    // Scheme falls back to the chain place.
    for (const auto& [word, m] : materials)
        if (Contains(name, word)) {
            look.material = m;
            break;
        }
    // An eight-immortals table is the classic square table for eight.
    static const std::pair<const char*, LookShape> shapes[] = {
        {"方", LookShape::Square},       {"八仙", LookShape::Square},     {"Square", LookShape::Square},
        {"Eight Immortals", LookShape::Square}, {"圆", LookShape::Round}, {"Round", LookShape::Round},
    };
    // The square words come first, so a name holding both "方" and "圆" is Square. Without a match
    // the shape stays Any.
    for (const auto& [word, s] : shapes)
        if (Contains(name, word)) {
            look.shape = s;
            break;
        }
    look.folding = Contains(name, "折叠") || Contains(name, "Folding");
    return look;
}

std::vector<int> DecorationLook::ChainPlaces(const std::vector<std::string>& names, bool kitchen) {
    // Gives the chain place whose colours match a material, with 0 meaning that the decoration has
    // no reason to move. Steel has a place only in the kitchen.
    auto placeOf = [kitchen](Material m) -> int {
        switch (m) {
            case Material::Pine: return 1;
            case Material::Wood: return 2;
            case Material::Lacquer: return 6;
            case Material::Rosewood: return 7;
            case Material::Jade: return 9;
            case Material::Gold: return 10;
            case Material::Steel: return kitchen ? 5 : 0;
            default: return 0;  // no chain place wears it
        }
    };
    const int count = static_cast<int>(names.size());
    std::vector<int> places(names.size());
    // Indexed by place number. The extra 11 entries keep place 10 in range even for a very short
    // chain, and index 0 is never claimed.
    std::vector<bool> taken(11 + names.size(), false);
    for (int i = 0; i < count; ++i) places[static_cast<size_t>(i)] = i + 1;
    // Wanted places, in chain order; a place another decoration keeps or has already claimed stays unused.
    std::vector<int> wanted(names.size(), 0);
    for (int i = 0; i < count; ++i) {
        const DecorationLook look = FromName(names[static_cast<size_t>(i)]);
        if (look.material) wanted[static_cast<size_t>(i)] = placeOf(*look.material);
    }
    // An empty place in the chain (no decoration there) claims nothing.
    for (int i = 0; i < count; ++i)
        if (!names[static_cast<size_t>(i)].empty() &&
            (wanted[static_cast<size_t>(i)] == 0 || wanted[static_cast<size_t>(i)] == i + 1))
            taken[static_cast<size_t>(i + 1)] = true;
    // Entries that stay put were marked above, so a move cannot land on them. For "红木椅", "木椅",
    // "松木椅" the wanted places are 7, 2 and 1: the second stays, the first moves to 7, and the
    // third takes the place 1 left free, giving 7, 2, 1. When two entries want the same place, the
    // earlier one gets it and the later keeps its own number.
    for (int i = 0; i < count; ++i) {
        const int w = wanted[static_cast<size_t>(i)];
        if (w == 0 || w == i + 1) continue;
        if (!taken[static_cast<size_t>(w)]) {
            places[static_cast<size_t>(i)] = w;
            taken[static_cast<size_t>(w)] = true;
        } else {
            taken[static_cast<size_t>(i + 1)] = true;
        }
    }
    return places;
}

Palette::Scheme DecorationLook::SchemeOf(Material m) {
    switch (m) {
        case Material::Pine: return Palette::Chain(1);
        case Material::Wood: return Palette::Chain(2);
        // Bamboo, rattan, plastic, stone and steel have colours of their own here because no chain
        // scheme stands for them.
        case Material::Bamboo: return {Color::Hex(0xd9c77a), Color::Hex(0x8fa34a), Color::Hex(0xfff1d6)};
        case Material::Rattan: return {Color::Hex(0xd8b27a), Color::Hex(0xa47a45), Color::Hex(0xfff1d6)};
        case Material::Plastic: return {Color::Hex(0x5b8fc9), Color::Hex(0x3d6fa8), Color::Hex(0xfffaf0)};
        case Material::Rosewood: return Palette::Chain(7);
        case Material::Jade: return Palette::Chain(9);
        case Material::Stone: return {Color::Hex(0xd8d4cc), Color::Hex(0x9a948a), Color::Hex(0xfffaf0)};
        case Material::Steel: return {Color::Hex(0xc9ced1), Color::Hex(0x8d969b), Color::Hex(0xfffaf0)};
        case Material::Lacquer: return Palette::Chain(6);
        case Material::Gold: return Palette::Chain(10);
    }
    // Reached only by a value outside the enum. Leaving out a default case lets a compiler that
    // checks enum switches point at a newly added material.
    return Palette::Chain(1);
}
