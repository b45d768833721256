// Sprite and text setters for the economy screens' named children.
#include "game/economy/staff/StaffSprites.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/GUtil.h"

namespace game::StaffSprites {

// Sets a sprite or a text on an object found by name, quietly doing nothing when the object or
// component is missing, so callers can pass a FindChild result unchecked.
void SetImage(engine::GameObject* go, const std::string& sprite, bool nativeSize) {
    if (!go) return;
    auto* image = go->GetComponent<engine::Image>();
    if (!image) return;
    image->setSprite(GUtil::GetSprite(sprite));
    // Must follow setSprite, because the native size is that of the sprite now set.
    if (nativeSize) image->SetNativeSize();
}

void SetText(engine::GameObject* go, const std::string& text) {
    if (!go) return;
    auto* t = go->GetComponent<engine::Text>();
    if (!t) t = go->GetComponentInChildren<engine::Text>(true);
    if (t) t->setText(text);
}

}  // namespace game::StaffSprites
