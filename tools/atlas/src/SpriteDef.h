// One sprite to draw: its name, size, pivot, nine-slice borders and the recipe that paints it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "Painter.h"

struct SpriteDef {
    std::string name;
    std::string family;  // shown on the contact sheet and in the docs
    int w = 64, h = 64;
    double pivotX = 0.5, pivotY = 0.5;   // 0..1 from the bottom-left
    std::array<int, 4> border{0, 0, 0, 0};  // nine-slice insets: left, bottom, right, top
    double outline = 3.0;                // outline width in sprite pixels
    std::function<void(Painter&)> draw;  // paints into [0, w] x [0, h]
};
