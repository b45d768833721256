// What a task's progress reads from the rest of the economy. Each seam is set by the task installer from the
// model that owns the value; unset, it reads as nothing owned and a score of 0.
#pragma once
#include <functional>
#include <string>

namespace game {

struct TaskHooks {
    static TaskHooks& Get();

    // The decoration with this id is owned (decorations).
    std::function<bool(const std::string& decorationId)> hasDecoration;
    // The staff member with this id is hired (staff).
    std::function<bool(const std::string& staffId)> isStaffHired;
    // Hired staff, owned dishes (staff, dishes).
    std::function<int()> hiredStaffCount;
    std::function<int()> ownedDishCount;
    // The three score totals: decorations (facility), staff (service), dishes (food).
    std::function<int()> decorationScore;
    std::function<int()> serviceScore;
    std::function<int()> dishScore;
    // The restaurant's level index, 0 for the first level (restaurant level).
    std::function<int()> restaurantLevel;
};

}  // namespace game
