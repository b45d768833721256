// Room backgrounds: street, dining hall, kitchen and backyard (drawn at half size; the room scales them by 2).
#pragma once

#include "SpriteCatalog.h"

class RoomArt {
public:
    static constexpr int kW = 540, kH = 960;  // half of the 1080 x 1920 reference screen
    static void Add(SpriteCatalog& c);
};
