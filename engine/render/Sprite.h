// A named region of an atlas page: pixel rectangle (top-left origin, y down), pivot and nine-slice border.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Vec.h"

namespace engine {

class Texture;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0, w = 0, h = 0;
    Vec2 pivot{0.5f, 0.5f};
    // Nine-slice insets in pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};

    bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

}  // namespace engine
