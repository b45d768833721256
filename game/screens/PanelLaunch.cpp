// Launch screen: version line and the three-step progress bar that ends start-up.
#include "game/screens/PanelLaunch.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/GameVersion.h"
#include "game/core/ScriptMain.h"
#include "game/ui/UIManager.h"

namespace game {

// Shows the version line and plays a timed progress bar, then hands control to ScriptMain. OnOpen
// prepares an empty bar, and StartLaunch starts the Launch routine, which steps through kSteps.
// The bar follows fixed times and not the progress of any work; without a linked image the waits
// and the hand-over still happen.
LK_REGISTER_COMPONENT(PanelLaunch);

namespace {
struct Step {
    float fill, tweenSeconds, waitSeconds;
};
constexpr Step kSteps[] = {{0.3f, 0.6f, 1.0f}, {0.9f, 1.2f, 1.8f}, {1.0f, 0.21f, 0.51f}};
}  // namespace

std::string PanelLaunch::VersionText() {
    return "Version: " + AppVersionName() + "(" + ScriptMain::versionCode + ")";
}

void PanelLaunch::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    if (auto it = fields.find("slider"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { slider = g ? g->GetComponent<engine::Image>() : nullptr; });
}

void PanelLaunch::OnOpen() {
    UIWindowBase::OnOpen();
    if (engine::Image* bar = slider.get()) {
        // The bar only works as a filled image; a template that could not say so still gets one.
        if (bar->type != engine::Image::Type::Filled) {
            bar->type = engine::Image::Type::Filled;
            bar->fillMethod = engine::Image::FillMethod::Horizontal;
            bar->fillOrigin = 0;
        }
        bar->setFillAmount(0);
    }
    if (engine::Text* version = GetText("version")) version->setText(VersionText());
}

void PanelLaunch::StartLaunch() {
    // A second call during a run is ignored; two routines would fight over the bar and start the
    // game twice.
    if (launching_) return;
    launching_ = true;
    StartRoutine(Launch());
}

engine::Routine PanelLaunch::Launch() {
    for (const Step& step : kSteps) {
        if (engine::Image* bar = slider.get()) {
            // The tween's callbacks hold a Ref, so they do nothing once the image is gone.
            engine::Ref<engine::Image> ref(bar);
            engine::DOValue<float>(
                bar, [ref] { return ref ? ref->fillAmount() : 0.0f; },
                [ref](const float& v) {
                    if (ref) ref->setFillAmount(v);
                },
                step.fill, step.tweenSeconds)
                .SetEase(engine::Ease::Linear);
        }
        co_await engine::Seconds(step.waitSeconds);
    }
    // The flag is cleared before the window is destroyed, and nothing after the close touches a
    // member.
    launching_ = false;
    UIManager::CloseUIWindowByDestory(this);
    if (ScriptMain* main = ScriptMain::Inst()) main->RealyStart();
}

}  // namespace game
