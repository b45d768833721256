// Toggle group membership and the one-on rule.
#include "engine/ui/ToggleGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Tracks the registered toggles and, when one reports itself on, turns the others off by writing
// their state directly. Toggle calls Register, Unregister and NotifyOn; the group never picks a
// toggle to turn on itself.
LK_REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyOn(Toggle* on, bool notify) {
    // Iterates a copy because a listener may enable or disable toggles, which changes toggles_
    // during the loop.
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (auto& r : snapshot) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted for the loop, since Toggle::Set would otherwise refuse to turn off the last active
    // toggle.
    allowSwitchOff = true;
    for (auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.get()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::Read(const Json& f, TemplateContext&) { uijson::Get(f, "allowSwitchOff", allowSwitchOff); }

}  // namespace engine
