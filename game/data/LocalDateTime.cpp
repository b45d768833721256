// LocalDateTime: write-through cached date-time.
#include "game/data/LocalDateTime.h"

namespace game {

// Caches the date-time for its key; index must stay declared before data, whose initializer reads
// the store through it.
LocalDateTime::LocalDateTime(std::string key, engine::DateTime defaultValue)
    : index(std::move(key)), data(SPrefStore::GetDateTime(index, defaultValue)) {}

void LocalDateTime::SetData(engine::DateTime value) {
    data = value;
    SPrefStore::SetDateTime(index, value);
}

}  // namespace game
