// Backyard farm: plots, crops by stage, seed packets (and locked ones), the seller's cart, fence.
#pragma once

#include <string>

#include "SpriteCatalog.h"

class FarmArt {
public:
    static void AddCommon(SpriteCatalog& c);
    // "crop_<id>_life_0|1|2", "crop_<id>_seed", "crop_<id>_seedLock" (drawn by CropArt).
    static void AddCrop(SpriteCatalog& c, int id, const std::string& seedName);
};
