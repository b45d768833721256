// The opening story of the first launch: the story types itself out, then two curtain halves open.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tweens/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelOpen : public UIWindowBase {
public:
    static constexpr float kTypeCharsPerSecond = 10;
    static constexpr float kCurtainSeconds = 2.5f;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> skip;
    // An opaque plate under the closed curtains (template field "backdrop"), hidden when they open.
    engine::Ref<engine::GameObject> backdrop;
    std::vector<engine::Ref<engine::GameObject>> rects;  // the curtain halves, 0 and 1
    // The template's screen-wide button (bound to Btn_Click).
    engine::Ref<engine::GameObject> button;
    engine::TweenHandle tweener;
    bool isMove = false;
    std::function<void()> action;
    // Where the halves go (template values; the default is half the reference width).
    float curtainOpenX = 540;

    void OnInit() override;
    // Types the story "kcwa"; `action` runs when the curtains have opened.
    void StartAnim(std::function<void()> action);
    // A tap: completes the typing, or else opens the curtains; ignored while they open.
    void Btn_Click();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    void OpenCurtains();
};

}  // namespace game
