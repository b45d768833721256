// A persisted date-time: reads the store once and writes it on every change.
#pragma once
#include <string>

#include "game/data/SPrefStore.h"

namespace game {

class LocalDateTime {
public:
    explicit LocalDateTime(std::string index, engine::DateTime defaultValue = engine::DateTime::MinValue());

    engine::DateTime Data() const { return data; }
    void SetData(engine::DateTime value);
    const std::string& Index() const { return index; }

private:
    std::string index;
    engine::DateTime data;
};

}  // namespace game
