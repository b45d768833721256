// Registers the relay so templates can place it.
#include "game/minigames/TriggerRelay.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

LK_REGISTER_COMPONENT(TriggerRelay);

}  // namespace game
