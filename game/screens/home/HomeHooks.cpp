// The one set of home-screen seams.
#include "game/screens/home/HomeHooks.h"

namespace game {

HomeHooks& HomeHooks::Get() {
    static HomeHooks hooks;
    return hooks;
}

}  // namespace game
