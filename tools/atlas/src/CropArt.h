// The eight crops of the backyard, each told apart at every stage: a seedling with its own first leaves and a
// plant tag showing what it will be, the growing plant with unripe fruit, and the ripe crop; plus the seed
// packets (and the greyed, padlocked packet of a crop not yet open).
#pragma once

#include <string>

#include "SpriteCatalog.h"

class CropArt {
public:
    // Cabbage, radish, tomato, chilli, corn, pumpkin, watermelon, ginseng.
    static constexpr int kKinds = 8;
    static constexpr int kW = 150, kH = 170;
    static constexpr double kPivotY = 0.08;  // where the plant meets the soil, from the bottom

    // The kind a crop is drawn as: a known seed name picks it ("白菜", "Radish" ...), else its id.
    static int KindOf(const std::string& seedName, int id);
    // "crop_<id>_life_0|1|2", "crop_<id>_seed", "crop_<id>_seedLock".
    static void Add(SpriteCatalog& c, int id, const std::string& seedName);

    // The ripe produce, centred at (cx, cy), about 60 * s across.
    static void Produce(Painter& p, int kind, double cx, double cy, double s);
    // The plant at a stage, its base at (cx, ground).
    static void Plant(Painter& p, int kind, int stage, double cx, double ground);
};
