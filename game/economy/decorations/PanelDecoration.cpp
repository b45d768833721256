// Decoration dialog. A purchase puts the piece in use at once; a first table in an empty dining slot seats
// the next waiting group.
#include "game/economy/decorations/PanelDecoration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/economy/level/Restaurant.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/decorations/DecorationPartItem.h"
#include "game/economy/staff/EconText.h"
#include "game/economy/staff/ShortageHooks.h"
#include "game/economy/staff/StaffSprites.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/ui/PlaySound.h"
#include "game/ui/UIManager.h"
#include "game/ui/feedback/EarnFx.h"

namespace game {

// Shows one decoration and carries out its purchase and use. Both ShowDecoration overloads set
// item_, data_ and part_, and Show then derives the state from ownership, which decides the
// visible buttons and whether a buy is accepted. Paying directly, topping up and watching an ad
// all end in BuySuccess, which marks the piece owned and goes on to Btn_Use. Btn_Use is the one
// place here that writes the slot, so the scene, the score and the red points are refreshed from
// there.
LK_REGISTER_COMPONENT(PanelDecoration);

namespace {

// The dining tables: hall slots 1-6 and the eight booths.
bool IsDiningTable(const DecorationPartHindle& part) {
    // Six types plus eight, so 14 slots count; a HouseIn slot of type 12 does not.
    const int t = part.data.type;
    return part.data.room == Room::HouseIn && ((t >= 5 && t <= 10) || (t >= 19 && t <= 26));
}

}  // namespace

void PanelDecoration::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this); });
    AddOnClickListener("Buy", [this] { Btn_Buy(); });
    AddOnClickListener("AdBuy", [this] { Btn_AdBuy(); });
    AddOnClickListener("Use", [this] { Btn_Use(); });
}

// The slot comes from the cell's row when there is one, otherwise Show looks it up. A null item
// leaves data_ null, and Show then returns without touching the texts.
void PanelDecoration::ShowDecoration(DecorationItem* item, bool isUsing) {
    item_ = item;
    data_ = item ? item->data() : nullptr;
    part_ = item && item->parent() ? item->parent()->data() : nullptr;
    Show(isUsing);
}

void PanelDecoration::ShowDecoration(DecorationHindle* data, DecorationPartHindle* part) {
    // Dropping the old cell keeps a later purchase from changing the row of a decoration shown
    // earlier.
    item_ = nullptr;
    data_ = data;
    part_ = part;
    Show(false);
}

void PanelDecoration::Show(bool isUsing) {
    if (!data_) return;
    const DecorationData& d = data_->data;
    // Fallback by room and part name. Btn_Use still copes with a null slot: the piece is then
    // owned but placed nowhere.
    if (!part_) part_ = DataManager::GetModle<DecorationPart>()->FindPartOf(d.room, d.part);
    GetText("Describe")->setText(d.describe);
    GetText("Name")->setText(d.name);
    StaffSprites::SetImage(GetObject("Icon"), d.icon);
    GetText("Score")->setText(std::to_string(d.score));
    GetText("FuncStr")->setText(d.decorationFuncStr);
    GetText("FuncValue")->setText(EconText::Percent(d.funcValue) + "%");
    GetObject("CoinIcon")->SetActive(d.currency == Currency::Coin);
    GetObject("MoneyIcon")->SetActive(d.currency == Currency::Money);
    if (data_->IsOwn()) {
        // The decoration does not know whether it is in use, so the caller's flag decides between
        // the two owned states.
        ShowState(isUsing ? State::Using : State::Own);
    } else if (data_->IsUnlock()) {
        GetText("Price")->setText(std::to_string(d.price));  // in full here, unlike the cells
        ShowState(State::Price);
    } else {
        std::string before;
        // The condition names the decoration that d.unlock refers to; if that id finds nothing,
        // only the language text is shown.
        if (DecorationHindle* u = DataManager::GetModle<Decoration>()->GetDecoration(d.unlock)) before = u->data.name;
        GetText("Condition")->setText(LanguageManager::GetLanguage("js") + " " + before);
        ShowState(State::Lock);
    }
}

