// The recipe shop: six dishes on offer, renewed every five minutes, for 10 money or by an ad.
#pragma once
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/shop/ShopItem.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelShop : public UIWindowBase {
public:
    std::vector<engine::Ref<ShopItem>> items;
    engine::Ref<engine::Text> countDown;
    engine::Ref<engine::Text> nameText, soldText, buyText, scoreText, saleText, typeText;
    std::vector<engine::Ref<engine::GameObject>> stars;

    void OnInit() override;
    void OnOpen() override;
    void LoadShopItem();
    // The description of a dish not owned (an owned dish leaves the area as it is).
    void Show_Des(DishHindle* data);
    void UpdateSuccess(bool isAd);
    // The countdown text for a given time left ("mm:ss").
    static std::string CountDownText(engine::TimeSpan left);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Update() override;

private:
    void Btn_Update();
    void Btn_AdUpdate();
};

}  // namespace game
