// The drawing of each menu dish by id, on a 160 x 120 canvas.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Painter.h"

class DishRecipes {
public:
    using Recipe = std::function<void(Painter&)>;
    static const std::map<std::string, Recipe>& All();
};
