// One day's tile of the sign-in window: the reward, claimed or claimable, and its claim button.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SignInData.h"

namespace game {

class PanelSignIn;

class SignInItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> num;
    engine::Ref<engine::GameObject> claimed;
    engine::Ref<engine::GameObject> claim;  // carries the tile's button
    engine::Ref<engine::Text> day;
    engine::Ref<engine::Image> itemBg;
    engine::Ref<engine::GameObject> clothObj;
    engine::Ref<engine::Image> word;
    SignInData data;

    // Tile i (0 to 6) of the round shows record (id, type, num).
    void OnInit(int data_id, const std::string& data_type, int data_num, int i);
    void ShowUpdate(bool isClaimed, bool canClaim);
    void Btn_SignIn();

    engine::Ref<PanelSignIn> panel;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;

private:
    int index_ = 0;
};

}  // namespace game
