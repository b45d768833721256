// LocalBool: write-through cached flag.
#include "game/data/LocalBool.h"

#include "game/data/SPrefStore.h"

namespace game {

// Caches the flag for its key; the store is read through index because key has already been moved
// from.
LocalBool::LocalBool(std::string key, bool defaultValue)
    : index(std::move(key)), data(SPrefStore::GetBool(index, defaultValue)) {}

void LocalBool::SetData(bool value) {
    data = value;
    SPrefStore::SetBool(index, value);
}

}  // namespace game
