// One floating tip: pops up, waits a second, rises and fades, then leaves the stack.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class TipItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> flyRect;

    // The pill fits its text: padding around it, no narrower than minSize, wrapping at maxWidth (template
    // fields "padding", "minSize", "maxWidth").
    engine::Vec2 padding{36, 12};
    engine::Vec2 minSize{360, 68};
    float maxWidth = 880;

    void ShowTip(const std::string& tip);
    // The pill's height once its text is set.
    float height() const { return height_; }
    // Stops the animation (the tip goes back to the pool).
    void StopAnim();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnDisable() override { StopAnim(); }

private:
    engine::Routine Animate();
    void FitToText();
    float height_ = 0;
};

}  // namespace game
