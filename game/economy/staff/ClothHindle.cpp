// Outfit ownership, stored at once.
#include "game/economy/staff/ClothHindle.h"

#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"

namespace game {

// Keeps an outfit's ownership flag in step with the store, reading it on creation and writing each
// change back. `data` must be filled first, because the store key is built from its id.
ClothHindle::ClothHindle(ClothData d, bool isDefault) : data(std::move(d)) {
    isOwn = SPrefStore::GetBool(OwnIndex(), isDefault);
}

std::string ClothHindle::OwnIndex() const { return PrefKeys::Cloth_(data.id); }

void ClothHindle::SetIsOwn(bool value) {
    isOwn = value;
    SPrefStore::SetBool(OwnIndex(), value);
}

}  // namespace game
