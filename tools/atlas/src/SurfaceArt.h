// Walls and floors: nine-sliced surfaces whose pattern and trim change along the chain.
#pragma once

#include "Painter.h"

class SurfaceArt {
public:
    static void Wall(Painter& p, int room, int n);   // room: 0 street facade, 1 hall, 2 kitchen
    static void Floor(Painter& p, int room, int n);
};
