// Sprites by name from the atlas "Image", and the network check.
#pragma once
#include <memory>
#include <string>

namespace engine {
class SpriteAtlas;
struct Sprite;
}  // namespace engine

namespace game {

class GUtil {
public:
    // The atlas "Image", loaded on first use and kept.
    static inline std::shared_ptr<engine::SpriteAtlas> sAtlas;

    // No sprite (and no log line) when the atlas or the name is missing.
    static std::shared_ptr<const engine::Sprite> GetSprite(const std::string& imageName);
    // gameFolderNum -1 is the cached form; any other value reads the atlas afresh without keeping it.
    static std::shared_ptr<const engine::Sprite> GetSprite(const std::string& imageName, int gameFolderNum);
    // Whether any network interface other than loopback is up.
    static bool IsNetworkConnected();

    // Forget the kept atlas (tests that write their own).
    static void ClearCache() { sAtlas.reset(); }
};

}  // namespace game
