// The staff detail: portrait, texts, next-level values, the hire/upgrade button and the "PanelGet" pop-up.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class StaffHindle;
class StaffItem;

class PanelStaffDescribe : public UIWindowBase {
public:
    void OnInit() override;
    void OnClose() override;

    // From a list row: remembers the row and its member.
    void ShowStaff(StaffItem* row);
    // The member alone (no list row to refresh).
    void ShowStaff(StaffHindle* staff);
    void ShowUpdate(bool checkTier);

    void Btn_Upgrade();
    void UpgradeSuccess();

    StaffHindle* staff() const { return staff_; }

private:
    std::function<void()> Completion();
    void ShowForAWhile(const std::string& objectName);

    engine::Ref<StaffItem> row_;
    StaffHindle* staff_ = nullptr;
    int shownTier_ = -1;
};

}  // namespace game
