// Renovation window. Rows come from the pool under "DecorationPartItem"; each is named by its slot's room
// and number while shown ("HouseIn_5").
#include "game/economy/decorations/PanelRenovation.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/ui/LoopList.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/decorations/DecorationPartItem.h"
#include "game/ui/PlaySound.h"
#include "game/ui/PoolManager.h"
#include "game/ui/Timer.h"
#include "game/ui/UIManager.h"

namespace game {

// Shows one room's slots as rows of a recycling list and scrolls to a wanted decoration. Opening,
// a toggle or ShowDecoration leads to CreateDecoration, which replaces any running build with a
// new Create routine. Create fills slots_ first, since the list calls back into Provide for its
// rows and Provide reads slots_ and target_. Closing stops the build, removes the toggle listeners
// and makes a pending listener setup void.
LK_REGISTER_COMPONENT(PanelRenovation);

void PanelRenovation::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this); });
}

engine::LoopList* PanelRenovation::List() { return GetObject("List")->GetComponent<engine::LoopList>(); }

// Index 0 is the outdoor room, 1 the house and 2 the kitchen. Setting without notice keeps this
// from starting a build through the toggle listeners.
void PanelRenovation::SetToggles(int on) {
    for (int i = 0; i < 3; ++i)
        if (engine::Toggle* t = GetToogle(kToggles[i])) t->SetIsOnWithoutNotify(i == on);
}

void PanelRenovation::OnOpen() {
    UIWindowBase::OnOpen();
    curRoom_ = Room::None;
    target_.clear();
    SetToggles(0);
    // The listeners come a moment later, so that setting the toggles above never rebuilds the list.
    const int token = ++openToken_;
    engine::Ref<PanelRenovation> self(this);
    Timer::DelayCallBack(0.1f, [self, token](const Parames&) {
        PanelRenovation* p = self.get();
        if (!p || p->openToken_ != token || p->windowStatus != WindowStatus::Open) return;
        const Room rooms[3] = {Room::OutDoor, Room::HouseIn, Room::kitchen};
        for (int i = 0; i < 3; ++i) {
            Room room = rooms[i];
            p->toggleIds_[i] = p->AddOnClickListener(kToggles[i], std::function<void(bool)>([p, room](bool on) {
                if (!on) return;
                p->CreateDecoration(room);
                PlaySound::Play(PlaySound::Source::Button, "button");
            }));
        }
    });
    // Openers name the room or the target right after this; the outdoor room is the default.
    CreateDecoration(Room::OutDoor);
}

void PanelRenovation::OnClose() {
    ++openToken_;
    for (int i = 0; i < 3; ++i) {
        // An id of 0 means the window closed before the delayed setup ran, so there is nothing to
        // remove.
        if (toggleIds_[i]) RemoveOnClickListener(kToggles[i], toggleIds_[i]);
        toggleIds_[i] = 0;
    }
    if (creation_) StopRoutine(creation_);
    creation_ = {};
}

// The last call wins. Create waits a frame before it changes anything, so a default room replaced
// in the same frame never reaches the list.
void PanelRenovation::CreateDecoration(Room room) {
    if (creation_) StopRoutine(creation_);
    creation_ = StartRoutine(Create(room));
}

void PanelRenovation::ShowDecoration(const std::string& id) {
    // Set before the build starts, because Create and Provide read it later.
    target_ = id;
    DecorationHindle* d = DataManager::GetModle<Decoration>()->GetDecoration(id);
    if (!d || d->data.room == curRoom_) return;
    CreateDecoration(d->data.room);
    // The enum value serves as the toggle index, so the order of the rooms in Room must match
    // kToggles.
    SetToggles(static_cast<int>(d->data.room));
}

// Called by the list for each row it needs; an index outside slots_ gives null. Rows made while
// target_ is set pass it on, so the target's row can mark and place its cell.
engine::GameObject* PanelRenovation::Provide(int index) {
    if (index < 0 || index >= static_cast<int>(slots_.size())) return nullptr;
    engine::GameObject* row = PoolManager::CreateSceneObjectByPool(DecorationPartItem::kTemplate);
    if (!row) return nullptr;
    DecorationPartHindle* slot = slots_[index];
    row->setName(std::string(RoomName(slot->data.room)) + "_" + std::to_string(slot->data.type));
    if (auto* item = row->GetComponent<DecorationPartItem>()) item->OnInit(slot, GetObject("List"), target_);
    return row;
}

engine::Routine PanelRenovation::Create(Room room) {
    co_await engine::NextFrame();
    curRoom_ = room;
    slots_.clear();
    // These are pointers into the model's own vector, so they hold only while that vector is
    // neither resized nor replaced.
    for (DecorationPartHindle& p : DataManager::GetModle<DecorationPart>()->Slots(room)) slots_.push_back(&p);
    engine::LoopList* list = List();
    if (!list) co_return;
    const int count = static_cast<int>(slots_.size());
    // The list takes its callbacks once; later builds only change the count and refill from the
    // top. The provider reads slots_ at call time, so it serves the new room without being set
    // again.
    if (!listStarted_) {
        listStarted_ = true;
        list->InitListView(
            count, [this](engine::LoopList&, int index) { return Provide(index); },
            [](engine::LoopList&, engine::GameObject* row, int) {
                // The row gives its cells back and stops its routine while it is still itself;
                // only then is it renamed and pooled.
                if (auto* item = row->GetComponent<DecorationPartItem>()) item->OnRecycle();
                row->setName(DecorationPartItem::kTemplate);
                PoolManager::DestoryByRecycle(row);
            });
    } else {
        list->SetListItemCount(count, true);
        list->RefillFromIndex(0);
    }
    if (target_.empty()) co_return;
    // The first row is the fallback when the id is unknown or its slot is not in this room.
    int row = 0;
    if (DecorationHindle* d = DataManager::GetModle<Decoration>()->GetDecoration(target_)) {
        auto it = std::find_if(slots_.begin(), slots_.end(), [&](DecorationPartHindle* s) {
            return DataManager::GetModle<DecorationPart>()->FindPartOf(room, d->data.part) == s;
        });
        if (it != slots_.end()) row = static_cast<int>(it - slots_.begin());
    }
    list->ScrollToIndex(row, row / 10.0f);
    // Row 7 passes 0.7 to the scroll and waits 0.8 seconds. target_ is cleared only afterwards,
    // since rows created on the way still need it.
    co_await engine::Seconds(row / 10.0 + 0.1);
    target_.clear();
}

}  // namespace game
