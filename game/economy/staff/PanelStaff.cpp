// Staff list window. Rows come from the pool under "StaffItem" and carry their member's id while shown.
#include "game/economy/staff/PanelStaff.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/LoopList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/staff/Staff.h"
#include "game/economy/staff/StaffItem.h"
#include "game/ui/PoolManager.h"
#include "game/ui/Timer.h"
#include "game/ui/UIManager.h"

namespace game {

// Lists the staff in a LoopList whose rows are pooled and filled on demand. OnOpen gathers
// pointers to the model's members and gives the list two callbacks, one that fills a row through
// Provide and one that recycles it. ShowStaff scrolls to a member and RefreshRow redraws one, both
// using ShownRow to find a row already on screen. The pointers lead into the Staff model's own
// vector, so they hold only while it is not rebuilt.
LK_REGISTER_COMPONENT(PanelStaff);

void PanelStaff::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this); });
}

engine::LoopList* PanelStaff::List() { return GetObject("List")->GetComponent<engine::LoopList>(); }

void PanelStaff::OnOpen() {
    UIWindowBase::OnOpen();
    Staff* staff = DataManager::GetModle<Staff>();
    members_.clear();
    for (StaffHindle& s : staff->data) members_.push_back(&s);
    // Provide hands targetId_ to each row it fills, so a target from an earlier ShowStaff is
    // dropped before the list starts.
    targetId_.clear();
    if (auto* scroll = GetObject("List")->GetComponent<engine::ScrollRect>())
        scroll->vertical = EconomyHooks::IsGuideComplete();
    if (engine::LoopList* list = List())
        list->InitListView(
            static_cast<int>(members_.size()), [this](engine::LoopList&, int index) { return Provide(index); },
            [](engine::LoopList&, engine::GameObject* row, int) {
                // Provide renamed the row to its member's id, so the template name is put back
                // before the row returns to the pool.
                row->setName(StaffItem::kTemplate);
                PoolManager::DestoryByRecycle(row);
            });
    StaffNumUpdate();
}

engine::GameObject* PanelStaff::Provide(int index) {
    if (index < 0 || index >= static_cast<int>(members_.size())) return nullptr;
    engine::GameObject* row = PoolManager::CreateSceneObjectByPool(StaffItem::kTemplate);
    if (!row) return nullptr;
    row->setName(members_[index]->data.id);
    if (auto* item = row->GetComponent<StaffItem>()) item->OnShow(members_[index], targetId_);
    return row;
}

void PanelStaff::StaffNumUpdate() {
    Staff* staff = DataManager::GetModle<Staff>();
    for (auto [type, total] : staff->staffTypeTotalNum) {
        auto it = staff->staffTypeNum.find(type);
        // A type with no entry counts as 0 hired, which shows as "0/4" when the total is 4.
        int hired = it == staff->staffTypeNum.end() ? 0 : it->second;
        if (engine::Text* t = GetText("Count" + std::to_string(type)))
            t->setText(std::to_string(hired) + "/" + std::to_string(total));
    }
}

StaffItem* PanelStaff::ShownRow(const std::string& id) {
    engine::LoopList* list = List();
    if (!list) return nullptr;
    for (int i : list->ShownIndices())
        if (engine::GameObject* row = list->ShownItem(i))
            if (auto* item = row->GetComponent<StaffItem>(); item && item->staff() && item->staff()->data.id == id)
                return item;
    return nullptr;
}

void PanelStaff::ShowStaff(const std::string& id) {
    // A row already on screen gets its outline directly; a row filled during the scroll receives
    // targetId_ from Provide instead.
    if (StaffItem* row = ShownRow(id)) row->SetOutline(true);
    int position = 0;
    // An empty or unknown id leaves position at 0, so the list goes to its first row with a time
    // of 0 seconds.
    for (size_t i = 0; i < members_.size(); ++i)
        if (!id.empty() && members_[i]->data.id == id) position = static_cast<int>(i);
    targetId_ = id;
    // Ten rows take one second: position 25 gives 2.5 seconds, and the target is cleared after
    // 2.6, once the scroll has had time to end.
    const float seconds = position / 10.0f;
    if (engine::LoopList* list = List()) list->ScrollToIndex(position, seconds);
    // Each call takes a new token, so the timer of an earlier call finds a different number and
    // leaves the newer target alone. The Ref lets the callback do nothing if the window is gone.
    const int token = ++clearToken_;
    engine::Ref<PanelStaff> self(this);
    Timer::DelayCallBack(seconds + 0.1f, [self, token](const Parames&) {
        if (PanelStaff* p = self.get(); p && p->clearToken_ == token) p->targetId_.clear();
    });
}

void PanelStaff::RefreshRow(const std::string& id) {
    // A member without a row on screen needs no refresh, as Provide calls OnShow when the row is
    // next filled.
    if (StaffItem* row = ShownRow(id)) row->ShowUpdate();
}

}  // namespace game
