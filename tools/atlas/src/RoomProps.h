// The rooms' fixed props: plants, rugs, shelves, crates, lamps and light that make a new restaurant look lived in.
#pragma once

#include "SpriteCatalog.h"

class RoomProps {
public:
    static void Add(SpriteCatalog& c);
};
