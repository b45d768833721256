// A hair's press, pull and release.
#include "game/minigames/pluck/PluckHair.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/minigames/pluck/PanelPluck.h"
#include "game/ui/PlaySound.h"

namespace game {

// Turns a drag on one hair into a slide along a fixed line and decides on release whether the hair
// is out. Press and drag keep the latest pointer position in last, and release compares the
// distance pulled with outDis. The panel hears of press and release through OnPoint and of a
// pulled hair through OnComplete. Once hasComplete is set, the pointer handlers ignore input until
// OnStart resets the hair.
LK_REGISTER_COMPONENT(PluckHair);

namespace {
float Dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

void PluckHair::Awake() { Measure(); }

// Measures once, since a later call could take a half-pulled position for the rest position.
// OnStart calls it too, in case it runs before Awake.
void PluckHair::Measure() {
    if (measured_) return;
    measured_ = true;
    initPos = rect().anchoredPosition.xy();
    float r = rect().localRotation * 3.14159265f / 180.0f;
    // Up turned by r: a rotation of 90 degrees gives about (-1, 0), a pull to the left.
    outDir = {-std::sin(r), std::cos(r)};
}

void PluckHair::OnStart() {
    Measure();
    hasComplete = false;
    if (engine::Image* img = image.get()) {
        // A fade still running from an earlier pull would take the restored alpha back to 0.
        engine::KillTweens(img);
        img->color = engine::Color{1, 1, 1, 1};
    }
    rect().anchoredPosition = {initPos.x, initPos.y, rect().anchoredPosition.z};
    if (tip) tip->SetActive(false);
    gameObject()->SetActive(true);
}

float PluckHair::Pulled() const { return (rect().anchoredPosition.xy() - initPos).Length(); }

void PluckHair::OnPointerDown(engine::PointerEventData& e) {
    if (hasComplete) return;
    last = e.position;
    PlaySound::Play(PlaySound::Source::Game, "button");
    if (PanelPluck* p = panel.get()) p->OnPoint(true);
}

void PluckHair::OnDrag(engine::PointerEventData& e) {
    if (hasComplete) return;
    engine::Vec2 m = e.position - last;
    // Only the part of the movement along the hair counts, and it never goes back past its root.
    engine::Vec2 step = outDir * Dot(m, outDir);
    engine::Vec2 next = rect().anchoredPosition.xy() + step;
    // A step that would end behind the root is dropped whole, not shortened.
    if (Dot(next - initPos, outDir) >= 0) rect().anchoredPosition = {next.x, next.y, rect().anchoredPosition.z};
    last = e.position;
}

void PluckHair::OnPointerUp(engine::PointerEventData&) {
    if (hasComplete) return;
    // With outDis at 30, a pull of 30 comes out and one of 29 snaps back.
    if (Pulled() >= outDis) {
        hasComplete = true;
        if (engine::Image* img = image.get()) engine::DOFade(*img, 0, 0.5f);
        if (PanelPluck* p = panel.get()) p->OnComplete(this);
    } else {
        rect().anchoredPosition = {initPos.x, initPos.y, rect().anchoredPosition.z};
    }
    if (PanelPluck* p = panel.get()) p->OnPoint(false);
}

void PluckHair::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    outDis = f.value("outDis", outDis);
    if (auto it = f.find("image"); it != f.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { image = g ? g->GetComponent<engine::Image>() : nullptr; });
    if (auto it = f.find("tip"); it != f.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { tip = g; });
}

}  // namespace game
