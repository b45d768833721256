// Sprite lookup for everything chosen at run time (staff, decorations, crops, balloons, award tiers).
#include "game/ui/GUtil.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <filesystem>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {
// Finds sprites by name in one atlas, either through the copy kept in sAtlas or through a fresh
// load, and judges the network by the state of its interfaces.
constexpr const char* kAtlas = "Image";
}

std::shared_ptr<const engine::Sprite> GUtil::GetSprite(const std::string& imageName) {
    // If no atlas comes back, sAtlas stays null and the next call asks again.
    if (!sAtlas) sAtlas = engine::SpriteAtlas::Named(kAtlas);
    return sAtlas ? sAtlas->Find(imageName) : nullptr;
}

std::shared_ptr<const engine::Sprite> GUtil::GetSprite(const std::string& imageName, int gameFolderNum) {
    if (gameFolderNum == -1) return GetSprite(imageName);
    // Gives Image/Image.json under the resource root, whatever the folder number.
    const std::filesystem::path index = engine::Resources::Root() / kAtlas / (std::string(kAtlas) + ".json");
    if (!std::filesystem::exists(index)) return nullptr;
    auto atlas = engine::SpriteAtlas::Load(index.string());
    return atlas ? atlas->Find(imageName) : nullptr;
}

bool GUtil::IsNetworkConnected() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // Stops at the first match; a running interface shows that there is a link, not that a server
    // can be reached.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             !(a->ifa_flags & IFF_LOOPBACK);
    // The list is allocated by getifaddrs, so the loop ends by its condition and not by a return
    // that would skip this.
    freeifaddrs(list);
    return up;
}

}  // namespace game
