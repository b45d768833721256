// Outfit window. The preview is the outfit's own figure template, the one the staff on the floor wear.
#include "game/economy/staff/PanelStaffCloth.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "game/core/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/staff/Cloth.h"
#include "game/economy/staff/ClothItem.h"
#include "game/economy/staff/PanelStaff.h"
#include "game/economy/staff/PanelStaffDescribe.h"
#include "game/economy/staff/StaffHindle.h"
#include "game/ui/UIManager.h"

namespace game {

// Shows one member's outfits, two at most, and puts on the one tapped. OnShow has to supply the
// member first: it fills slot 0 with the default outfit and slot 1 with the second, if there is
// one, then selects the one worn now. Select moves the tick and rebuilds the preview; only a tap
// goes on to change the outfit, call the hook and refresh the staff screens.
LK_REGISTER_COMPONENT(PanelStaffCloth);

void PanelStaffCloth::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this); });
    for (int i = 0; i < 2; ++i)
        if (ClothItem* slot = Slot(i)) slot->onSelect = [this, i](ClothItem&) { Select(i, true); };
}

ClothItem* PanelStaffCloth::Slot(int index) {
    return GetObject("Slot" + std::to_string(index))->GetComponent<ClothItem>();
}

void PanelStaffCloth::OnShow(StaffHindle* staff) {
    staff_ = staff;
    if (!staff) return;
    Cloth* cloth = DataManager::GetModle<Cloth>();
    Slot(0)->Show(cloth->Get(staff->data.defaultCloth));
    ClothHindle* second = staff->data.cloth.empty() ? nullptr : cloth->Get(staff->data.cloth);
    GetObject("Slot1")->SetActive(second != nullptr);
    if (second) Slot(1)->Show(second);
    // Slot 0 is chosen when the default is worn or there is no second outfit. Passing false keeps
    // the mere opening from setting the outfit again.
    Select(staff->ClothId() == staff->data.defaultCloth || !second ? 0 : 1, false);
}

void PanelStaffCloth::Select(int index, bool wear) {
    ClothItem* slot = Slot(index);
    // Without a member or an outfit in the slot, the earlier selection and preview stay.
    if (!staff_ || !slot || !slot->cloth()) return;
    selected_ = index;
    engine::GameObject* tick = GetObject("Tick");
    tick->SetParent(slot->gameObject());
    tick->rect().anchoredPosition = {0, 0, tick->rect().anchoredPosition.z};
    // The old figure goes before preview_ is overwritten, or figures would pile up under
    // "Preview".
    if (engine::GameObject* old = preview_.get()) engine::Scene::Destroy(old);
    const std::string& id = slot->cloth()->data.id;
    preview_ = engine::Resources::Instantiate(kClothFolder + id, GetObject("Preview"));
    if (engine::GameObject* figure = preview_.get())
        figure->rect().anchoredPosition = {0, 0, figure->rect().anchoredPosition.z};
    else
        engine::Log::Error(engine::Log::Clip(id) + " not found");
    if (wear) {
        staff_->SetClothId(id);
        EconomyHooks::Get().OnStaffChangeCloth(staff_->data.id, id);
        // The member's own score changes at once (the total waits for the next count); show it.
        if (auto* detail = UIManager::GetUI<PanelStaffDescribe>(); detail && detail->staff() == staff_)
            detail->ShowUpdate(false);
        if (auto* list = UIManager::GetUI<PanelStaff>()) list->RefreshRow(staff_->data.id);
    }
}

}  // namespace game
