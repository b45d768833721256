// Toggle value changes and their group rules.
#include "engine/ui/Toggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Holds one on/off value and passes clicks and both setters through Set, which applies the group's
// rule, stores the value, shows the graphic, then tells the group and finally the listeners.
// Registration follows activity: enabling joins the group, while disabling or destruction leaves
// it. Read writes the starting value straight into isOn_, and link callbacks supply the graphic
// and the group.
LK_REGISTER_COMPONENT(Toggle);

Toggle::~Toggle() {
    if (auto* g = group_.get()) g->Unregister(this);
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (auto* old = group_.get()) old->Unregister(this);
    group_ = g;
    // An inactive toggle only remembers its group here; OnEnable registers it.
    if (g && isActiveAndEnabled()) {
        g->Register(this);
        if (isOn_) g->NotifyOn(this, true);
    }
}

void Toggle::OnEnable() {
    if (auto* g = group_.get()) {
        g->Register(this);
        if (isOn_) g->NotifyOn(this, true);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (auto* g = group_.get()) g->Unregister(this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group without switch-off stays on.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool otherOn = false;
        // This toggle still counts as on here, so it has to be left out of the search.
        for (Toggle* t : g->ActiveToggles()) otherOn |= t != this;
        if (!otherOn) return;
    }
    // Stored before NotifyOn, so listeners of the toggles being switched off already see this one
    // on.
    isOn_ = on;
    ShowGraphic();
    if (on && g && isActiveAndEnabled()) g->NotifyOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (GameObject* go = graphic.get()) go->SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::Read(const Json& f, TemplateContext& ctx) {
    Selectable::Read(f, ctx);
    uijson::Get(f, "isOn", isOn_);
    if (f.contains("graphic") && f["graphic"].is_string())
        ctx.Link(f["graphic"].get<std::string>(), [this](GameObject* go) {
            graphic = go;
            ShowGraphic();
        });
    if (f.contains("group") && f["group"].is_string())
        ctx.Link(f["group"].get<std::string>(), [this](GameObject* go) {
            if (go) SetGroup(go->GetComponent<ToggleGroup>());
        });
}

}  // namespace engine
