// Task progress by kind.
#include "game/economy/tasks/TaskHindle.h"

#include <charconv>
#include <string>

#include "game/core/DataManager.h"
#include "game/data/PrefKeys.h"
#include "game/economy/tasks/D_Task.h"
#include "game/economy/tasks/TaskHooks.h"

namespace game {

namespace {
// Turns the task's kind and the state held elsewhere into one progress number, which IsComplete
// compares with the target parsed once at construction. Nothing is cached, so each call to Rate
// reads the current value, and an unset seam counts as 0 or not owned.
int Ask(const std::function<int()>& seam) { return seam ? seam() : 0; }
bool Owns(const std::function<bool(const std::string&)>& seam, const std::string& id) { return seam && seam(id); }
}  // namespace

TaskHindle::TaskHindle(TaskData d) : data(std::move(d)), target(ParseTarget(data.target)), isGet(PrefKeys::Task_IsGet(data.id)) {}

std::int32_t TaskHindle::ParseTarget(const std::string& text) {
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return 1;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    // from_chars rejects a leading plus, so it is skipped by hand: " +12 " gives 12.
    if (*first == '+') ++first;
    std::int32_t value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Both checks matter: "12a" parses as 12 but stops early, and a number too big for 32 bits
    // sets ec, so each gives 1.
    if (ec != std::errc() || ptr != last) return 1;
    return value;
}

std::int32_t TaskHindle::Rate() const {
    const TaskHooks& h = TaskHooks::Get();
    switch (data.type) {
        case TaskType::UnlockDecoration: return Owns(h.hasDecoration, data.target) ? 1 : 0;
        case TaskType::UnlockStaff: return Owns(h.isStaffHired, data.target) ? 1 : 0;
        case TaskType::Service:
        case TaskType::BuyDish:
        case TaskType::UpgradeDish:
        // These four kinds share one counter in D_Task.
        case TaskType::UpgradeStaff: return DataManager::GetModle<D_Task>()->completeNum.Data();
        case TaskType::DecorationScore: return Ask(h.decorationScore);
        case TaskType::OwnStaff: return Ask(h.hiredStaffCount);
        // The seam counts from 0, so a target of 3 is met at index 2.
        case TaskType::Level: return Ask(h.restaurantLevel) + 1;
        case TaskType::OwnDish: return Ask(h.ownedDishCount);
        case TaskType::ServiceScore: return Ask(h.serviceScore);
        case TaskType::DishScore: return Ask(h.dishScore);
    }
    return 0;
}

}  // namespace game
