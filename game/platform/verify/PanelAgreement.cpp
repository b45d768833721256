// Agreement window: the acceptance is stored at once; declining only means being asked again next start.
#include "game/platform/verify/PanelAgreement.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/ScriptMain.h"
#include "game/economy/PlayerInfo.h"
#include "game/ui/UIManager.h"

namespace game {

LK_REGISTER_COMPONENT(PanelAgreement);

void PanelAgreement::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("agree", [this] { Agree(); });
    AddOnClickListener("disagree", [this] { Quit(); });
}

void PanelAgreement::Agree() {
    PlayerInfo::Inst().SetHasAgreement(true);
    Quit();
}

void PanelAgreement::Quit() {
    UIManager::CloseUIWindow(this);
    if (ScriptMain* main = ScriptMain::Inst()) main->OnEnter(false);
}

}  // namespace game
