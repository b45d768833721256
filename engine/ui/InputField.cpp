// Text box editing: focus through the event system, filtering, IME composition, end of edit.
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Font.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Edits one line of text while the field holds focus. Committed text lives in text_ and the IME's
// unfinished text in composition_; Refresh shows the two joined, with a blinking caret. Typed and
// assigned text goes through Filter before it is stored, and value listeners run after Refresh, so
// they find the display up to date. Every end of an edit goes through OnFocusLost, which clears
// the focus and tells the end-of-edit listeners.
LK_REGISTER_COMPONENT(InputField);

// Keeps the characters that the content type allows and that still fit. existing is the number of
// characters already in front of the new ones, counted in code points and not bytes: with a limit
// of 5 and 3 existing, "abcd" is cut to "ab".
std::string InputField::Filter(const std::string& utf8, size_t existing) const {
    std::u32string in = DecodeUtf8(utf8), out;
    for (char32_t c : in) {
        if (c == '\n' || c == '\r' || c < 0x20) continue;  // one line only
        bool ok = true;
        switch (contentType) {
            case ContentType::Standard: break;
            // A minus sign counts only as the very first character, so it is dropped once anything
            // stands before it.
            case ContentType::IntegerNumber: ok = (c >= '0' && c <= '9') || (c == '-' && existing + out.size() == 0); break;
            case ContentType::DecimalNumber:
                ok = (c >= '0' && c <= '9') || (c == '-' && existing + out.size() == 0) ||
                     (c == '.' && text_.find('.') == std::string::npos && out.find(U'.') == std::u32string::npos);
                break;
            // The range test comes first because isalnum is only defined for values that fit an
            // unsigned char.
            case ContentType::Alphanumeric: ok = c < 0x80 && std::isalnum(static_cast<int>(c)); break;
        }
        if (!ok) continue;
        if (characterLimit > 0 && existing + out.size() >= static_cast<size_t>(characterLimit)) break;
        out.push_back(c);
    }
    return EncodeUtf8(out);
}

void InputField::setText(const std::string& t) {
    std::string v = Filter(t, 0);
    // Compares the filtered value, so assigning text that filters down to the current value
    // notifies nobody.
    if (v == text_) return;
    text_ = v;
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Selecting comes before text input starts: a field that loses the selection stops SDL text
    // input in OnFocusLost, which would otherwise switch it off for this one.
    if (EventSystem* es = EventSystem::Current()) es->SetSelected(gameObject());
    if (focused_) return;
    focused_ = true;
    caretTime_ = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        // Tell the IME where the box is so its candidate window sits next to it.
        Rect r = rect().WorldRect();
        const Viewport& vp = Viewport::Current();
        // The world rectangle's top edge is r.y + r.height, so a becomes the top left corner on
        // screen and b the bottom right.
        Vec2 a = vp.ToScreen({r.x, r.y + r.height}), b = vp.ToScreen({r.x + r.width, r.y});
        SDL_Rect sr{int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y)};
        SDL_SetTextInputRect(&sr);
        SDL_StartTextInput();
    }
    Refresh();
}

void InputField::DeactivateInputField() {
    EventSystem* es = EventSystem::Current();
    // If this field isn't the selected object, the event system has no selection to clear here, so
    // the edit is ended directly.
    if (es && es->selected() == gameObject()) es->SetSelected(nullptr);  // calls OnFocusLost
    else if (focused_) OnFocusLost();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_) return;
    // Committed text replaces the composition. Even when Filter rejects all of it, the display
    // needs a Refresh to remove the composition.
    composition_.clear();
    std::string add = Filter(utf8, DecodeUtf8(text_).size());
    if (add.empty()) {
        Refresh();
        return;
    }
    text_ += add;
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::OnTextComposition(const std::string& utf8, int) {
    if (!focused_) return;
    composition_ = utf8;
    Refresh();
}

void InputField::OnKeyDown(int key) {
    if (!focused_) return;
    if (key == SDLK_BACKSPACE) {
        if (!composition_.empty() || text_.empty()) return;  // the IME edits its own composition
        // Decoding first removes a whole code point; cutting a byte off the UTF-8 string could
        // leave a broken character.
        std::u32string t = DecodeUtf8(text_);
        t.pop_back();
        text_ = EncodeUtf8(t);
        Refresh();
        onValueChanged.Invoke(text_);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
        DeactivateInputField();
    }
}

void InputField::OnFocusLost() {
    if (!focused_) return;
    // Cleared before the listeners run, so a listener that deactivates the field again doesn't end
    // the edit twice.
    focused_ = false;
    composition_.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::Update() {
    if (!focused_) return;
    float before = caretTime_;
    caretTime_ += Time::unscaledDeltaTime();
    // Refreshes only when the half-second count changes, for example from 0.49 (0) to 0.51 (1).
    if (static_cast<int>(before * 2) != static_cast<int>(caretTime_ * 2)) Refresh();  // caret blinks twice a second
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) DeactivateInputField();
}

void InputField::Refresh() {
    bool empty = text_.empty() && composition_.empty();
    if (GameObject* p = placeholder.get()) p->SetActive(empty && !focused_);
    if (Text* t = textComponent.get()) {
        std::string shown = text_ + composition_;
        // The caret shows during even half-seconds, so it is visible from 0 to 0.5 and hidden from
        // 0.5 to 1.
        if (focused_ && static_cast<int>(caretTime_ * 2) % 2 == 0) shown += "|";
        t->setText(shown);
    }
}

void InputField::Read(const Json& f, TemplateContext& ctx) {
    Selectable::Read(f, ctx);
    uijson::Get(f, "characterLimit", characterLimit);
    if (f.contains("contentType")) {
        std::string c = f["contentType"].get<std::string>();
        contentType = c == "IntegerNumber" ? ContentType::IntegerNumber : c == "DecimalNumber" ? ContentType::DecimalNumber
                      : c == "Alphanumeric"  ? ContentType::Alphanumeric : ContentType::Standard;
    }
    // Read after the limit and content type, because Filter depends on both. Value listeners
    // aren't told about this initial text.
    if (f.contains("text")) text_ = Filter(f["text"].get<std::string>(), 0);
    if (f.contains("textComponent") && f["textComponent"].is_string())
        ctx.Link(f["textComponent"].get<std::string>(), [this](GameObject* go) {
            textComponent = go ? go->GetComponent<Text>() : nullptr;
            if (Text* t = textComponent.get()) t->richText = false;  // typed angle brackets stay text
            Refresh();
        });
    if (f.contains("placeholder") && f["placeholder"].is_string())
        ctx.Link(f["placeholder"].get<std::string>(), [this](GameObject* go) {
            placeholder = go;
            Refresh();
        });
}

}  // namespace engine
