// The offline window: the coins earned while away, taken once or doubled by a rewarded ad.
#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelOffline : public UIWindowBase {
public:
    // Two pauses in a row offer the away time once: the shown window takes the newer amount.
    PanelOffline() { oneOfAKind = true; }
    engine::Ref<engine::Text> numText;
    std::int32_t award = 0;

    void OnInit() override;
    void ShowAward(std::int32_t num);
    // Pays mul times the award, bursts the coins, reports it and closes.
    void Get(int mul);
    // The amount on offer while the window is shown and not yet taken.
    bool Offering() const { return offering_; }

    void EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) override;
    void ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    void Btn_Double();
    bool offering_ = false;
};

}  // namespace game
