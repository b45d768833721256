// Clips everything under this object (drawing and taps) to its rectangle.
//
// Template fields: none.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
