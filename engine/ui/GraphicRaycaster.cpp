// Registration of the graphic raycaster (the draw list decides what it can hit).
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {
LK_REGISTER_COMPONENT(GraphicRaycaster);
}  // namespace engine
