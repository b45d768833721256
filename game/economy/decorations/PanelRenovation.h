// The renovation screen: one room's decoration slots as rows, each a strip of its decorations, with a
// toggle per room and scrolling to a target decoration.
#pragma once
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/data/Enums.h"
#include "game/ui/UIWindowBase.h"

namespace engine {
class LoopList;
class Toggle;
}  // namespace engine

namespace game {

class DecorationPartHindle;

class PanelRenovation : public UIWindowBase {
public:
    static constexpr const char* kToggles[3] = {"ToggleDoor", "ToggleHouse", "ToggleKitchen"};

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void CreateDecoration(Room room);
    // Opens on the room of decoration `id` and scrolls to its slot.
    void ShowDecoration(const std::string& id);

    Room curRoom() const { return curRoom_; }
    const std::string& target() const { return target_; }
    engine::LoopList* List();

private:
    engine::Routine Create(Room room);
    engine::GameObject* Provide(int index);
    void SetToggles(int on);

    Room curRoom_ = Room::None;
    std::string target_;
    std::vector<DecorationPartHindle*> slots_;
    engine::RoutineHandle creation_{};
    int toggleIds_[3] = {0, 0, 0};
    bool listStarted_ = false;
    int openToken_ = 0;
};

}  // namespace game
