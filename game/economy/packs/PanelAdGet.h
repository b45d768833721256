// The "not enough" window: a payment came up short; one rewarded ad does the action for free, or, where money
// can pay, the best gift pack for the amount can be bought.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"
#include "game/economy/packs/PayAwardHindle.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelAdGet : public UIWindowBase {
public:
    engine::Ref<engine::Text> tip;
    engine::Ref<engine::Text> payText;

    // Opens the window for a payment that lacked `num` of `currency`; `complete` is what the payment would
    // have led to. Every shop, upgrade and purchase that comes up short calls this.
    static PanelAdGet* Open(Currency currency, std::int64_t num, std::function<void()> complete);

    void ShowTip(Currency currency, std::int64_t num, std::function<void()> complete);
    // Whether the window offers the pack for money ("Pay" and its price): only where a money payment exists,
    // and never in ad mode.
    static bool OffersPayment();
    // The pack the "Pay" button buys (null before ShowTip).
    PayAwardHindle* pay() const { return pay_; }

    void OnInit() override;
    void OnOpen() override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    void Btn_Ad();
    void Btn_Pay();
    void Close();

    std::function<void()> complete_;
    PayAwardHindle* pay_ = nullptr;
};

}  // namespace game
