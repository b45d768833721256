// Outfit slot: a locked outfit ignores taps.
#include "game/economy/staff/ClothItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/economy/staff/ClothHindle.h"
#include "game/economy/staff/StaffSprites.h"

namespace game {

// Shows one outfit and passes a tap on to onSelect. The handler is added once in Awake and reads
// cloth_ at the moment of the tap, so Show can change the outfit without adding another handler.
LK_REGISTER_COMPONENT(ClothItem);

void ClothItem::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>())
        b->onClick.Add([this] {
            if (cloth_ && cloth_->IsOwn() && onSelect) onSelect(*this);
        });
}

void ClothItem::Show(ClothHindle* cloth) {
    cloth_ = cloth;
    if (!cloth) return;
    StaffSprites::SetImage(gameObject()->FindChild("Icon"), cloth->data.icon);
    // The lock is updated only here, so a change of ownership needs another Show to be seen.
    if (engine::GameObject* lock = gameObject()->FindChild("Lock")) lock->SetActive(!cloth->IsOwn());
}

}  // namespace game
