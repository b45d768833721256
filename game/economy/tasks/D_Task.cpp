// The task chain's model.
#include "game/economy/tasks/D_Task.h"

#include "game/data/LocalDataBase.h"
#include "game/economy/reddots/RedPointMgr.h"

namespace game {

// Keeps the player's place in the task chain as two stored counters, the current index and the
// progress of counted kinds. CompleteTask raises the progress, and OnGetTaskAward moves the index
// on and clears it. Check HasTask before CurTask, which throws when the index is out of range.
D_Task::D_Task() : taskIndex(TaskSaveIndex, 0), completeNum(CompleteIndex, 0) {}

void D_Task::Init() {
    // The counters were read by their constructors; the records come from the current language's tables.
    LocalTask records;
    records.LoadByName(DataName);
    SetRecords(records.data);
}

void D_Task::SetRecords(const std::vector<TaskData>& records) {
    data.clear();
    data.reserve(records.size());
    for (const TaskData& r : records) data.emplace_back(r);
}

bool D_Task::HasTask() const {
    int i = taskIndex.Data();
    // After the last reward the index equals the size, which is how a finished chain is
    // recognised.
    return i >= 0 && i < static_cast<int>(data.size());
}

const TaskHindle& D_Task::CurTask() const { return data.at(static_cast<size_t>(taskIndex.Data())); }

bool D_Task::IsShowTask() const { return HasTask() && CurTask().IsComplete(); }

bool D_Task::IsCounted(TaskType type) {
    return type == TaskType::Service || type == TaskType::BuyDish || type == TaskType::UpgradeDish ||
           type == TaskType::UpgradeStaff;
}

void D_Task::CompleteTask(TaskType type) {
    // Events of a kind that is not the current task's are not saved up for a later task.
    if (HasTask() && IsCounted(type) && CurTask().data.type == type) completeNum.SetData(completeNum.Data() + 1);
    RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Task);
}

void D_Task::OnGetTaskAward() {
    taskIndex.SetData(taskIndex.Data() + 1);
    completeNum.SetData(0);
}

}  // namespace game
