// QA rows of the home screen, the task chain, the notice dots and the offline window.
#include <string>

#include "QaConsole.h"
#include "game/core/DataManager.h"
#include "game/core/offline/PanelOffline.h"
#include "game/economy/reddots/RedPointMgr.h"
#include "game/economy/tasks/D_Task.h"
#include "game/ui/UIManager.h"

namespace {

using Args = QaConsole::Args;
using game::D_Task;
using game::RedPointMgr;

// Fills error and returns null when no task model is registered under that name, so a caller only
// has to test the pointer and return; the message is already set.
D_Task* Tasks(std::string& error) {
    if (!game::DataManager::HasModle("D_Task")) {
        error = "the task model is not loaded";
        return nullptr;
    }
    return game::DataManager::GetModle<D_Task>();
}

// Prints taskIndex without checking it against the task list, so a finished chain still gives a
// number and not an error. The empty string is returned only along with a message in error.
std::string Task(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: task";
        return {};
    }
    D_Task* t = Tasks(error);
    return t ? std::to_string(t->taskIndex.Data()) : std::string();
}

// The figure comes from one of two places: counted kinds keep a running total in completeNum,
// while the other kinds have Rate() work it out from the task itself. A counted task with a goal
// of 5 and a total of 7 prints 7.
std::string TaskProgress(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: task-progress";
        return {};
    }
    D_Task* t = Tasks(error);
    if (!t) return {};
    // Must come before CurTask(): once the chain is finished there is no current task to refer to,
    // and the row answers none.
    if (!t->HasTask()) return "none";
    const game::TaskHindle& cur = t->CurTask();
    return std::to_string(D_Task::IsCounted(cur.data.type) ? t->completeNum.Data() : cur.Rate());
}

std::string RedDot(QaConsole&, const Args& a, std::string& error) {
    // Has no value until FromName succeeds, so nothing may read it before the test below has
    // passed.
    RedPointMgr::RedPoint kind;
    if (a.size() != 1 || !RedPointMgr::FromName(a[0], kind)) {
        error = "usage: reddot Task|Shop|Level|Currency|SignIn";
        return {};
    }
    auto& registry = RedPointMgr::redPoints();
    // Looked up with find and not with [], which would add an empty entry for a kind that has no
    // dot yet. A kind with a missing or null entry falls through to IsDue, as Task does, so the
    // answer then comes from the rule and not from a dot on screen.
    auto it = registry.find(kind);
    // The Task kind has no dot of its own: it reads whether the current task can be collected.
    bool on = kind != RedPointMgr::RedPoint::Task && it != registry.end() && it->second
                  ? it->second->IsShown()
                  : RedPointMgr::IsDue(kind);
    return on ? "true" : "false";
}

std::string Offline(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: offline";
        return {};
    }
    auto* panel = game::UIManager::GetUI<game::PanelOffline>();
    // The award is read only while the window is offering it. A window that exists but offers
    // nothing reads the same as no window at all.
    if (!panel || !panel->Offering()) return "none";
    return std::to_string(panel->award);
}

std::string TaskEvent(QaConsole&, const Args& a) {
    // The words a script may use for each counted kind. A new kind needs an entry here and its
    // word in both usage texts, the one returned below and the one given at registration.
    static const std::pair<const char*, game::TaskType> kinds[] = {{"Service", game::TaskType::Service},
                                                                    {"BuyDish", game::TaskType::BuyDish},
                                                                    {"UpgradeDish", game::TaskType::UpgradeDish},
                                                                    {"UpgradeStaff", game::TaskType::UpgradeStaff}};
    if (a.size() == 1)
        for (auto& [name, type] : kinds)
            if (a[0] == name) {
                // A command has no error parameter, so the message from Tasks is caught here and
                // returned as the command's own text; an empty result means the event was sent.
                std::string error;
                if (D_Task* t = Tasks(error)) {
                    t->CompleteTask(type);
                    return {};
                }
                return error;
            }
    return "usage: task-event Service|BuyDish|UpgradeDish|UpgradeStaff";
}

// Initialising this constant runs the lambda, and that is what adds the rows to the console; no
// other code calls it.
const bool registered = [] {
    QaConsole::AddExpression("task", "task", "the current task's index (past the last: the number of tasks)", Task);
    QaConsole::AddExpression("task-progress", "task-progress",
                             "the current task's counter (counted kinds) or its live progress, neither capped at "
                             "the goal; none when no task is left",
                             TaskProgress);
    QaConsole::AddExpression("reddot", "reddot KIND", "true when the notice of that kind is shown", RedDot);
    QaConsole::AddExpression("offline", "offline", "the coins the offline window offers, none when not shown",
                             Offline);
    QaConsole::AddCommand("task-event", "task-event Service|BuyDish|UpgradeDish|UpgradeStaff",
                          "a counted event for the task chain, as a paid table, a dish bought or upgraded or a "
                          "staff upgrade reports it",
                          TaskEvent);
    return true;
}();

}  // namespace
