// Button click registration records.
#include "game/ui/InputButtonClickRegisterInfo.h"

namespace game {

// Extends the listener record with a click action, put on and taken off a button through one
// binding shared by all records; clickId_ holds the action's id, with 0 meaning none is attached.
InputButtonClickRegisterInfo::ClickBinding& InputButtonClickRegisterInfo::Binding() {
    static ClickBinding binding;
    return binding;
}

void InputButtonClickRegisterInfo::OnPup() {
    InputEventRegisterInfo::OnPup();
    m_button.Reset();
    m_OnClick = nullptr;
    clickId_ = 0;
}

void InputButtonClickRegisterInfo::AddListener() {
    InputEventRegisterInfo::AddListener();
    // A nonzero clickId_ keeps a repeated call from adding the action twice.
    if (clickId_ || !m_button || !m_OnClick || !Binding().add) return;
    clickId_ = Binding().add(*m_button, m_OnClick);
}

void InputButtonClickRegisterInfo::RemoveListener() {
    InputEventRegisterInfo::RemoveListener();
    if (clickId_ && m_button && Binding().remove) Binding().remove(*m_button, clickId_);
    clickId_ = 0;
}

}  // namespace game
