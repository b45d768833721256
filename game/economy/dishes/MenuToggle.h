// One cuisine filter of the menu: switching it on lists that cuisine.
#pragma once
#include "engine/core/Behaviour.h"
#include "game/data/Enums.h"

namespace game {

class MenuToggle : public engine::Behaviour {
public:
    DishSystem dishSystem = DishSystem::All;
    void OnChange(bool isOn);
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
