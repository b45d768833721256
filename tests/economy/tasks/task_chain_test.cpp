// The task chain: target cells, progress by kind, counters that belong to the current task only, and the
// end of the chain.
#include <gtest/gtest.h>

#include "game/core/DataManager.h"
#include "game/economy/tasks/D_Task.h"
#include "game/economy/tasks/TaskHooks.h"
#include "tests/sim/ShellGame.h"

using namespace game;

// Checks how a task's target cell becomes a number and how the chain moves from one task to the
// next. Counted kinds progress through CompleteTask and the stored completeNum, while live kinds
// get their rate from functions in the global TaskHooks, which a test swaps for fixed answers.
// IsShowTask turns true once the target is met, and OnGetTaskAward steps to the next record. The
// fixture zeroes index and count first and puts the hooks back afterwards, as they outlive a test.
TEST(TaskHindle, TargetIsAWholeNumberOrOne) {
    struct Case {
        const char* cell;
        int target;
    } cases[] = {{"3", 3}, {" 20 ", 20}, {"+5", 5}, {"-2", -2}, {"fwy_ll", 1}, {"hall_tc3_1", 1},
                 {"", 1},  {"2.5", 1},   {"7x", 1}, {"99999999999", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(TaskHindle::ParseTarget(c.cell), c.target);
    }
}

namespace {

class TaskChainTest : public lktest::ShellGameTest {
protected:
    // The hooks are copied before the base SetUp runs, so whatever it or a test assigns is undone
    // in TearDown.
    void SetUp() override {
        saved = TaskHooks::Get();
        lktest::ShellGameTest::SetUp();
        tasks = DataManager::GetModle<D_Task>();
        tasks->taskIndex.SetData(0);
        tasks->completeNum.SetData(0);
    }
    void TearDown() override {
        TaskHooks::Get() = saved;
        lktest::ShellGameTest::TearDown();
    }
    TaskHooks saved;
    void Chain(std::vector<TaskData> records) { tasks->SetRecords(records); }
    static TaskData Row(TaskType type, const char* target) { return TaskData{1, "t", type, target, Currency::Coin, 5}; }
    D_Task* tasks = nullptr;
};

TEST_F(TaskChainTest, ACountedKindAdvancesOnlyWhileItIsTheCurrentTask) {
    const TaskType counted[] = {TaskType::Service, TaskType::BuyDish, TaskType::UpgradeDish, TaskType::UpgradeStaff};
    for (TaskType kind : counted) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The OwnDish row goes first with a target of 99, so the counted kind under test is not
        // current yet when its first event arrives.
        Chain({Row(TaskType::OwnDish, "99"), Row(kind, "2")});
        tasks->taskIndex.SetData(0);
        tasks->completeNum.SetData(0);
        // Events before the task is current are not remembered.
        tasks->CompleteTask(kind);
        EXPECT_EQ(tasks->completeNum.Data(), 0);
        // Taking the award moves on even though the first task is not finished; the tests use that
        // to step along the chain.
        tasks->OnGetTaskAward();
        for (TaskType other : counted)
            if (other != kind) tasks->CompleteTask(other);
        EXPECT_EQ(tasks->CurTask().Rate(), 0);
        tasks->CompleteTask(kind);
        EXPECT_FALSE(tasks->IsShowTask());
        tasks->CompleteTask(kind);
        EXPECT_TRUE(tasks->IsShowTask());
        EXPECT_EQ(tasks->completeNum.Data(), 2);
    }
}

TEST_F(TaskChainTest, LiveKindsReadTheGameAndUnlocksNeedOne) {
    TaskHooks& h = TaskHooks::Get();
    h.restaurantLevel = [] { return 2; };
    h.isStaffHired = [](const std::string& id) { return id == "fwy_ll"; };
    h.hasDecoration = [](const std::string&) { return false; };
    h.dishScore = [] { return 59; };
    Chain({Row(TaskType::Level, "3"), Row(TaskType::UnlockStaff, "fwy_ll"), Row(TaskType::UnlockDecoration, "x"),
           Row(TaskType::DishScore, "60")});
    EXPECT_TRUE(tasks->IsShowTask());  // level index 2 is the third level
    tasks->OnGetTaskAward();
    // "fwy_ll" is no whole number, so the target falls to 1 and one hired staff member completes
    // it.
    EXPECT_EQ(tasks->CurTask().target, 1);
    EXPECT_TRUE(tasks->IsShowTask());  // already hired: complete at once
    tasks->OnGetTaskAward();
    EXPECT_FALSE(tasks->IsShowTask());
    tasks->OnGetTaskAward();
    EXPECT_EQ(tasks->CurTask().Rate(), 59);
    EXPECT_FALSE(tasks->IsShowTask());
    // The fourth award steps past the last of four rows, which leaves no current task.
    tasks->OnGetTaskAward();
    EXPECT_FALSE(tasks->HasTask());
    EXPECT_FALSE(tasks->IsShowTask());
    tasks->CompleteTask(TaskType::Service);  // no current task: nothing to count
    EXPECT_EQ(tasks->completeNum.Data(), 0);
}

TEST_F(TaskChainTest, TheShippedChainLoadsWithItsFirstTaskAtZero) {
    D_Task fresh;
    fresh.Init();
    ASSERT_GT(fresh.data.size(), 0u);
    EXPECT_EQ(fresh.taskIndex.Data(), 0);
    EXPECT_EQ(fresh.completeNum.Data(), 0);
    EXPECT_EQ(fresh.data.front().data.id, 1);
}

}  // namespace
