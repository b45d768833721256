// One slot of the recipe shop: a dish on offer, owned or for sale, with its buy and detail buttons.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DishHindle;
class PanelShop;

class ShopItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> dishIcon;  // the dish's picture
    engine::Ref<engine::GameObject> ownedObj;
    engine::Ref<engine::GameObject> buyObj;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Image> btnBg;
    // The buy button's background: [0] for money, [1] for coins.
    std::vector<std::string> btnSprites;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Button> desBtn;

    DishHindle* dish() const { return dish_; }
    void OnShow(PanelShop* shop, DishHindle* dish);
    void Btn_Des();
    void Btn_Buy();
    void BuySuccess();
    // What a purchase does besides the slot: the dish on the menu at level 0, the score, the task, the red dot,
    // the event.
    static void GrantDish(DishHindle* dish);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Start() override;

private:
    void ShowState();
    void FitName();
    engine::Ref<PanelShop> shop_;
    int nameFontSize_ = 0;  // the template's size; long names are drawn smaller, never larger
    DishHindle* dish_ = nullptr;
};

}  // namespace game
