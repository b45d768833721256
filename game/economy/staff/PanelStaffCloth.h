// The outfit window: the member's default and second outfit, the one worn ticked, and a preview figure.
#pragma once
#include "engine/core/Ref.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class ClothItem;
class StaffHindle;

class PanelStaffCloth : public UIWindowBase {
public:
    static constexpr const char* kClothFolder = "templates/Cloth/";

    void OnInit() override;
    void OnShow(StaffHindle* staff);
    // Ticks slot `index`, shows its figure and, when `wear`, dresses the member in it.
    void Select(int index, bool wear);

    int selected() const { return selected_; }

private:
    ClothItem* Slot(int index);

    StaffHindle* staff_ = nullptr;
    engine::Ref<engine::GameObject> preview_;
    int selected_ = -1;
};

}  // namespace game
