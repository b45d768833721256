// The task bar: the current task's text, progress and reward, with "Go" to where it is done or "Get" to
// collect it. One bar is part of the home screen; the same layout also opens as a window from its button.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class D_Task;

class PanelTask : public UIWindowBase {
public:
    // Layout values.
    engine::Ref<engine::Text> taskText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::GameObject> tickMark;
    // The bar inside the home screen (it hides itself instead of closing).
    bool embedded = false;

    void OnInit() override;
    void OnOpen() override;
    void ShowUpdate();

    void Btn_Get();
    void Btn_Go();
    void Btn_Quit();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    void Close();
    D_Task* task_ = nullptr;
    bool inited_ = false;
};

}  // namespace game
