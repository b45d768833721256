// The places where the restaurant floor (rooms, tables, guests) reads the economy and calls parts built
// elsewhere (staff, rubbish, the tutorial, the mini-games). Each is one named field saying who sets it; an
// unset hook does nothing or takes the stated default, so the floor runs on its own in tests.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/Enums.h"

namespace engine {
class GameObject;
}

namespace game {

// What the floor needs to know of one decoration slot.
struct SlotView {
    int type = 0;
    bool unlocked = false;
    std::string inUse;    // the decoration in use ("-1" while the slot is empty)
    std::string firstId;  // the first decoration of the slot's chain
    std::string part;     // the slot's part name (shown on the bill)
};

// What the floor needs to know of one decoration.
struct DecorationView {
    std::string icon;
    Currency currency = Currency::Coin;
    std::int64_t price = 0;
    float funcValue = 0;
    DecorationFunc func = DecorationFunc::DownMealTime;
};

// What an order needs to know of one dish.
struct DishView {
    std::string name;
    std::int64_t soldPrice = 0;
    std::int64_t buyPrice = 0;
    float makeTime = 0;
};

struct SimHooks {
    static SimHooks& Get() {
        static SimHooks hooks;
        return hooks;
    }

    // --- economy (decorations, dishes, level, bonuses; set in SimEconomy.cpp once those models exist) ---
    // The decoration slots of a room in workbook order. Unset: none.
    std::function<std::vector<SlotView>(Room room)> roomSlots;
    // One slot. Unset: none.
    std::function<std::optional<SlotView>(Room room, int type)> slot;
    // A decoration by id; none for an unknown id.
    std::function<std::optional<DecorationView>(const std::string& id)> decoration;
    // The next decoration of a slot to unlock; empty text when the chain is complete. Unset: empty.
    std::function<std::string(Room room, int type)> nextUnlockId;
    // Open the decoration window on decoration `id` of a slot (renovation).
    std::function<void(Room room, int type, const std::string& id)> openDecoration;
    // The restaurant level, counted from 0. Unset: 0.
    std::function<int()> level;
    // The current level's `account` and `rubishRate`. Unset: 0.
    std::function<float()> levelAccount;
    std::function<float()> levelRubbishRate;
    // Sum of Staff.CountFunc and DecorationPart.CountFunc for one kind. Unset: 0.
    std::function<float(DecorationFunc func)> countFunc;
    // The dish draw for n dishes: dish id and portions, in the order the draw added them. Unset: nothing.
    std::function<std::vector<std::pair<std::string, int>>(int n)> getDish;
    // A dish by id (current selling price); none for an unknown id.
    std::function<std::optional<DishView>(const std::string& id)> dish;
    // Count `count` sales of a dish and store them at once (dishes).
    std::function<void(const std::string& id, int count)> recordSale;
    // One unit of progress for tasks of a type (tasks).
    std::function<void(TaskType type)> completeTask;

    // --- staff issue: slacking staff, rubbish and the washer ---
    // Some member of the room's staffs is slacking (BaseRoom.HasMoyu's base rule) (staff behaviour). Unset: false.
    std::function<bool(Room room)> roomHasSlacker;
    // Some slacking member of the room stands beyond that screen side, -1 left or 1 right (staff). Unset: false.
    std::function<bool(Room room, int border)> roomOutBorder;
    // The backyard needs the player: a ripe crop, the seller present, a thief still to chase (farm, visitors).
    std::function<bool()> backyardNeedsPlayer;
    // The backyard was opened: its seed choice refreshes its items (farm).
    std::function<void()> onBackyardOpen;
    // The home screen takes the kitchen's chef bubble (PanelHome.AddChef); returns false while the home
    // screen does not exist yet, and the kitchen asks again next frame (home).
    std::function<bool(engine::GameObject* chef)> addChef;
    // Floating tip with a text already looked up (Tips.ShowTips). Unset: the tips on the scene.
    std::function<void(const std::string& text)> showTip;

    // Pieces of rubbish lying in the hall now (rubbish). Unset: 0, so the settlement deducts nothing.
    std::function<int()> rubbishCount;
    // A piece of rubbish appears (RubbishMgr.SpawnRubbish) (rubbish).
    std::function<void()> spawnRubbish;
    // The washer, if hired, works for 10 seconds (StaffMgr.OnWash) (staff behaviour).
    std::function<void()> onWash;

    // --- tutorial ---
    // Whether tutorial `id` is finished (Guide). Unset: the stored "Guide_Pass" + id.
    std::function<bool(const std::string& id)> isGuidePass;
    // The current step of tutorial `id`, and advancing it to a step (Guide). Unset: -1 / nothing.
    std::function<int(const std::string& id)> guideStep;
    std::function<void(const std::string& id, int step)> advanceGuide;

    // --- mini-games (the street's two entrances) ---
    std::function<void()> openBallon;  // PanelBallon (mini-games)
    std::function<void()> openMaze;    // PanelMaze (mini-games)


    // Convenience readers with the defaults above.
    int Level() const { return level ? level() : 0; }
    float CountFunc(DecorationFunc f) const { return countFunc ? countFunc(f) : 0.0f; }
    int RubbishCount() const { return rubbishCount ? rubbishCount() : 0; }
    bool IsGuidePass(const std::string& id) const;
    int GuideStep(const std::string& id) const { return guideStep ? guideStep(id) : -1; }
};

}  // namespace game
