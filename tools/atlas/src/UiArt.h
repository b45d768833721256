// UI kit: nine-sliced panels and buttons, tabs, close, bars, stars, red dot, bubbles, arrows, tips, hand.
#pragma once

#include "SpriteCatalog.h"

class UiArt {
public:
    static void Add(SpriteCatalog& c);
    // A round speech/thought bubble with a tail; content is drawn by the caller inside (x, y, r).
    static void Bubble(Painter& p, double cx, double cy, double r, bool thought);
    static void Star(Painter& p, double cx, double cy, double r, const Color& fill);
    static void CoinShape(Painter& p, double cx, double cy, double r);
};
