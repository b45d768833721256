// Per-layer stacks of open windows (Fixed, Normal, TopBar, PopUp), newest last.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/UIType.h"

namespace game {

class UIWindowBase;

class UIStackManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIWindowBase>> normalStack;
    std::vector<engine::Ref<UIWindowBase>> fixedStack;
    std::vector<engine::Ref<UIWindowBase>> popupStack;
    std::vector<engine::Ref<UIWindowBase>> topBarStack;

    void OnUIOpen(UIWindowBase* ui);
    void OnUIClose(UIWindowBase* ui);
    // Closes the newest window of that layer, with animation; nothing when the layer is empty.
    void CloseLastUI(UIType type);
    // The newest window of that layer or nullptr; throws for the unstacked GameUI and Upper layers.
    UIWindowBase* GetLastUI(UIType type);

private:
    // nullptr for the layers that are not stacked.
    std::vector<engine::Ref<UIWindowBase>>* StackOf(UIType type);
};

}  // namespace game
