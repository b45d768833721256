// The currency mall: every gift pack's tile, the claim buttons and the discount pop-up.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"
#include "game/economy/packs/PayAwardItem.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelGetCoin : public UIWindowBase {
public:
    engine::Ref<engine::Text> tipText;
    Currency currency = Currency::Coin;
    long long num = 0;
    std::vector<engine::Ref<PayAwardItem>> items;
    // The list the tiles stand in, laid out in rows by sibling order.
    engine::Ref<engine::GameObject> tileContent;
    int columns = 2;
    float cellWidth = 440, cellHeight = 330, spacing = 20;

    void OnInit() override;
    void OnOpen() override;
    void ShowUpdate();
    void Pay(PayAwardItem* item);
    void PaySuccess(PayAwardItem* item);

    void EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) override;
    void ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    void LayoutTiles();
};

}  // namespace game
