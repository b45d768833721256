// Renovation cell. A short tap (the nested-scroll helper tells drags from taps) opens the decoration dialog.
#include "game/economy/decorations/DecorationItem.h"

#include "engine/core/ComponentRegistry.h"
#include "game/economy/decorations/DecorationHindle.h"
#include "game/economy/decorations/DecorationPartItem.h"
#include "game/economy/decorations/PanelDecoration.h"
#include "game/economy/staff/StaffSprites.h"
#include "game/ui/PlaySound.h"
#include "game/ui/ScrollHelper.h"
#include "game/ui/UIManager.h"

namespace game {

LK_REGISTER_COMPONENT(DecorationItem);

void DecorationItem::Awake() {
    // A cell without a ScrollHelper still works but does not react to taps.
    if (auto* helper = gameObject()->GetComponent<ScrollHelper>()) helper->onRowClick = [this] { OnClick(); };
}

std::string DecorationItem::PriceText(long long price) {
    // The comparison is strict and the division drops the remainder: 1,000,000 is shown in full,
    // 1,000,001 becomes "1000k" and 1,999,999 becomes "1999k".
    if (price > 1000000) return std::to_string(price / 1000) + "k";
    return std::to_string(price);
}

// With null data the cell keeps its previous look, but OnClick ignores it. Otherwise ownership is
// tested first, so a decoration shows as in use only when it is also owned.
void DecorationItem::OnInit(DecorationHindle* data, const std::string& usingDecoration, DecorationPartItem* parent,
                            bool isShow) {
    data_ = data;
    parent_ = parent;
    if (!data) return;
    StaffSprites::SetText(gameObject()->FindChild("Name"), data->data.name);
    StaffSprites::SetImage(gameObject()->FindChild("Icon"), data->data.icon);
    if (data->IsOwn()) {
        ShowState(data->data.id == usingDecoration ? State::Using : State::Own);
    } else {
        // The price is filled in for locked decorations too, although the State2 child holding it
        // is shown only in the Price state.
        StaffSprites::SetText(gameObject()->FindChild("State2/Price"), PriceText(data->data.price));
        ShowState(data->IsUnlock() ? State::Price : State::Lock);
    }
    // Must come after ShowState, which switches the outline off.
    SetOutline(isShow);
}

void DecorationItem::ShowState(State state) {
    state_ = state;
    // The enum's numbers select the children "State0" to "State3", so the enum, kStateCount and
    // the template's names have to change together. A missing child is skipped.
    for (int i = 0; i < kStateCount; ++i)
        if (engine::GameObject* o = gameObject()->FindChild("State" + std::to_string(i)))
            o->SetActive(i == static_cast<int>(state));
    SetOutline(false);
}

void DecorationItem::SetOutline(bool show) {
    if (engine::GameObject* o = gameObject()->FindChild("Outline")) o->SetActive(show);
}

void DecorationItem::OnClick() {
    if (!data_) return;
    if (auto* dialog = UIManager::OpenUIWindow<PanelDecoration>()) dialog->ShowDecoration(this, state_ == State::Using);
    PlaySound::Play(PlaySound::Source::Button, "button");
}

}  // namespace game
