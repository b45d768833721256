// Decoration family: the room picture(s) and list icon of decoration n of a slot, by slot kind and chain place.
#pragma once

#include <string>

#include "NameRules.h"
#include "SpriteCatalog.h"

class DecorationArt {
public:
    static constexpr int kIconSize = 112;
    static constexpr double kSurfaceScale = 0.75;    // walls and floors: 256 design -> 192 stored
    static constexpr double kFurnitureScale = 0.85;  // other pieces
    // Adds every sprite the game shows for this decoration icon: picture + icon for pieces; table, stools
    // (and stool backs) for tables.
    // `name` is the decoration's name: its shape and material words decide how a table is drawn.
    static void Add(SpriteCatalog& c, const SlotFamily& slot, int n, const std::string& icon,
                    const std::string& name = "");

private:
    static SpriteDef Piece(const SlotFamily& slot, int n, const std::string& name);
};
