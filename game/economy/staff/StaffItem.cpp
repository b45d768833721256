// Staff list row. Child names are the row template's ("Outline", "Icon", "Name", ...).
#include "game/economy/staff/StaffItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/staff/PanelStaff.h"
#include "game/economy/staff/PanelStaffDescribe.h"
#include "game/economy/staff/StaffHindle.h"
#include "game/economy/staff/StaffSprites.h"
#include "game/ui/UIManager.h"

namespace game {

// Draws one member as a list row and opens the detail window when tapped. OnShow binds the member
// and sets what does not change with the level, then calls ShowUpdate for the rest. ShowUpdate can
// also be called alone after a hire or an upgrade, and does nothing until a member is bound.
LK_REGISTER_COMPONENT(StaffItem);

void StaffItem::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) b->onClick.Add([this] { OnClick(); });
}

void StaffItem::SetOutline(bool show) {
    if (engine::GameObject* o = gameObject()->FindChild("Outline")) o->SetActive(show);
}

void StaffItem::OnShow(StaffHindle* staff, const std::string& targetId) {
    staff_ = staff;
    if (!staff) return;
    // Set both ways on every call, so a row reused for another member loses an outline left from
    // before. An empty target outlines no row.
    SetOutline(!targetId.empty() && staff->data.id == targetId);
    StaffSprites::SetImage(gameObject()->FindChild("Icon"), staff->data.icon);
    StaffSprites::SetText(gameObject()->FindChild("Name"), staff->data.name);
    StaffSprites::SetText(gameObject()->FindChild("Duty"), staff->data.duty);
    ShowUpdate();
}

void StaffItem::ShowUpdate() {
    if (!staff_) return;
    const StaffHindle& s = *staff_;
    const int tier = s.Tier();
    engine::GameObject* level = gameObject()->FindChild("Level");
    if (s.IsUnlock()) {
        StaffSprites::SetText(level, "LV." + std::to_string(s.Level() + 1));
        StaffSprites::SetText(gameObject()->FindChild("Score/Value"), std::to_string(s.Score()));
    } else {
        // Score() is 0 for a member not hired, so the record's base score is shown to let the
        // player compare before hiring.
        StaffSprites::SetText(gameObject()->FindChild("Score/Value"), std::to_string(s.data.score));
    }
    StaffSprites::SetImage(gameObject()->FindChild("Border"), StaffSprites::Border(tier));
    StaffSprites::SetImage(gameObject()->FindChild("Bg"), StaffSprites::Background(s.data.typeIcon));
    StaffSprites::SetImage(gameObject()->FindChild("TypeIcon"), StaffSprites::TypeIcon(s.data.typeIcon, tier),
                           /*nativeSize=*/true);
    // Lock and level exclude each other: the row shows the lock until the member is hired and the
    // level from then on.
    if (engine::GameObject* lock = gameObject()->FindChild("Lock")) lock->SetActive(!s.IsUnlock());
    if (level) level->SetActive(s.IsUnlock());
}

void StaffItem::OnClick() {
    if (!staff_) return;
    // Passes the row itself and not just the member, so that the detail window can refresh this
    // row after a hire or an upgrade.
    if (auto* panel = UIManager::OpenUIWindow<PanelStaffDescribe>()) panel->ShowStaff(this);
}

}  // namespace game
