// Backyard farm: plots, crops by stage, seed packets (and locked ones), the seller's cart, fence.
#pragma once

#include <string>

#include "SpriteCatalog.h"

class FarmArt {
public:
    static void AddCommon(SpriteCatalog& c);
    // "crop_<id>_life_0|1|2", "crop_<id>_seed", "crop_<id>_seedLock". The crop's kind follows its id;
    // a known seed name ("carrot", "白菜" …) picks its kind instead.
    static void AddCrop(SpriteCatalog& c, int id, const std::string& seedName);

private:
    static void Plant(Painter& p, int kind, int stage, double cx, double ground, double scale);
};
