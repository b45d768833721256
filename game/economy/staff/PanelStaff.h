// The staff list: every member as a row, the hired/total counters per type, scrolling to a member.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIWindowBase.h"

namespace engine {
class LoopList;
}

namespace game {

class StaffHindle;
class StaffItem;

class PanelStaff : public UIWindowBase {
public:
    void OnInit() override;
    void OnOpen() override;

    void StaffNumUpdate();
    // Scrolls to member `id` (the first row when empty or unknown) and outlines its row meanwhile.
    void ShowStaff(const std::string& id);
    // Refreshes the shown row of a member (after a hire or an upgrade on the detail screen).
    void RefreshRow(const std::string& id);

    const std::string& targetId() const { return targetId_; }
    engine::LoopList* List();

private:
    engine::GameObject* Provide(int index);
    StaffItem* ShownRow(const std::string& id);

    std::vector<StaffHindle*> members_;
    std::string targetId_;
    int clearToken_ = 0;
};

}  // namespace game
