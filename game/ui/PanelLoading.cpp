// Busy overlay: the ring turns only while the window is open.
#include "game/ui/PanelLoading.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Tweens.h"

namespace game {

LK_REGISTER_COMPONENT(PanelLoading);

void PanelLoading::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    turnSeconds = fields.value("turnSeconds", turnSeconds);
    if (auto it = fields.find("spinner"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { spinner = g; });
}

void PanelLoading::OnOpen() {
    UIWindowBase::OnOpen();
    engine::GameObject* ring = spinner.get();
    if (!ring || turning_.IsActive()) return;
    ring->rect().localRotation = 0;
    // Clockwise, at an even speed, until the window closes.
    turning_ = engine::DORotate(ring->rect(), -360, turnSeconds).SetEase(engine::Ease::Linear).SetLoops(-1);
}

void PanelLoading::OnClose() {
    turning_.Kill();
    turning_ = engine::TweenHandle();
    UIWindowBase::OnClose();
}

}  // namespace game
