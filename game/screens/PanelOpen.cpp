// Opening story: typed text, tap to finish typing, tap again to open the curtains.
#include "game/screens/PanelOpen.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Tweens.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "game/ui/Timer.h"
#include "game/ui/UIManager.h"

namespace game {

// Types out a story, then parts two curtain halves and runs the caller's callback. StartAnim
// stores the callback and starts the typing tween; Btn_Click uses tweener to tell whether a tap
// should finish the typing or open the curtains. OpenCurtains sets isMove, which makes later taps
// count for nothing, and a timer as long as the curtain movement runs the callback and closes the
// window.
LK_REGISTER_COMPONENT(PanelOpen);

void PanelOpen::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    if (auto it = fields.find("text"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { text = g ? g->GetComponent<engine::Text>() : nullptr; });
    if (auto it = fields.find("skip"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { skip = g; });
    if (auto it = fields.find("backdrop"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { backdrop = g; });
    if (auto it = fields.find("button"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { button = g; });
    if (auto it = fields.find("rects"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            // The list order matters: OpenCurtains sends the first entry left and the second
            // right.
            rects.clear();
            for (auto* g : list) rects.emplace_back(g);
        });
    curtainOpenX = fields.value("curtainOpenX", curtainOpenX);
}

void PanelOpen::OnInit() {
    UIWindowBase::OnInit();
    if (engine::GameObject* b = button.get())
        if (auto* btn = b->GetComponent<engine::Button>()) btn->onClick.Add([this] { Btn_Click(); });
}

void PanelOpen::StartAnim(std::function<void()> done) {
    // Stored before the label is checked, so that without a story text a tap can still open the
    // curtains and run the callback.
    action = std::move(done);
    engine::Text* label = text.get();
    if (!label) {
        engine::Log::Error("PanelOpen has no story text");
        return;
    }
    label->richText = true;
    // The whole story is laid out once and revealed letter by letter, so letters appear where they stay.
    std::string story = LanguageManager::GetLanguage("kcwa");
    label->setText(story);
    label->visibleCharacters = 0;
    // Ten characters a second, counted as the stored text is long.
    size_t count = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them counts characters
    // rather than bytes.
    for (unsigned char c : story)
        if ((c & 0xC0) != 0x80) ++count;
    // The length to reveal leaves out the markup, while count includes it. For "<b>Hi</b>" two
    // letters are revealed over the time of nine characters.
    const float shown = static_cast<float>(engine::ParseRichText(engine::DecodeUtf8(story), true, {}).size());
    engine::Ref<engine::Text> ref(label);
    auto& tween = engine::DOValue<float>(
        label, [ref] { return ref ? static_cast<float>(std::max(ref->visibleCharacters, 0)) : 0.0f; },
        [ref](const float& v) {
            if (ref) ref->visibleCharacters = static_cast<int>(v);
        },
        shown, static_cast<float>(count) / kTypeCharsPerSecond);
    tween.SetEase(engine::Ease::Linear);
    tween.OnComplete([this, ref] {
        // -1 lifts the limit, so the whole text shows whatever the last tween value was rounded
        // down to.
        if (ref) ref->visibleCharacters = -1;
        tweener = engine::TweenHandle();
    });
    tweener = tween;
}

void PanelOpen::Btn_Click() {
    if (isMove) return;
    if (tweener.IsActive()) {
        tweener.Complete();
        // An empty handle makes the next tap go on to the curtains, whether or not the completion
        // callback has already cleared it.
        tweener = engine::TweenHandle();
        if (engine::GameObject* s = skip.get()) s->SetActive(false);
        return;
    }
    OpenCurtains();
}

void PanelOpen::OpenCurtains() {
    isMove = true;
    // The hint would float over the moving curtains; the plate under them would hide the game they uncover.
    if (engine::GameObject* s = skip.get()) s->SetActive(false);
    if (engine::GameObject* b = backdrop.get()) b->SetActive(false);
    if (engine::Text* label = text.get()) {
        engine::Ref<engine::Text> ref(label);
        engine::DOValue<float>(
            label, [ref] { return ref ? ref->color.a : 0.0f; },
            [ref](const float& a) {
                if (ref) ref->color.a = a;
            },
            0.0f, 0.4f)
            .SetEase(engine::Ease::Linear);
    }
    // Entries beyond the first two are not moved.
    for (size_t i = 0; i < rects.size() && i < 2; ++i)
        if (engine::GameObject* half = rects[i].get())
            engine::DOAnchorPosX(half->rect(), i == 0 ? -curtainOpenX : curtainOpenX, kCurtainSeconds)
                .SetEase(engine::Ease::InOutSine);
    // The window may be destroyed before the timer fires; the Ref then yields null and the
    // callback is not run.
    engine::Ref<PanelOpen> self(this);
    Timer::DelayCallBack(kCurtainSeconds, [self] {
        PanelOpen* panel = self.get();
        if (!panel) return;
        // The callback is moved out and the member emptied before the call, so it cannot run a
        // second time; a moved-from std::function is not guaranteed to be empty. It runs while the
        // window still exists, and the window is closed afterwards.
        auto done = std::move(panel->action);
        panel->action = nullptr;
        if (done) done();
        UIManager::CloseUIWindowByDestory(panel);
    });
}

}  // namespace game
