// The sign-in window: this round's seven rewards, which are claimed, and today's claim.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/economy/signin/SignInItem.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelSignIn : public UIWindowBase {
public:
    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<SignInItem>> list;
    engine::Ref<engine::GameObject> staffObj;
    engine::Ref<engine::Image> staffCloth;

    void OnInit() override;
    void OnOpen() override;
    // Refreshes every tile from the record brought up to date.
    void ShowUpdate();
    // Presents a won outfit (or a hired member's outfit) by its sprite name.
    void OnGet(const std::string& cloth);

    void EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) override;
    void ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
