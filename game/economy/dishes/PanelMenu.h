// The menu: every dish by cuisine in a recycling list, owned ones first; an owned row opens its upgrade.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LoopList.h"
#include "game/data/Enums.h"
#include "game/economy/dishes/MenuToggle.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class DishHindle;

class PanelMenu : public UIWindowBase {
public:
    std::vector<engine::Ref<MenuToggle>> toggles;
    engine::Ref<engine::GameObject> toggleRect;
    engine::Ref<engine::LoopList> list;

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void ShowDishes(DishSystem dish);
    // The dishes listed now, top to bottom.
    const std::vector<DishHindle*>& shown() const { return dishes_; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    engine::GameObject* GetItem(engine::LoopList& list, int index);
    std::vector<DishHindle*> dishes_;
    std::vector<int> toggleIds_;
    bool listStarted_ = false;
};

}  // namespace game
