// One tile of the currency mall: a pack's amounts, its price or ad progress, the sold-out cover, the claim
// button with its red dot, and for the timed packs the countdown to the next claim.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class PanelGetCoin;
class PayAwardHindle;

class PayAwardItem : public engine::Behaviour {
public:
    int awardIndex = 0;
    engine::Ref<engine::Text> tipText;
    // The pack's own text from its record (what it is called on the tile).
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> payText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::GameObject> maskObj;
    engine::Ref<engine::GameObject> claimBtn;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::GameObject> adObj;
    PayAwardHindle* data = nullptr;
    engine::Ref<PanelGetCoin> panel;

    // Timed packs sold out during one refresh of the mall (they go to the end of the list).
    static inline int getNum = 0;

    void OnShow();
    // The claim button, its red dot and the countdown of a free pack.
    void SpecialShow();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetCovered(bool soldOut);
};

}  // namespace game
