// Room backgrounds: street, dining hall, kitchen and backyard (stored at a third of the screen; rooms scale them by 3).
#pragma once

#include "SpriteCatalog.h"

class RoomArt {
public:
    static constexpr int kW = 540, kH = 960;  // design size: half of the 1080 x 1920 reference screen
    static constexpr int kStoredW = 360, kStoredH = 640;  // what the atlas holds
    static void Add(SpriteCatalog& c);
};
