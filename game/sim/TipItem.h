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

    void ShowTip(const std::string& tip);
    // Stops the animation (the tip goes back to the pool).
    void StopAnim();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnDisable() override { StopAnim(); }

private:
    engine::Routine Animate();
};

}  // namespace game
