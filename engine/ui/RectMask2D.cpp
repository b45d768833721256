// Registration of the rectangle mask (the draw list does the clipping).
#include "engine/ui/RectMask2D.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {
LK_REGISTER_COMPONENT(RectMask2D);
}  // namespace engine
