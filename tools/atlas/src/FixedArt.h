// Sprites with names fixed by the game code: currencies, sign-in, level badges, staff rows, bubbles,
// rubbish, table dishes, slot reel images, restaurant icons and the home-screen icons.
#pragma once

#include <string>
#include <vector>

#include "SpriteCatalog.h"

class FixedArt {
public:
    static void Add(SpriteCatalog& c, int levelTiers, const std::vector<int>& typeIcons);
    static void AddRestaurantIcon(SpriteCatalog& c, const std::string& name, int level);
    static Color TierColor(int tier);  // 0 grey, 1 bronze, 2 silver, 3 gold
    static void TypeSymbol(Painter& p, int type, double cx, double cy, double r);

private:
    static void AddStaffRows(SpriteCatalog& c, const std::vector<int>& typeIcons);
    static void AddHomeIcons(SpriteCatalog& c);
};
