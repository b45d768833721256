// The rooms' own backgrounds at the size they are drawn: ceilings, doorways, pillars, lanterns, the street's
// sky, houses, paving and road, the kitchen's hood and shelves, the backyard's sky, hills and grass.
#pragma once

#include "SpriteCatalog.h"

class RoomPieces {
public:
    static void Add(SpriteCatalog& c);
};
