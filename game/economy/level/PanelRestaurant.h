// The level screen: the current level's bonus and offline hours, the restaurant's name, the next level's three
// conditions and the level-up with its effect.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/economy/level/LevelCondition.h"
#include "game/economy/level/RestaurantLevel.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelRestaurant : public UIWindowBase {
public:
    engine::Ref<engine::Text> levelName, offlineText, bonusText;
    engine::Ref<engine::InputField> nameInput;
    engine::Ref<RestaurantLevel> restaurantLevel;
    // The level's own picture (the row's icon).
    engine::Ref<engine::Image> levelIcon;
    std::vector<engine::Ref<LevelCondition>> conditions;
    // The level-up effect: a flash over the badge and the sparkles that burst after it.
    engine::Ref<engine::GameObject> dissolve;
    std::vector<engine::Ref<engine::GameObject>> effects;

    void OnInit() override;
    void OnOpen() override;
    void ShowUpdate();
    bool IsCounldUpgrade() const;
    void Btn_Upgrade();
    void InputEnd(const std::string& str);
    // The upgrade sequence is running (the button waits for it).
    bool upgrading() const { return upgrading_; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    engine::Routine UpgradeSequence();
    bool upgrading_ = false;
};

}  // namespace game
