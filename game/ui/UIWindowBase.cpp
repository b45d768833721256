// Default window behaviour: no animations, showing and hiding switch the object's activity.
#include "game/ui/UIWindowBase.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

// Gives a window without its own animation the shortest life: entering and leaving only set the
// status and then run the callback within the same call. Loading reads the base fields first, and
// a field of this class that the template lacks keeps its present value.
LK_REGISTER_COMPONENT(UIWindowBase);

void UIWindowBase::EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    ui->windowStatus = WindowStatus::Open;
    if (callBack) callBack(ui, objs);
}

void UIWindowBase::ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    ui->windowStatus = WindowStatus::Close;
    if (callBack) callBack(ui, objs);
}

void UIWindowBase::Show() { gameObject()->SetActive(true); }

void UIWindowBase::Hide() { gameObject()->SetActive(false); }

void UIWindowBase::InitWindow(int) { OnInit(); }

void UIWindowBase::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIBase::Read(fields, ctx);
    cameraKey = fields.value("cameraKey", cameraKey);
    posZ = fields.value("posZ", posZ);
    oneOfAKind = fields.value("oneOfAKind", oneOfAKind);
    // Both forms go through UITypeFromText: the integer 2 is passed as "2", a name as it stands,
    // and text it doesn't know leaves the current layer.
    if (auto it = fields.find("UIType"); it != fields.end()) {
        if (it->is_number_integer())
            UIType = UITypeFromText(std::to_string(it->get<int>()), UIType);
        else if (it->is_string())
            UIType = UITypeFromText(it->get<std::string>(), UIType);
    }
}

}  // namespace game
