// The inspector's fine: the date, the amount of the current level's fine, and paying it (never more than
// the coins there are).
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelTicket : public UIWindowBase {
public:
    // The inspector's next fine replaces the one still shown: an idle player finds one fine, not a pile.
    PanelTicket() { oneOfAKind = true; }
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> tickect;
    int cost = 0;

    void OnInit() override;
    void OnOpen() override;
    void Btn_Confirm();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
