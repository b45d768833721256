// On a canvas: lets the EventSystem hit graphics of this canvas (and nested canvases without their own raycaster).
//
// Template fields: none.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class GraphicRaycaster : public Behaviour {};

}  // namespace engine
