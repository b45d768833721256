// Reports press, release and (once per press) a long press on its object.
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"
#include "game/ui/InputUIEventType.h"

namespace game {

class LongPressAcceptor : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    float LongPressTime = 1;  // seconds held before LongPress is reported (strictly more than this)
    float m_Timer = 0;
    bool isPress = false;
    bool isDispatch = false;  // LongPress already reported for this press
    std::function<void(InputUIEventType)> OnLongPress;

    void ResetAcceptor();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

    // The per-frame step, public so tests and owners can drive it with a chosen frame time.
    void Tick(float deltaTime);

protected:
    void OnEnable() override { ResetAcceptor(); }
    void Update() override;

private:
    void Report(InputUIEventType type);
};

}  // namespace game
