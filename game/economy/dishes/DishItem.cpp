// One menu row.
#include "game/economy/dishes/DishItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/economy/UiLinks.h"
#include "game/economy/dishes/DishHindle.h"
#include "game/economy/dishes/PanelDish.h"
#include "game/ui/UIManager.h"

namespace game {

// Fills one menu row from a dish and turns a tap on an owned row into the dish dialog. OnShow
// binds the row to a dish, and ShowUpdate redraws it from that dish's current values. The dialog
// receives the row itself, so that it can call ShowUpdate again after an upgrade. The row keeps a
// plain pointer, so the dish must outlive the binding.
LK_REGISTER_COMPONENT(DishItem);

void DishItem::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    uilinks::LinkList(fields, ctx, "states", states);
    uilinks::LinkList(fields, ctx, "stars", stars);
    uilinks::Link(fields, ctx, "nameText", nameText);
    uilinks::Link(fields, ctx, "dishIcon", dishIcon);
    uilinks::Link(fields, ctx, "costText", costText);
    uilinks::Link(fields, ctx, "saleText", saleText);
    uilinks::Link(fields, ctx, "scoreText", scoreText);
    uilinks::Link(fields, ctx, "priceText", priceText);
    uilinks::Link(fields, ctx, "describeText", describeText);
}

void DishItem::Start() {
    if (engine::Button* b = gameObject()->GetComponent<engine::Button>()) b->onClick.Add([this] { OnClick(); });
}

void DishItem::OnShow(DishHindle* dish) {
    dish_ = dish;
    ShowUpdate();
}

void DishItem::ShowUpdate() {
    if (!dish_) return;
    const bool owned = dish_->IsUnlock();
    if (engine::Image* i = dishIcon.get()) i->SetSpriteByName(dish_->SpriteName());
    // The name shows on both faces.
    if (engine::Text* t = nameText.get()) t->setText(dish_->data.name);
    // Runs after setText, because the fit depends on the name just set.
    uilinks::FitOneLine(nameText.get(), nameFontSize_);
    // Only the face about to be shown is filled; the other keeps its old text.
    if (owned) {
        if (engine::Text* t = costText.get()) t->setText(std::to_string(dish_->data.buyPrice));
        if (engine::Text* t = saleText.get()) t->setText(std::to_string(dish_->Sale()));
        if (engine::Text* t = scoreText.get()) t->setText(std::to_string(dish_->Score()));
        if (engine::Text* t = priceText.get()) t->setText(std::to_string(dish_->SoldPrice()));
    } else if (engine::Text* t = describeText.get()) {
        t->setText(dish_->data.describe);
    }
    // Without both faces linked, neither is switched.
    if (states.size() >= 2) {
        uilinks::SetActive(states[0], owned);
        uilinks::SetActive(states[1], !owned);
    }
    // Star i lights from level i up: level 2 lights stars 0, 1 and 2, and level -1 lights none.
    for (size_t i = 0; i < stars.size(); ++i) uilinks::SetActive(stars[i], dish_->Level() >= static_cast<int>(i));
}

void DishItem::OnClick() {
    if (!dish_ || !dish_->IsUnlock()) return;
    if (PanelDish* panel = UIManager::OpenUIWindow<PanelDish>()) panel->ShowDish(this);
}

}  // namespace game
