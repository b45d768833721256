// A menu filter.
#include "game/economy/dishes/MenuToggle.h"

#include "engine/core/ComponentRegistry.h"
#include "game/economy/dishes/PanelMenu.h"
#include "game/ui/PlaySound.h"
#include "game/ui/UIManager.h"

namespace game {

// Passes the cuisine of a filter that is switched on to the menu, if one is found, and plays the
// button sound.
LK_REGISTER_COMPONENT(MenuToggle);

void MenuToggle::Read(const engine::Json& fields, engine::TemplateContext&) {
    dishSystem = static_cast<DishSystem>(fields.value("dishSystem", static_cast<int>(dishSystem)));
}

void MenuToggle::OnChange(bool isOn) {
    // Switching off does nothing, so moving between filters lists once.
    if (!isOn) return;
    if (PanelMenu* menu = UIManager::GetUI<PanelMenu>()) menu->ShowDishes(dishSystem);
    PlaySound::Play(PlaySound::Source::Game, "button");
}

}  // namespace game
