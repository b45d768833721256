// The slot reel's motion and its draw.
#include "game/economy/online/ScollToDraw.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tweens/Tweens.h"
#include "game/economy/UiLinks.h"
#include "game/economy/online/PanelOnLine.h"
#include "game/ui/PlaySound.h"

namespace game {

// Rolls the reel's images by giving each a progress number whose whole part selects a place and
// whose fraction blends towards the next one. A draw settles its multiplier first; the motion
// afterwards only reveals it. DrawFun stores the result and starts a timed sequence that changes
// the speed and finally sets isAutoStop. From then on Update compares an image name with the
// target at each wrap, and a match freezes the reel and reports the stored multiplier to the
// panel.
LK_REGISTER_COMPONENT(ScollToDraw);

void ScollToDraw::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    engine::Behaviour::Read(fields, ctx);
    uilinks::LinkList(fields, ctx, "ArardImgArr", ArardImgArr);
    AniMoveSpeed = fields.value("AniMoveSpeed", AniMoveSpeed);
}

void ScollToDraw::OnEnable() {
    // Whenever the window shows the reel, it idles at its current speed.
    isUpdate = true;
    // A finished draw leaves isStopUpdatePos set, and Update would return early on it, so both
    // stop flags are cleared here.
    isAutoStop = false;
    isStopUpdatePos = false;
}

// Killing the sequence keeps its pending callbacks from changing speed or arming the stop while
// the reel is disabled.
void ScollToDraw::OnDisable() { speedSequence_.Kill(); }

void ScollToDraw::Place(int i, engine::Vec2 pos) {
    if (i >= static_cast<int>(ArardImgArr.size())) return;
    if (engine::Image* img = ArardImgArr[i].get()) {
        engine::Vec3& p = img->gameObject()->rect().anchoredPosition;
        p.x = pos.x;
        p.y = pos.y;
    }
}

void ScollToDraw::SetImage(int i, int mul) {
    if (i < 0 || i >= kImages) return;
    // The name is stored even when no image is linked at this index, because the stop test reads
    // names_ and not the sprites.
    names_[i] = "tiger" + std::to_string(mul) + "(Clone)";
    if (i < static_cast<int>(ArardImgArr.size()))
        if (engine::Image* img = ArardImgArr[i].get()) img->SetSpriteByName("tiger" + std::to_string(mul));
    progress[i] = static_cast<float>(i);
    Place(i, AniPosV3[i]);
}

void ScollToDraw::DrawFun() {
    isAutoStop = false;
    isStopUpdatePos = false;
    PanelOnLine* panel = panelOnline.get();
    // Without a panel the draw falls back to 2, the same value Update then uses for wrapping
    // images.
    centerMul = panel ? panel->GetRandomMul() : 2;
    target = "tiger" + std::to_string(centerMul) + "(Clone)";
    engine::Log::Info("target   " + target);
    // An earlier sequence must end first, or its callbacks would mix with the new ones on the same
    // fields.
    speedSequence_.Kill();
    engine::Ref<ScollToDraw> self(this);
    engine::Sequence& seq = engine::NewSequence();
    // Counted from the start, the speed becomes 10 at 0.1 and 1 at 2.1, and isAutoStop is set at
    // 4.1, so a match before then is ignored.
    seq.AppendCallback([self] {
           if (self) self->isDrawing = true;
       })
        .AppendInterval(0.1)
        .AppendCallback([self] {
            if (self) self->AniMoveSpeed = 10;
        })
        .AppendInterval(2)
        .AppendCallback([self] {
            if (self) self->AniMoveSpeed = 1;
        })
        .AppendInterval(2)
        .AppendCallback([self] {
            if (self) self->isAutoStop = true;
        });
    speedSequence_ = seq;
}

void ScollToDraw::CancelDraw() {
    speedSequence_.Kill();
    AniMoveSpeed = 1;
    isAutoStop = false;
    isDrawing = false;
}

void ScollToDraw::Update() {
    if (!isUpdate || isStopUpdatePos) return;
    const float step = engine::Time::smoothDeltaTime() * AniMoveSpeed;
    for (int i = 0; i < kImages; ++i) {
        progress[i] += step;
        const int k = static_cast<int>(std::floor(progress[i]));
        // Index k + 1 must stay within the five places, so 3 is the last k that can be blended.
        // Progress 1.25 gives k = 1 and f = 0.25, which with the default places puts y at 76 - 76
        // * 0.25 = 57.
        if (k <= 3) {
            const float f = progress[i] - static_cast<float>(k);
            const engine::Vec2 a = AniPosV3[k], b = AniPosV3[k + 1];
            Place(i, {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
            continue;
        }
        // Past the bottom: back to the top with the next multiplier.
        progress[i] -= static_cast<float>(k);
        PanelOnLine* panel = panelOnline.get();
        const int mul = panel ? panel->GetOrderMul() : 2;
        names_[i] = "tiger" + std::to_string(mul) + "(Clone)";
        if (i < static_cast<int>(ArardImgArr.size()))
            if (engine::Image* img = ArardImgArr[i].get()) img->SetSpriteByName("tiger" + std::to_string(mul));
        PlaySound::Play(PlaySound::Source::Game, "ding");
        Place(i, AniPosV3[0]);
        if (isAutoStop) {
            const std::string& middle = names_[(i + kImages - 2) % kImages];
            // The length test comes first because the subtraction is unsigned and would wrap
            // around for a shorter name, such as one still empty.
            if (middle.size() >= target.size() && middle.compare(middle.size() - target.size(), target.size(), target) == 0) {
                // Set before the report, so a new draw started from the panel's handler would keep
                // its own cleared flag.
                isStopUpdatePos = true;
                OnTigerEnd();
                return;
            }
        }
    }
}

void ScollToDraw::OnTigerEnd() {
    isDrawing = false;
    isAutoStop = false;
    if (PanelOnLine* panel = panelOnline.get()) panel->OnTigerEnd(centerMul);
}

}  // namespace game
