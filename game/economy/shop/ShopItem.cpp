// One recipe-shop slot.
#include "game/economy/shop/ShopItem.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/Feedback.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/UiLinks.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/packs/PanelAdGet.h"
#include "game/economy/shop/PanelShop.h"
#include "game/ui/feedback/EarnFx.h"

namespace game {

LK_REGISTER_COMPONENT(ShopItem);

void ShopItem::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    uilinks::Link(fields, ctx, "nameText", nameText);
    uilinks::Link(fields, ctx, "dishIcon", dishIcon);
    uilinks::Link(fields, ctx, "ownedObj", ownedObj);
    uilinks::Link(fields, ctx, "buyObj", buyObj);
    uilinks::Link(fields, ctx, "costIcon", costIcon);
    uilinks::Link(fields, ctx, "costText", costText);
    uilinks::Link(fields, ctx, "btnBg", btnBg);
    uilinks::Link(fields, ctx, "buyBtn", buyBtn);
    uilinks::Link(fields, ctx, "desBtn", desBtn);
    if (auto it = fields.find("btnSprites"); it != fields.end() && it->is_array())
        btnSprites = it->get<std::vector<std::string>>();
}

void ShopItem::Start() {
    if (engine::Button* b = buyBtn.get()) b->onClick.Add([this] { Btn_Buy(); });
    if (engine::Button* b = desBtn.get()) b->onClick.Add([this] { Btn_Des(); });
}

void ShopItem::OnShow(PanelShop* shop, DishHindle* dish) {
    shop_ = shop;
    dish_ = dish;
    if (engine::Text* t = nameText.get()) t->setText(dish ? dish->data.name : std::string());
    FitName();
    ShowState();
}

// The slot has room for one line above the price: a long name (several English ones) would wrap onto the button.
void ShopItem::FitName() { uilinks::FitOneLine(nameText.get(), nameFontSize_); }

void ShopItem::ShowState() {
    if (!dish_) return;
    if (engine::Image* i = dishIcon.get()) i->SetSpriteByName(dish_->SpriteName());
    // The detail area only describes a dish still to buy, so an owned slot has no detail button to press.
    if (engine::Button* des = desBtn.get()) des->gameObject()->SetActive(!dish_->IsUnlock());
    if (dish_->IsUnlock()) {
        uilinks::SetActive(ownedObj, true);
        uilinks::SetActive(buyObj, false);
        return;
    }
    const bool money = dish_->data.unlockCurrency == Currency::Money;
    if (engine::Image* i = costIcon.get()) i->SetSpriteByName(money ? "money" : "coin");
    if (engine::Text* t = costText.get()) t->setText(std::to_string(dish_->data.unlockPrice));
    if (engine::Image* i = btnBg.get(); i && btnSprites.size() >= 2) i->SetSpriteByName(btnSprites[money ? 0 : 1]);
    uilinks::SetActive(ownedObj, false);
    uilinks::SetActive(buyObj, true);
}

void ShopItem::Btn_Des() {
    if (PanelShop* shop = shop_.get()) shop->Show_Des(dish_);
}

void ShopItem::Btn_Buy() {
    if (!dish_ || dish_->IsUnlock()) return;
    const Currency currency = dish_->data.unlockCurrency;
    const int price = dish_->data.unlockPrice;
    if (PlayerInfo::Inst().CoinDeal(-price, currency)) {
        BuySuccess();
        return;
    }
    engine::Ref<ShopItem> self(this);
    DishHindle* dish = dish_;
    PanelAdGet::Open(currency, price, [self, dish] {
        // The slot may show another offer by the time the ad ends: buy the dish that was asked for.
        // Bought meanwhile (and maybe upgraded since): a late answer must not set it back to level 0.
        if (dish->IsUnlock()) return;
        if (self && self->dish_ == dish)
            self->BuySuccess();
        else
            GrantDish(dish);
    });
}

void ShopItem::BuySuccess() {
    if (!dish_) return;
    dish_->SetLevel(0);
    ShowState();
    GrantDish(dish_);
    if (engine::Image* i = dishIcon.get()) EarnFx::Celebrate(i->gameObject());
}

void ShopItem::GrantDish(DishHindle* dish) {
    dish->SetLevel(0);
    DataManager::GetModle<Dish>()->CountScore();
    EconomyHooks& hooks = EconomyHooks::Get();
    hooks.CompleteTask(TaskType::BuyDish);
    hooks.RedPointUpdate(EconomyRedPoint::Level);
    feedback::Report(Custom_Event::Buy_Dish, {{"菜谱id", SDK_GA_Manager::Pad(dish->data.order, 3)}});
}

}  // namespace game
