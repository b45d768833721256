// The dish dialog.
#include "game/economy/dishes/PanelDish.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/Feedback.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/UiLinks.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/dishes/DishItem.h"
#include "game/economy/packs/PanelAdGet.h"
#include "game/ui/PlaySound.h"
#include "game/ui/UIManager.h"
#include "game/ui/feedback/EarnFx.h"

namespace game {

// Shows a dish beside its next level and carries out the upgrade. ShowDish binds the dialog to a
// menu row and its dish, and ShowUpdate redraws the figures that change with the level.
// Btn_Upgrade tries to pay with coins first and otherwise opens the ad dialog with a callback.
// Both ways end in RaiseLevel, which changes the dish and informs the rest of the game, while
// UpgradeSuccess adds the redraw of the dialog and the row.
LK_REGISTER_COMPONENT(PanelDish);

void PanelDish::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    uilinks::LinkList(fields, ctx, "stars", stars);
    uilinks::Link(fields, ctx, "nameText", nameText);
    uilinks::Link(fields, ctx, "dishIcon", dishIcon);
    uilinks::Link(fields, ctx, "describeText", describeText);
    uilinks::Link(fields, ctx, "costText", costText);
    uilinks::Link(fields, ctx, "saleText", saleText);
    uilinks::Link(fields, ctx, "priceText", priceText);
    uilinks::Link(fields, ctx, "scoreText", scoreText);
    uilinks::Link(fields, ctx, "nextPriceText", nextPriceText);
    uilinks::Link(fields, ctx, "nextScoreText", nextScoreText);
    uilinks::Link(fields, ctx, "upgradeText", upgradeText);
}

void PanelDish::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this); });
    AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
}

void PanelDish::ShowDish(DishItem* item) {
    item_ = item;
    // A null row, or a row without a dish, leaves the dialog unbound, and the methods below then
    // return early.
    dish_ = item ? item->dish() : nullptr;
    if (!dish_) return;
    if (engine::Text* t = nameText.get()) t->setText(dish_->data.name);
    if (engine::Image* i = dishIcon.get()) i->SetSpriteByName(dish_->SpriteName());
    if (engine::Text* t = describeText.get()) t->setText(dish_->data.describe);
    if (dish_->IsUnlock()) ShowUpdate();
}

void PanelDish::ShowUpdate() {
    if (!dish_) return;
    const DishData& d = dish_->data;
    const int level = dish_->Level();
    for (size_t i = 0; i < stars.size(); ++i) uilinks::SetActive(stars[i], level >= static_cast<int>(i));
    if (engine::Text* t = costText.get()) t->setText(std::to_string(d.buyPrice));
    if (engine::Text* t = saleText.get()) t->setText(std::to_string(dish_->Sale()));
    if (engine::Text* t = priceText.get()) t->setText(std::to_string(DishHindle::At(d.soldPrice, level)));
    if (engine::Text* t = scoreText.get()) t->setText(std::to_string(DishHindle::At(d.scores, level)));
    const bool top = dish_->IsMax();
    // At the top level there is no next entry to read, so these texts are left alone and their
    // objects are hidden below.
    if (!top) {
        if (engine::Text* t = nextPriceText.get()) t->setText(std::to_string(DishHindle::At(d.soldPrice, level + 1)));
        if (engine::Text* t = nextScoreText.get()) t->setText(std::to_string(DishHindle::At(d.scores, level + 1)));
        if (engine::Text* t = upgradeText.get()) t->setText(std::to_string(DishHindle::At(d.upgradePrice, level + 1)));
    }
    GetObject("nextPrice")->SetActive(!top);
    GetObject("nextScore")->SetActive(!top);
    GetObject("Upgrade")->SetActive(!top);
    GetObject("maxLevel")->SetActive(top);
}

void PanelDish::Btn_Upgrade() {
    if (!dish_ || !dish_->IsUnlock() || dish_->IsMax()) return;
    // Prices are indexed by the level they lead to: a dish at level 1 pays upgradePrice[2], the
    // same figure that upgradeText shows.
    const int cost = DishHindle::At(dish_->data.upgradePrice, dish_->Level() + 1);
    if (PlayerInfo::Inst().CoinDeal(-cost, Currency::Coin)) {
        UpgradeSuccess();
        return;
    }
    // The callback may run after the dialog is gone or shows another dish, so it takes a checked
    // reference to the dialog plus the dish and level of this press. The dish is a plain pointer
    // and must stay alive until then. The callback itself takes no coins.
    engine::Ref<PanelDish> self(this);
    DishHindle* dish = dish_;
    const int level = dish_->Level();
    PanelAdGet::Open(Currency::Coin, cost, [self, dish, level] {
        // The upgrade the player asked for, even if the dialog moved on to another dish meanwhile; none when
        // that dish has been raised since.
        if (dish->Level() != level) return;
        // UpgradeSuccess works on the dialog's current dish, so it fits only while that is still
        // the dish asked for; otherwise the dish is raised without a redraw here.
        if (self && self->dish_ == dish)
            self->UpgradeSuccess();
        else
            RaiseLevel(dish);
    });
}

void PanelDish::UpgradeSuccess() {
    if (!dish_ || dish_->IsMax()) return;
    RaiseLevel(dish_);
    ShowUpdate();
    if (engine::Image* i = dishIcon.get()) EarnFx::Celebrate(i->gameObject());
    // The row may have been given another dish since the dialog opened, so it is redrawn only if
    // it still shows this one.
    if (DishItem* row = item_.get(); row && row->dish() == dish_) row->ShowUpdate();
}

// Checks ownership and the top level again, since it can be called without the dialog. A dish at
// level 3 goes to 4 and then stops there.
void PanelDish::RaiseLevel(DishHindle* dish) {
    if (!dish || !dish->IsUnlock() || dish->IsMax()) return;
    dish->SetLevel(dish->Level() + 1);
    // Comes after SetLevel, so that the count sees the new level.
    DataManager::GetModle<Dish>()->CountScore();
    EconomyHooks& hooks = EconomyHooks::Get();
    hooks.CompleteTask(TaskType::UpgradeDish);
    hooks.RedPointUpdate(EconomyRedPoint::Level);
    feedback::Vibrate(100);
    feedback::Report(Custom_Event::Upgrade_Dish,
                     {{"菜品id", SDK_GA_Manager::Pad(dish->data.order, 3)}, {"店铺等级", feedback::LevelParam()}});
    PlaySound::Play(PlaySound::Source::Game, "cpupgrade");
}

}  // namespace game
