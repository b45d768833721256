// Long-press detection.
#include "game/ui/LongPressAcceptor.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

// Measures how long a press is held. OnPointerDown marks the press, Update feeds the frame time to
// Tick, which reports LongPress once the limit is passed, and OnPointerUp clears the state and
// reports the release. Report logs a callback's standard exceptions.
LK_REGISTER_COMPONENT(LongPressAcceptor);

void LongPressAcceptor::Read(const engine::Json& fields, engine::TemplateContext&) {
    LongPressTime = fields.value("LongPressTime", LongPressTime);
}

void LongPressAcceptor::ResetAcceptor() {
    m_Timer = 0;
    isPress = false;
    isDispatch = false;
}

void LongPressAcceptor::Report(InputUIEventType type) {
    if (!OnLongPress) return;
    try {
        OnLongPress(type);
    } catch (const std::exception& e) {
        engine::Log::Errorf("LongPressAcceptor {} {}: {}", gameObject() ? gameObject()->name() : "?",
                            InputUIEventTypeName(type), e.what());
    }
}

void LongPressAcceptor::OnPointerDown(engine::PointerEventData&) {
    isPress = true;
    Report(InputUIEventType::PressDown);
}

void LongPressAcceptor::OnPointerUp(engine::PointerEventData&) {
    // Cleared before the report, so the callback already finds the acceptor idle.
    ResetAcceptor();
    Report(InputUIEventType::PressUp);
}

void LongPressAcceptor::Update() { Tick(engine::Time::deltaTime()); }

void LongPressAcceptor::Tick(float deltaTime) {
    if (!isPress || isDispatch) return;
    m_Timer += deltaTime;
    // With the limit at 1 and frames of 0.5 s, the second frame's 1.0 is not enough; the third, at
    // 1.5, reports.
    if (m_Timer > LongPressTime) {
        // Set before the report, so a callback that calls Tick cannot trigger a second one.
        isDispatch = true;
        Report(InputUIEventType::LongPress);
    }
}

}  // namespace game
