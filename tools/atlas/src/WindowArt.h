// Pictures that give the bill, tasks, offline and not-enough windows their own look.
#pragma once

#include "SpriteCatalog.h"

class WindowArt {
public:
    static void Add(SpriteCatalog& c);
};
