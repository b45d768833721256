// UI event keys and text form.
#include "game/ui/InputUIEventBase.h"

#include "engine/core/Json.h"

namespace game {

// Builds a UI event's key from its fields and writes the event as JSON. EventKey in the base
// caches the key, so a field changed after its first use does not alter the key until Reset clears
// it.
InputUIEventBase::InputUIEventBase(std::string uiName, std::string componentName, InputUIEventType eventType,
                                   std::string parameter)
    : name(std::move(uiName)),
      componmentName(std::move(componentName)),
      type(eventType),
      pram(std::move(parameter)) {}

std::string InputUIEventBase::GetEventKey(const std::string& uiName, const std::string& componentName,
                                          InputUIEventType type, const std::string& pram) {
    // With pram "3", the parts PanelHome, Btn_Shop and Click give "PanelHome.Btn_Shop.3.Click".
    return uiName + "." + componentName + "." + pram + "." + InputUIEventTypeName(type);
}

std::string InputUIEventBase::GetEventKey() { return GetEventKey(name, componmentName, type, pram); }

std::string InputUIEventBase::Serialize() {
    // The key comes first because an override of GetEventKey may set type, which is read further
    // down.
    engine::Json j{{"key", EventKey()},
                   {"name", name},
                   {"componmentName", componmentName},
                   {"type", InputUIEventTypeName(type)},
                   {"pram", pram}};
    return j.dump();
}

void InputUIEventBase::Reset() {
    // The type is kept; a derived event whose type varies has to restore it in its own Reset.
    IInputEventBase::Reset();
    name.clear();
    componmentName.clear();
    pram.clear();
}

}  // namespace game
