// A one-line text box: a tap gives it the keyboard (SDL text input, with the IME's composition shown in
// place); Enter, Escape or a tap elsewhere ends the edit and tells the end-of-edit listeners.
//
// Template fields (besides Selectable's): "textComponent" (path of the Text showing the value),
// "placeholder" (path of an object shown while empty), "text", "characterLimit" (0 = none),
// "contentType" ("Standard" | "IntegerNumber" | "DecimalNumber" | "Alphanumeric").
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/TextInputTarget.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ITextInputTarget {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;

    Listeners<const std::string&> onValueChanged;
    Listeners<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the value (filtered and cut to the limit) and tells the value listeners when it changed.
    void setText(const std::string& text);
    const std::string& composition() const { return composition_; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnTextInput(const std::string& utf8) override;
    void OnTextComposition(const std::string& utf8, int cursor) override;
    void OnKeyDown(int key) override;
    void OnFocusLost() override;

    void Read(const Json& fields, TemplateContext& ctx) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::string Filter(const std::string& utf8, size_t existing) const;
    void Refresh();
    std::string text_;
    std::string composition_;
    bool focused_ = false;
    float caretTime_ = 0;
};

}  // namespace engine
