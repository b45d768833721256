// Marks the graphics of a tap target with its raycast priority.
#include "game/sim/rooms/TapTargets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

void TapTargets::Mark(engine::GameObject* root, int priority) {
    if (!root) return;
    for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>(true)) g->raycastPriority = priority;
}

}  // namespace game
