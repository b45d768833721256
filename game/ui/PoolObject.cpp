// Registers the plain pool object so templates can place one.
#include "game/ui/PoolObject.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

LK_REGISTER_COMPONENT(PoolObject);

}  // namespace game
