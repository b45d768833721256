// The window manager as the application states see it; installed into the application manager's start-up.
#pragma once
#include "game/core/IStatusUIService.h"

namespace game {

class UIStatusService : public IStatusUIService {
public:
    engine::Behaviour* OpenUI(const std::string& name) override;
    engine::Behaviour* CreateUI(const std::string& name) override;
    void CloseUI(engine::Behaviour* window, bool isPlayAnim) override;
    bool IsOpen(const engine::Behaviour* window) const override;

    static UIStatusService& Inst();
    // What the application manager runs as "initialise the window manager".
    static void InitWindowManager();
    // Puts InitWindowManager into the application manager's start-up (done once at program start).
    static void Install();
};

}  // namespace game
