// Mini-game art: balloons, darts, disk and aim; maze walls, floor, stars, ball, checkpoint and flag; the face and hairs.
#pragma once

#include "SpriteCatalog.h"

class MiniGameArt {
public:
    static void Add(SpriteCatalog& c);
};
