// The staff screens' sprite names by tier and type, and small setters for named children.
#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace game::StaffSprites {

inline std::string Border(int tier) { return "staff_border" + std::to_string(tier); }
inline std::string Background(int typeIcon) { return "staff_Bg" + std::to_string(typeIcon); }
inline std::string TypeIcon(int typeIcon, int tier) {
    return "staff_icon" + std::to_string(typeIcon) + "_" + std::to_string(tier);
}

// The object's own Image gets the sprite (at its native size when asked); nothing happens without one.
void SetImage(engine::GameObject* go, const std::string& sprite, bool nativeSize = false);
// The object's own Text, or the first one inside it.
void SetText(engine::GameObject* go, const std::string& text);

}  // namespace game::StaffSprites
