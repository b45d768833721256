// One condition of the next level on the level screen: a score against its target, with a shortcut to the
// screen that raises it.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/level/Restaurant.h"

namespace game {

class LevelCondition : public engine::Behaviour {
public:
    Restaurant::ConditionType conditionType = Restaurant::ConditionType::Facility;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> rate;
    engine::Ref<engine::GameObject> promote;
    engine::Ref<engine::GameObject> light;

    void OnShow(const RestaurantData& row);
    bool IsMeet() const;
    void Btn_Promote();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Vec3 lightPos_{};
};

}  // namespace game
