// A seed store offer.
#include "game/sim/farm/SeedItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "game/data/DataTool.h"
#include "game/data/LanguageManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/TextFormat.h"
#include "game/economy/UiLinks.h"
#include "game/sim/SimHooks.h"
#include "game/ui/feedback/Tips.h"
#include "game/sim/farm/CropHindle.h"
#include "game/sim/farm/Land.h"
#include "game/sim/farm/PanelSeedStore.h"

namespace game {

// Shows one seed offer and sells it for coins. OnShow stores the crop and the offer's position and
// fills in the texts, and Btn_Buy uses both later: it takes the price, adds a seed to the crop's
// stock, reports the position to the store and switches the offer to its bought look. That look is
// also what blocks a second sale.
LK_REGISTER_COMPONENT(SeedItem);

void SeedItem::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    uilinks::Link(f, ctx, "nameText", nameText);
    uilinks::Link(f, ctx, "ripeText", ripeText);
    uilinks::Link(f, ctx, "worthText", worthText);
    uilinks::Link(f, ctx, "soldText", soldText);
    uilinks::Link(f, ctx, "icon", icon);
    uilinks::LinkList(f, ctx, "objs", objs);
    uilinks::Link(f, ctx, "buyBtn", buyBtn);
}

void SeedItem::Awake() {
    // The handler holds a Ref and tests it at each click, so it does nothing once the component is
    // gone.
    engine::Ref<SeedItem> self(this);
    if (auto* b = buyBtn.get())
        b->onClick.Add([self] {
            if (self) self->Btn_Buy();
        });
}

std::string SeedItem::RipeText(int seconds) {
    // The growth bar's form: a crop of twelve hours reads "12:00:00", not "720:00".
    return Land::SpanText(engine::TimeSpan::FromSeconds(seconds));
}

void SeedItem::OnShow(CropHindle* crop, int state, int i) {
    data = crop;
    index = i;
    // A null crop leaves the earlier texts and picture in place, but data is already null, so
    // Btn_Buy returns at once.
    if (!crop) return;
    const CropData& d = crop->data;
    if (nameText) nameText->setText(d.seedName);
    if (engine::Image* im = icon.get()) {
        im->SetSpriteByName("crop_" + std::to_string(d.id) + "_seed");
        im->SetNativeSize();
    }
    if (ripeText) ripeText->setText(FormatText(LanguageManager::GetLanguage("szzq"), {RipeText(d.ripeTime)}));
    // Prices in the wallet's short form (1.5K, 1.5万), as the home screen shows the balance they come out of.
    if (worthText) worthText->setText(FormatText(LanguageManager::GetLanguage("jiazhi"), {DataTool::FormatCurrency(d.award, 2)}));
    if (soldText) soldText->setText(DataTool::FormatCurrency(d.sold, 2));
    ShowState(state);
}

void SeedItem::ShowState(int state) {
    // Shows the one object whose position equals the state and hides the others; a state outside
    // the list hides them all.
    for (size_t k = 0; k < objs.size(); ++k) uilinks::SetActive(objs[k], static_cast<int>(k) == state);
}

void SeedItem::Btn_Buy() {
    if (!data) return;
    // Each offer sells once, even to a quick second tap.
    if (objs.size() > 1 && objs[1] && objs[1]->activeSelf()) return;
    // The price goes in as a negative amount, so a price of 300 is a deal of -300. A refused deal
    // returns here, before the stock or the offer has changed.
    if (!PlayerInfo::Inst().CoinDeal(-data->data.sold, Currency::Coin)) {
        std::string text = LanguageManager::GetLanguage("jbbg");
        if (auto& tip = SimHooks::Get().showTip) tip(text);
        else if (Tips* t = Tips::Inst()) t->ShowTips(text);
        return;
    }
    data->SetSeedNum(data->SeedNum() + 1);
    if (PanelSeedStore* s = store.get()) s->MarkBought(index);
    ShowState(1);
}

}  // namespace game
