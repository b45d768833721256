// Base of every screen, dialog and panel: its layer, depth, camera set, status and the open/close hooks.
#pragma once
#include <string>

#include "game/ui/UIBase.h"
#include "game/ui/UICallBack.h"
#include "game/ui/UIType.h"

namespace game {

class UIWindowBase : public UIBase {
public:
    enum class WindowStatus { Create = 0, Open = 1, Close = 2, OpenAnim = 3, CloseAnim = 4, Hide = 5 };

    // Camera set whose layers hold the window; empty = the first set.
    std::string cameraKey;
    game::UIType UIType = game::UIType::GameUI;
    WindowStatus windowStatus = WindowStatus::Create;
    // Local depth inside the layer.
    float posZ = 0;
    // Set to the window's name when the manager builds it (HideOtherUI/ShowOtherUI compare it).
    std::string UIName;
    // One window of this kind at a time: opening it again while it is shown brings the shown one to the top
    // of its layer and opens it anew (fresh content) instead of building a second. Set by the window's class
    // or the template's "oneOfAKind".
    bool oneOfAKind = false;

    // Refreshes the window; overrides call the base first.
    virtual void OnOpen() { OnRefresh(); }
    virtual void OnClose() {}
    virtual void OnRefresh() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    // Overrides with an animation must run callBack when it ends: the close finishes there.
    virtual void EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs);
    virtual void ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs);
    virtual void Show();
    virtual void Hide();

    void InitWindow(int id);
    void RemoveListener() {}

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
