// The one set of task progress seams.
#include "game/economy/tasks/TaskHooks.h"

namespace game {

TaskHooks& TaskHooks::Get() {
    static TaskHooks hooks;
    return hooks;
}

}  // namespace game
