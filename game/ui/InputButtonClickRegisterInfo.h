// A registration record that also adds its click action to a button, and takes both away together.
#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/InputEventRegisterInfo.h"

namespace game {

class InputButtonClickRegisterInfo : public InputEventRegisterInfo {
public:
    // How a click action is put on and taken off a button object. Filled in by the UI widget layer,
    // which owns the button class; without it the record registers its listener only.
    struct ClickBinding {
        std::function<int(engine::GameObject& button, std::function<void()> action)> add;
        std::function<void(engine::GameObject& button, int actionId)> remove;
    };
    static ClickBinding& Binding();

    engine::Ref<engine::GameObject> m_button;
    std::function<void()> m_OnClick;

    void OnPup() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    int clickId_ = 0;
};

}  // namespace game
