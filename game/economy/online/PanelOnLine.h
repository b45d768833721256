// The online-award window: the amount of the next award, its countdown, and when it is due "Get" (once) or
// "Double" (the slot draw behind a rewarded ad).
#pragma once
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class OnlineAward;
class ScollToDraw;

class PanelOnLine : public UIWindowBase {
public:
    engine::Ref<engine::Text> awardNumText;
    engine::Ref<engine::Text> awardTargetText;
    engine::Ref<engine::GameObject> awardRect;
    // The currency picture beside the amount.
    engine::Ref<engine::Image> awardIcon;
    engine::Ref<engine::GameObject> hindle;
    engine::Ref<engine::Image> tempMul;
    engine::Ref<ScollToDraw> tiger;
    OnlineAward* award = nullptr;
    // Multiplier -> probability, in display order.
    std::vector<std::pair<int, float>> mulRate{{2, 0.98f}, {3, 0.01f}, {4, 0.008f}, {5, 0.002f},
                                               {6, 0.0f},  {7, 0.0f},  {10, 0.0f}};
    int index = 0;
    bool isClick = false;

    void OnInit() override;
    void OnOpen() override;
    void StateUpdate();
    // The next multiplier in display order (wraps after the last).
    int GetOrderMul();
    // A multiplier drawn by the table's probabilities; 2 when the draw falls past the total.
    int GetRandomMul();
    int MulFor(float r) const;
    // Pays mul times the award, reports it, moves the chain on and closes.
    void Get(int mul);
    void Btn_Double();
    // The reel stopped on the drawn multiplier: it flies to the amount, which counts up and is paid.
    void OnTigerEnd(int mul);
    // A draw (or its payout) is under way: "Get" waits for it.
    bool Drawing() const { return drawing_; }

    void EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) override;
    void ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Update() override;

private:
    engine::Routine DrawRoutine();
    void SetAmountText(long long value);
    bool drawing_ = false;
};

}  // namespace game