// Each state has an object named by its enum value, State0 upward, and exactly the matching one is
// left active. The stored state also guards Btn_Buy and Btn_AdBuy.
void PanelDecoration::ShowState(State state) {
    state_ = state;
    for (int i = 0; i < DecorationItem::kStateCount; ++i)
        GetObject("State" + std::to_string(i))->SetActive(i == static_cast<int>(state));
    GetObject("AdBuy")->SetActive(state == State::Price);
}

std::function<void()> PanelDecoration::Completion() {
    // The answer comes later: it buys the decoration it was asked for, even if the dialog shows another now.
    engine::Ref<PanelDecoration> self(this);
    DecorationHindle* data = data_;
    DecorationPartHindle* part = part_;
    engine::Ref<DecorationItem> item = item_;
    return [self, data, part, item] {
        // A destroyed dialog makes the callback do nothing. If it was asked for A and now shows B,
        // it first switches back to A with A's cell and slot, because BuySuccess works on the
        // members.
        PanelDecoration* p = self.get();
        if (!p) return;
        if (p->data_ != data) {
            p->item_ = item;
            p->data_ = data;
            p->part_ = part;
            p->Show(false);
        }
        p->BuySuccess();
    };
}

void PanelDecoration::Btn_Buy() {
    // A purchase ends in Using or Own, so a second press stops here.
    if (!data_ || state_ != State::Price) return;
    const Currency currency = data_->data.currency;
    const int price = data_->data.price;
    // BuySuccess takes no payment itself; this branch deducts the price, as a negative amount.
    // Without enough currency the shortage dialog gets the completion and nothing is deducted
    // here.
    if (PlayerInfo::Inst().IsEnough(price, currency)) {
        BuySuccess();
        PlayerInfo::Inst().CoinDeal(-price, currency);
    } else {
        ShortageHooks::Get().OpenAdGet(currency, price, Completion());
    }
}

void PanelDecoration::Btn_AdBuy() {
    if (!data_ || state_ != State::Price) return;
    if (ScriptMain* main = ScriptMain::Inst()) main->WatchAd(ScriptMain::zhaungshi, Completion(), nullptr);
}

void PanelDecoration::BuySuccess() {
    if (!data_ || data_->IsOwn()) return;  // a second completion of the same purchase buys nothing twice
    const bool wasEmpty = part_ && !part_->IsUnlock();
    data_->SetIsOwn(true);
    ShowState(State::Own);
    if (DecorationItem* item = item_.get()) {
        if (DecorationPartItem* row = item->parent()) row->OnBuy(item);
        item->ShowState(State::Own);
    }
    Btn_Use();
    EarnFx::Celebrate(GetObject("Icon"));
    if (wasEmpty && IsDiningTable(*part_)) EconomyHooks::Get().TableFreed();
    if (ScriptMain* main = ScriptMain::Inst()) main->Vibrate(100);
    SDK_GA_Manager::Inst().OnCustomEvent(
        Custom_Event::Buy_Decoration,
        std::map<std::string, std::string>{{"装饰ID", SDK_GA_Manager::Pad(data_->index, 3)},
                                           {"店铺等级", SDK_GA_Manager::Pad(DataManager::GetModle<Restaurant>()->Level(), 2)}});
    PlaySound::Play(PlaySound::Source::Game, "zxupgrade");
}

void PanelDecoration::Btn_Use() {
    if (!data_ || !data_->IsOwn()) return;
    DecorationItem* item = item_.get();
    // The row goes first: it finds the cell to reset by the slot's current id, which SetDecoration
    // below overwrites.
    if (item)
        if (DecorationPartItem* row = item->parent()) row->OnUse(item);
    ShowState(State::Using);
    if (!part_) return;
    part_->SetDecoration(data_->data.id);
    EconomyHooks::Get().ChangeFace(part_->data.room, part_->data.type, data_->data.id);
    // The score sums the decorations in use, so it is counted after the slot has its new id.
    DataManager::GetModle<DecorationPart>()->CountScore();
    EconomyHooks::Get().RedPointUpdate(EconomyRedPoint::Level);
    EconomyHooks::Get().RedPointUpdate(EconomyRedPoint::Task);
}

}  // namespace game
