// An on/off switch: a tap flips it (within a group, turning one on turns the others off); shows its check
// graphic while on.
//
// Template fields (besides Selectable's): "isOn" (bool), "graphic" (path of the check mark object, shown
// while on), "group" (path of the ToggleGroup object).
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    Listeners<bool> onValueChanged;
    Ref<GameObject> graphic;

    bool isOn() const { return isOn_; }
    // Sets the value and tells the listeners when it changed.
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

    void Read(const Json& fields, TemplateContext& ctx) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
