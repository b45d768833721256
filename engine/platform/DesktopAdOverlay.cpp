// Building, counting down and closing the desktop ad overlay.
#include "engine/platform/DesktopAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Builds the ad screen out of scene objects and carries its one result back to the caller. Open
// assembles the canvas and its children, then attaches the component and hands it the texts, the
// time left and the callback. Update counts a rewarded ad down, while an interstitial just waits
// for its close button. Both ways out, and Cancel too, end in Finish, which done_ lets through
// only once.
void Stretch(GameObject* go) {
    RectTransform& r = go->rect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
}

void Place(GameObject* go, Vec2 anchor, Vec2 pos, Vec2 size) {
    RectTransform& r = go->rect();
    r.anchorMin = r.anchorMax = anchor;
    r.anchoredPosition = {pos.x, pos.y, 0};
    r.sizeDelta = size;
}

Text* AddLabel(GameObject* go, const std::string& text, int size) {
    auto* t = go->AddComponent<Text>();
    t->setText(text);
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    // Labels stay out of hit testing, so a tap on the "X" lands on the Close image beneath it.
    t->raycastTarget = false;
    return t;
}

std::function<DesktopAdOverlay::Texts()>& TextProvider() {
    static std::function<DesktopAdOverlay::Texts()> provider;
    return provider;
}

// Fills in the first "{0}" only: "Reward in {0} s" with 5 gives "Reward in 5 s". A pattern without
// the mark comes back unchanged.
std::string WithSeconds(std::string pattern, int seconds) {
    const size_t at = pattern.find("{0}");
    if (at == std::string::npos) return pattern;
    return pattern.replace(at, 3, std::to_string(seconds));
}

}  // namespace

void DesktopAdOverlay::SetTexts(std::function<Texts()> provider) { TextProvider() = std::move(provider); }

DesktopAdOverlay* DesktopAdOverlay::Open(Scene& scene, bool rewarded, float seconds,
                                         std::function<void(bool)> onFinished) {
    Texts texts = TextProvider() ? TextProvider()() : Texts{};
    GameObject* root = scene.CreateObject(kObjectName);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    root->AddComponent<GraphicRaycaster>();

    GameObject* backdrop = root->CreateChild("Backdrop");
    Stretch(backdrop);
    backdrop->AddComponent<Image>()->color = {0.04f, 0.03f, 0.02f, 0.92f};  // takes the taps meant for the game

    GameObject* panel = root->CreateChild("Panel");
    Place(panel, {0.5f, 0.5f}, {0, 80}, {760, 520});
    panel->AddComponent<Image>()->color = {0.55f, 0.16f, 0.12f, 1};
    GameObject* title = panel->CreateChild("Title");
    Stretch(title);
    AddLabel(title, texts.title, 160)->color = {0.98f, 0.85f, 0.45f, 1};

    GameObject* countdown = root->CreateChild("Countdown");
    Place(countdown, {0.5f, 0.5f}, {0, -300}, {760, 90});
    Text* countdownText = AddLabel(countdown, "", 48);

    GameObject* close = root->CreateChild("Close");
    // Anchored to the top right corner; y runs up, so both offsets are negative to move inwards.
    Place(close, {1, 1}, {-90, -90}, {110, 110});
    close->AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 0.9f};
    auto* button = close->AddComponent<Button>();
    GameObject* x = close->CreateChild("Label");
    Stretch(x);
    AddLabel(x, "X", 56);

    auto* overlay = root->AddComponent<DesktopAdOverlay>();
    overlay->texts_ = std::move(texts);
    overlay->rewarded_ = rewarded;
    overlay->remaining_ = seconds;
    overlay->countdown_ = countdownText;
    overlay->onFinished_ = std::move(onFinished);
    // Runs after the fields above are set, since it reads them. For an interstitial this is the
    // only call that writes the label, because Update returns early.
    overlay->ShowRemaining();
    Ref<DesktopAdOverlay> self(overlay);
    button->onClick.Add([self] {
        if (self) self->Close();
    });
    return overlay;
}

void DesktopAdOverlay::Update() {
    if (done_ || !rewarded_) return;
    // Real time: the ad plays on whatever the game's time scale is.
    remaining_ -= Time::unscaledDeltaTime();
    // Clamped to zero so that remaining() never reports a negative time after the end.
    if (remaining_ <= 0) {
        remaining_ = 0;
        Finish(true);
        return;
    }
    ShowRemaining();
}

void DesktopAdOverlay::ShowRemaining() {
    if (!countdown_) return;
    if (!rewarded_) {
        countdown_->setText(texts_.tapClose);
        return;
    }
    // Rounds up, so 4.2 s left shows 5 and 0.3 s shows 1. The text is rebuilt only when the whole
    // number changes; shownSeconds_ starts at -1, so a first value of 0 or more is written.
    int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    countdown_->setText(WithSeconds(texts_.rewardIn, seconds));
}

// An interstitial counts as watched whenever it is closed; a rewarded ad with 2 s left reports
// false.
void DesktopAdOverlay::Close() { Finish(!rewarded_ || remaining_ <= 0); }

void DesktopAdOverlay::Cancel() {
    // Cleared first, so Finish closes the overlay but finds nothing to call.
    onFinished_ = nullptr;
    Finish(false);
}

void DesktopAdOverlay::Finish(bool watched) {
    if (done_) return;
    done_ = true;
    // The callback moves to a local and runs last, so no member is used after it. With done_
    // already set, a Close made from inside it does nothing.
    auto fn = std::move(onFinished_);
    onFinished_ = nullptr;
    Scene::Destroy(gameObject());
    if (fn) fn(watched);
}

}  // namespace engine
