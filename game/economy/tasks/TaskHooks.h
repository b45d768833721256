// What a task's progress reads from the rest of the economy. Each seam is set by the task installer from the
// model that owns the value; unset, it reads as nothing owned and a score of 0.
#pragma once
#include <functional>
#include <string>

#include "game/data/Enums.h"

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

    // Where a task's Go button leads: the screens and the hall as the home screen reaches them (home
    // screen). Unset: that Go does nothing.
    struct Destinations {
        // The renovation screen on a room, or on one decoration when `decorationId` is given.
        std::function<void(Room room, const std::string& decorationId)> renovation;
        // The staff screen, on one member when `staffId` is given.
        std::function<void(const std::string& staffId)> staff;
        std::function<void()> shop;
        std::function<void()> menu;
        std::function<void()> level;
        // The hall, with its view on the spot where service is needed.
        std::function<void()> service;
    } goTo;
};

}  // namespace game
