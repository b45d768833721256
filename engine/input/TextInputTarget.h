// Implemented by the component that has keyboard focus (InputField): typed text, IME composition, keys.
#pragma once
#include <string>

namespace engine {

class ITextInputTarget {
public:
    virtual ~ITextInputTarget() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    // The IME's composition in progress (empty when it ends or is cancelled).
    virtual void OnTextComposition(const std::string& utf8, int cursor) = 0;
    // SDL key codes: SDLK_BACKSPACE, SDLK_RETURN, SDLK_ESCAPE ...
    virtual void OnKeyDown(int key) = 0;
    virtual void OnFocusLost() = 0;
};

}  // namespace engine
