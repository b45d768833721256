// The task chain: one current task taken in workbook order, its event counter, and moving on by collecting.
#pragma once
#include <cstdint>
#include <vector>

#include "game/core/Modle.h"
#include "game/data/Enums.h"
#include "game/data/LocalInt.h"
#include "game/economy/tasks/TaskHindle.h"

namespace game {

class D_Task : public Modle {
public:
    using TaskType = game::TaskType;
    static constexpr const char* TaskSaveIndex = "Task_Index";
    static constexpr const char* CompleteIndex = "Task_Complete";
    static constexpr const char* DataName = "Task";

    D_Task();

    std::vector<TaskHindle> data;
    LocalInt taskIndex;
    LocalInt completeNum;

    void Init() override;
    // Builds the chain from records (Init loads them from the record set "Task").
    void SetRecords(const std::vector<TaskData>& records);

    bool HasTask() const;
    // The current task; only valid while HasTask().
    const TaskHindle& CurTask() const;
    // There is a current task and it is completed (the task notice).
    bool IsShowTask() const;
    // A counted event happened: the counter grows when it is the current task's kind. The task notice is
    // refreshed in every case.
    void CompleteTask(TaskType type);
    // Moves on to the next task with its counter at 0.
    void OnGetTaskAward();

    // The kinds whose progress is an event counter rather than live state.
    static bool IsCounted(TaskType type);
};

}  // namespace game
