// The tutorial window: the hint box with its typed text, the skip button, the pointing hand, the darkening
// and a full-screen catcher that ends a step on a press.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/tweens/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/data/GuideItem.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelGuide : public UIWindowBase {
public:
    // Where the hand sits on its target before the step's own offset.
    static constexpr float kHandX = 112, kHandY = -80;

    engine::Ref<engine::GameObject> skip;
    engine::Ref<engine::GameObject> tip;  // the hint box
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::GameObject> hind;  // the pointing hand
    engine::Ref<engine::GameObject> obj;   // the darkening
    engine::Ref<engine::GameObject> catcher;
    engine::TweenHandle tweener;
    float tipSpeed = 10;  // characters a second
    // The range of the hint box's anchored y: it sits as low as it can without covering what the step
    // shows or wants pressed, trying places upwards by kTipStep.
    float tipLowY = 300, tipHighY = 1250;
    static constexpr float kTipStep = 25;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
    void OnInit() override;
    void OnClose() override;
    // Shows a step: skip, hint box and its typing, the catcher's state; the hand waits for its target.
    void Load(const GuideItem& item);
    void SetHindPos(engine::GameObject* parent, engine::Vec2 offset);
    // Moves the hint box off `shown`, now or later in the step (a room view still sliding towards the
    // control brings it under the box only after it was placed).
    void KeepClear(engine::GameObject* shown);
    // The hint box with its name tab, in world units.
    engine::Rect TipRect() const;
    bool IsTyping() const { return tweener.IsActive(); }
    void FinishTyping();
    void ShowDark(bool shown);
    // No step is on screen while the tutorial waits for the game (a crop to ripen, a guest to finish): the
    // darkening, the catcher, the hint box and the hand make way, so the player can do what the last hint
    // asked. The next step's Load brings them back.
    void Rest();
    bool CatcherPressable() const;
    // The hand back under the window, hidden.
    void HideHand();

protected:
    void Update() override;

private:
    bool Covers(engine::GameObject* shown) const;
    // How much of what the step keeps clear the box covers where it stands now.
    float CoveredArea() const;
    // Puts the box at the lowest place that covers nothing kept clear, or else where it covers least.
    void Place();
    // What the current step shows or wants pressed, watched until the step ends.
    std::vector<engine::Ref<engine::GameObject>> keepClear_;
};

}  // namespace game
