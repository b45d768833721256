// A UI input event: which window, which component, what gesture, and an optional extra text.
#pragma once
#include <string>

#include "game/ui/IInputEventBase.h"
#include "game/ui/InputUIEventType.h"

namespace game {

class InputUIEventBase : public IInputEventBase {
public:
    InputUIEventBase() = default;
    InputUIEventBase(std::string uiName, std::string componentName, InputUIEventType eventType,
                     std::string parameter = {});

    std::string name;            // the window name
    std::string componmentName;  // the component's name
    InputUIEventType type = InputUIEventType::Click;
    std::string pram;  // empty when none

    // Window + "." + component + "." + pram + "." + the type's word, e.g. "PanelHome.Btn_Shop..Click".
    static std::string GetEventKey(const std::string& uiName, const std::string& componentName,
                                   InputUIEventType type, const std::string& pram = {});
    std::string GetEventKey() override;
    std::string Serialize() override;
    void Reset() override;
};

}  // namespace game
