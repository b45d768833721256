// The start-up gates of verification and the minors' play limits.
#include "game/platform/verify/VerifyGates.h"

#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "game/core/StartupHooks.h"
#include "game/economy/PlayerInfo.h"
#include "game/platform/AndroidAgent.h"
#include "game/platform/SDK_CP_Manager.h"
#include "game/platform/verify/AgeTool.h"
#include "game/platform/verify/PanelAgreement.h"
#include "game/platform/verify/PanelCertification.h"
#include "game/ui/UIManager.h"

namespace game {

void VerifyGates::Install() {
    StartupHooks& h = StartupHooks::Get();
    h.openAgreement = [] {
        if (!UIManager::OpenUIWindow(UIManager::NameOf<PanelAgreement>()))
            engine::Log::Error("PanelAgreement could not be opened");
    };
    h.openCertification = [] {
        // The host pushes its switches (online check, skip) to the bridge; it must be there before the
        // player submits, not only once the ads start after verification (asking for the host hooks it
        // into the frame).
        AndroidAgent::Instance();
        engine::Host::Get();
        if (!UIManager::OpenUIWindow(UIManager::NameOf<PanelCertification>()))
            engine::Log::Error("PanelCertification could not be opened");
        UIManager::OpenUIWindow("PanelTip");
    };
    h.agreementAccepted = [] { return PlayerInfo::Inst().HasAgreement(); };
    h.canPlayNow = [] { return CanPlayNow(); };
    h.blockMinor = [] { BlockMinor(); };
}

bool VerifyGates::CanPlayNow() {
    if (SDK_CP_Manager::Inst().BVerifySkipOn()) return true;
    return AgeTool::IsCouldEnter(PlayerInfo::Inst().BornTime());
}

void VerifyGates::BlockMinor() {
    AndroidAgent::Instance();
    engine::Host::Get();
    auto* panel = UIManager::OpenUIWindow<PanelCertification>();
    if (!panel) {
        engine::Log::Error("PanelCertification could not be opened for the play-time limit");
        return;
    }
    panel->ShowTips(PanelCertification::kTipMinor, 100);
}

namespace {
const bool installed = [] {
    VerifyGates::Install();
    return true;
}();
}  // namespace

}  // namespace game
