// One task of the chain: its record, its target as a number and the progress read from the game.
#pragma once
#include <cstdint>

#include "game/data/LocalInt.h"
#include "game/data/TaskData.h"

namespace game {

class TaskHindle {
public:
    explicit TaskHindle(TaskData data);

    TaskData data;
    // The record's target as a whole number; 1 when it is not one (the unlock kinds name an id instead).
    std::int32_t target = 1;
    // Kept under "Task_IsGet" + id; nothing reads it.
    LocalInt isGet;

    // Progress by kind: the counted kinds read the model's counter, the others live state.
    std::int32_t Rate() const;
    bool IsComplete() const { return Rate() >= target; }

    // Parses a target cell: a whole number (sign allowed, blanks around it), else 1.
    static std::int32_t ParseTarget(const std::string& text);
};

}  // namespace game
