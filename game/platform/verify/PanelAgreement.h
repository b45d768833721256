// The user agreement shown at start until the player accepts it: "agree" stores the acceptance, and both
// buttons close the window and go on into the game.
#pragma once
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelAgreement : public UIWindowBase {
public:
    void OnInit() override;
    void Agree();
    void Quit();
};

}  // namespace game
