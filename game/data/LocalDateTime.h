// A persisted date-time: reads the store once and writes it on every change.
#pragma once
#include <string>

#include "game/data/SPrefStore.h"

namespace game {

class LocalDateTime {
public:
    explicit LocalDateTime(std::string index, DateTicks defaultValue = 0);

    DateTicks Data() const { return data; }
    void SetData(DateTicks value);
    const std::string& Index() const { return index; }

private:
    std::string index;
    DateTicks data;
};

}  // namespace game
