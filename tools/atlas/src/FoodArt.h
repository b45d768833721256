// Dishes of food: used on tables while guests eat, on posters, trays and the kitchen pass.
#pragma once

#include "Painter.h"

class FoodArt {
public:
    // A dish of `kind` (any int; wraps) centred at (cx, cy), about `size` wide.
    static void Dish(Painter& p, double cx, double cy, double size, int kind);
};
