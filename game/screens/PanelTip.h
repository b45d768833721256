// The one-button notice shown beside the identity check.
#pragma once
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelTip : public UIWindowBase {
public:
    void OnInit() override;
};

}  // namespace game
