// The places where the economy screens and models call into parts built elsewhere (rooms, tasks, red dots,
// the tutorial, the staff on the floor). Each is empty until its owner sets it; an empty hook is skipped, or
// takes the stated default, so the economy works on its own in tests and before those parts exist.
#pragma once
#include <functional>
#include <string>

#include "game/data/Enums.h"

namespace game {

// The home screen's notice markers, by kind (the same numbers as RedPointMgr's kinds).
enum class EconomyRedPoint : int { Task = 0, Shop = 1, Level = 2, Currency = 3, SignIn = 4 };

struct EconomyHooks {
    // The one set of hooks of the process.
    static EconomyHooks& Get() {
        static EconomyHooks hooks;
        return hooks;
    }

    // --- rooms ---
    // A decoration was put in use: the room changes the look of slot `type` to decoration `id`
    // (BaseRoom.ChangeFace of that room) (rooms).
    std::function<void(Room room, int type, const std::string& id)> changeFace;
    // A dining table was bought into an empty slot: the order manager calls the first queued group to it
    // (OrderMgr.OnEmpty) (rooms).
    std::function<void()> tableFreed;
    // The restaurant reached level index 1: the backyard opens and its seller comes (Backyard.OnUnlock) (rooms).
    std::function<void()> unlockBackyard;

    // --- tasks and red dots ---
    // A counted event happened: a dish bought or upgraded, a staff upgrade (D_Task.CompleteTask) (home).
    std::function<void(TaskType type)> completeTask;
    // Ask the marker of one kind to refresh (RedPointMgr.RedPointUpdate) (home).
    std::function<void(EconomyRedPoint kind)> redPointUpdate;
    // The home screen's level badge shows the restaurant's new level (home).
    std::function<void(int level)> showHomeLevel;

    // --- tutorial ---
    // Whether the tutorial `id` has been passed (Guide.IsPass) (tutorial). Unset: reads the stored
    // "Guide_Pass" + id.
    std::function<bool(const std::string& id)> isGuidePass;
    // Start step `index` of the tutorial `id` (GuideMgr.OnGuide); the level-ups start "Backyard" and
    // "OutDoor" at step 0 (tutorial).
    std::function<void(const std::string& id, int index)> startGuide;
    // A tutorial is on screen right now (GuideMgr.isGuiding) (tutorial). Unset: false.
    std::function<bool()> isGuiding;

    // --- staff on the floor ---
    // A member was hired: show them in the restaurant (StaffMgr.OnStaffUnlock) (staff behaviour).
    std::function<void(const std::string& staffId)> onStaffUnlock;
    // A member changed outfit (StaffMgr.OnStaffChangeCloth) (staff behaviour).
    std::function<void(const std::string& staffId, const std::string& clothId)> onStaffChangeCloth;

    // Convenience callers: each does nothing (or the stated default) while its hook is unset.
    void ChangeFace(Room room, int type, const std::string& id) const {
        if (changeFace) changeFace(room, type, id);
    }
    void TableFreed() const {
        if (tableFreed) tableFreed();
    }
    void UnlockBackyard() const {
        if (unlockBackyard) unlockBackyard();
    }
    void CompleteTask(TaskType type) const {
        if (completeTask) completeTask(type);
    }
    void RedPointUpdate(EconomyRedPoint kind) const {
        if (redPointUpdate) redPointUpdate(kind);
    }
    void ShowHomeLevel(int level) const {
        if (showHomeLevel) showHomeLevel(level);
    }
    bool IsGuidePass(const std::string& id) const;
    void StartGuide(const std::string& id, int index = 0) const {
        if (startGuide) startGuide(id, index);
    }
    bool IsGuiding() const { return isGuiding ? isGuiding() : false; }
    void OnStaffUnlock(const std::string& staffId) const {
        if (onStaffUnlock) onStaffUnlock(staffId);
    }
    void OnStaffChangeCloth(const std::string& staffId, const std::string& clothId) const {
        if (onStaffChangeCloth) onStaffChangeCloth(staffId, clothId);
    }

    // The whole tutorial has been finished (ScriptMain.IsGuideComplete; false without a controller, which
    // is how a fresh game starts).
    static bool IsGuideComplete();
};

}  // namespace game
