// The one set of notice-dot seams.
#include "game/economy/reddots/RedPointHooks.h"

namespace game {

RedPointHooks& RedPointHooks::Get() {
    static RedPointHooks hooks;
    return hooks;
}

}  // namespace game
