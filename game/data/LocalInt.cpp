// LocalInt: write-through cached integer.
#include "game/data/LocalInt.h"

#include "game/data/SPrefStore.h"

namespace game {

// Caches the integer without calling the listener; SetData updates cache and store first, so
// onChange runs after both, even for an unchanged value.
LocalInt::LocalInt(std::string key, std::int32_t defaultValue, std::function<void(std::int32_t)> changed)
    : onChange(std::move(changed)), index(std::move(key)), data(SPrefStore::GetInt(index, defaultValue)) {}

void LocalInt::SetData(std::int32_t value) {
    data = value;
    SPrefStore::SetInt(index, value);
    if (onChange) onChange(value);
}

}  // namespace game
