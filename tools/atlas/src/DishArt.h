// Dish pictures: one sprite `dish_<id>` per dish on the menu, each drawn as that dish.
#pragma once

#include <string>
#include <vector>

#include "GameData.h"
#include "SpriteCatalog.h"

class DishArt {
public:
    static constexpr int kWidth = 160, kHeight = 120;
    static std::string SpriteName(const std::string& id) { return "dish_" + id; }
    // The dishes that have a recipe of their own, in menu order.
    static const std::vector<DishRec>& Known();
    // Adds `dish_<id>` for each dish. A dish without a recipe of its own is drawn from the words of its name
    // (noodles, fish, chicken, tea …) in colours taken from its id, so it still differs from the others.
    static void Add(SpriteCatalog& c, const std::vector<DishRec>& dishes);
    static void Draw(Painter& p, const DishRec& dish);
};
