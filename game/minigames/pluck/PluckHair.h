// One stray hair on the chef's face: it moves only along its own pull direction, never back past its root,
// and comes out once pulled far enough.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
class Image;
}

namespace game {

class PanelPluck;

class PluckHair : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> tip;  // the hint shown on this hair
    engine::Ref<PanelPluck> panel;
    engine::Vec2 initPos;
    engine::Vec2 outDir{0, 1};  // straight up turned by the hair's rotation
    float outDis = 30;
    engine::Vec2 last;
    bool hasComplete = false;

    // Back in place and whole: not out, opaque white, at its rest position, shown.
    void OnStart();
    // How far it has been pulled from its rest position.
    float Pulled() const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;

private:
    bool measured_ = false;
    void Measure();
};

}  // namespace game
