// The reward windows' opening and closing animation.
#include "game/economy/RewardPopAnim.h"

#include "engine/core/Ref.h"
#include "engine/tweens/Tweens.h"

namespace game::rewards {

// The window must have a "Panel" object, because the lookup is dereferenced unchecked.
void PopIn(UIWindowBase& window, UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    engine::RectTransform& panel = window.GetObject("Panel")->rect();
    // A closing tween still running would otherwise pull the scale against the opening one.
    engine::KillTweens(&panel);
    panel.localScale = {0.6f, 0.6f, 1};
    engine::DOScale(panel, 1.0f, 0.2f).SetEase(engine::Ease::OutSine);
    // The qualified call runs the base version even if the window overrides EnterAnim, and it
    // starts at once instead of waiting for the pop.
    window.UIWindowBase::EnterAnim(ui, callBack, objs);
}

void PopOut(UIWindowBase& window, UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    engine::RectTransform& panel = window.GetObject("Panel")->rect();
    engine::KillTweens(&panel);
    // The window may be destroyed during the 0.15 seconds, so the completion tests this Ref before
    // touching it.
    engine::Ref<UIWindowBase> self(&window);
    engine::DOScale(panel, 0.0f, 0.15f).SetEase(engine::Ease::OutSine).OnComplete([self, ui, callBack, objs] {
        if (!self) return;
        // The shrink ends at scale 0; restoring 1 leaves the panel visible for a later opening.
        self->GetObject("Panel")->rect().localScale = {1, 1, 1};
        self->windowStatus = UIWindowBase::WindowStatus::Close;
        if (callBack) callBack(ui, objs);
    });
}

}  // namespace game::rewards
