// The version name: the platform's, so the screens show the same name the remote version check uses.
#include "game/core/GameVersion.h"

#include "engine/platform/Host.h"

namespace game {

std::string AppVersionName() {
    std::string name = engine::Host::Get().AppVersion();
    return name.empty() ? kVersionName : name;
}

}  // namespace game
