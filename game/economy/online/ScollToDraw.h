// The online award's slot reel: five images rolling down through five places; a draw speeds it up, then
// lets it run on until the drawn multiplier lands in the middle.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/tweens/TweenHandle.h"
#include "engine/ui/Image.h"

namespace game {

class PanelOnLine;

class ScollToDraw : public engine::Behaviour {
public:
    static constexpr int kImages = 5;

    engine::Ref<PanelOnLine> panelOnline;
    std::vector<engine::Ref<engine::Image>> ArardImgArr;
    float AniMoveSpeed = 3;
    std::array<float, kImages> progress{0, 1, 2, 3, 4};
    // The places from the top.
    std::array<engine::Vec2, kImages> AniPosV3{engine::Vec2{0, 152}, {0, 76}, {0, 0}, {0, -76}, {0, -152}};
    bool isAutoStop = false;
    bool isStopUpdatePos = false;
    int centerMul = 2;
    std::string target;
    bool isUpdate = false;
    bool isDrawing = false;

    // Image i shows the multiplier's picture and sits at place i.
    void SetImage(int i, int mul);
    // Starts a draw: a multiplier is drawn and the speed sequence runs.
    void DrawFun();
    // The ad failed: the reel idles again at its normal speed.
    void CancelDraw();
    // The instance name image i holds ("tiger{m}(Clone)").
    const std::string& ImageName(int i) const { return names_[i]; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Place(int i, engine::Vec2 pos);
    void OnTigerEnd();
    std::array<std::string, kImages> names_;
    engine::TweenHandle speedSequence_;
};

}  // namespace game
