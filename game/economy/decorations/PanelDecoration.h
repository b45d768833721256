// The decoration dialog: one decoration's texts and bonus, and buying (coins, money or an ad) or using it.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/economy/decorations/DecorationItem.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class DecorationHindle;
class DecorationPartHindle;

class PanelDecoration : public UIWindowBase {
public:
    using State = DecorationItem::State;

    void OnInit() override;

    // From a renovation cell.
    void ShowDecoration(DecorationItem* item, bool isUsing);
    // From a room's slot object: no cell, not in use.
    void ShowDecoration(DecorationHindle* data, DecorationPartHindle* part);
    void ShowState(State state);

    void Btn_Buy();
    void Btn_AdBuy();
    void Btn_Use();
    void BuySuccess();

    DecorationHindle* data() const { return data_; }
    State state() const { return state_; }

private:
    void Show(bool isUsing);
    std::function<void()> Completion();

    engine::Ref<DecorationItem> item_;
    DecorationHindle* data_ = nullptr;
    DecorationPartHindle* part_ = nullptr;
    State state_ = State::Own;
};

}  // namespace game
