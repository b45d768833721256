// The hair-plucking window, opened from the chef bubble: a round of 5 to 9 stray hairs, a progress bar, a
// hint after three idle seconds, and a reward when the last hair is out.
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/ui/UIWindowBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PluckHair;

class PanelPluck : public UIWindowBase {
public:
    static constexpr float kTipDelay = 3;

    std::vector<engine::Ref<PluckHair>> hairs;      // every hair of the layout
    std::vector<engine::Ref<PluckHair>> showHairs;  // this round's hairs still in
    int showNum = 0;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> rate;
    bool isClickDown = false;
    float tipTimer = kTipDelay;
    engine::Ref<engine::GameObject> tip;  // the hint on show, if any

    void ShowHair();
    void OnPoint(bool isDown);
    void OnComplete(PluckHair* hair);
    void Btn_PanelSuccess();

    // The coin prize at a restaurant level (index from 0).
    static int CoinAward(int level) { return level * 500 + 500; }

    // What the last round paid.
    int awardAmount() const { return awardAmount_; }
    Currency awardCurrency() const { return awardCurrency_; }

    void OnInit() override;
    void OnOpen() override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Update() override;

private:
    void Reward();

    int awardAmount_ = 0;
    Currency awardCurrency_ = Currency::Coin;
};

}  // namespace game
