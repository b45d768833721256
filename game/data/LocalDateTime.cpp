// LocalDateTime: write-through cached date-time.
#include "game/data/LocalDateTime.h"

namespace game {

LocalDateTime::LocalDateTime(std::string key, DateTicks defaultValue)
    : index(std::move(key)), data(SPrefStore::GetDateTime(index, defaultValue)) {}

void LocalDateTime::SetData(DateTicks value) {
    data = value;
    SPrefStore::SetDateTime(index, value);
}

}  // namespace game
