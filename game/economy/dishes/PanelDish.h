// The dish dialog: an owned dish's figures now and after the next level, and its upgrade.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class DishHindle;
class DishItem;

class PanelDish : public UIWindowBase {
public:
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::Text> nameText, describeText, costText, saleText, priceText, scoreText;
    engine::Ref<engine::Text> nextPriceText, nextScoreText, upgradeText;
    engine::Ref<engine::Image> dishIcon;  // the dish's picture

    void OnInit() override;
    void ShowDish(DishItem* item);
    void ShowUpdate();
    void Btn_Upgrade();
    void UpgradeSuccess();
    // What an upgrade does besides the dialog: the level, the score, the task, the red dot, the feedback.
    static void RaiseLevel(DishHindle* dish);
    DishHindle* dish() const { return dish_; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    engine::Ref<DishItem> item_;
    DishHindle* dish_ = nullptr;
};

}  // namespace game
