// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
//
// Template fields: "allowSwitchOff" (bool, default false).
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);

    void Read(const Json& fields, TemplateContext& ctx) override;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* t, bool notify);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
