// Notice window: "Confirm" closes it.
#include "game/screens/PanelTip.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/UIManager.h"

namespace game {

LK_REGISTER_COMPONENT(PanelTip);

void PanelTip::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Confirm", [this] { UIManager::CloseUIWindow(this); });
}

}  // namespace game
