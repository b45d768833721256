// Names of the window layers and window events, for templates and log lines.
#include "game/ui/UIType.h"

#include <cstdlib>

namespace game {

// Turns layers and events into text, and text back into layers. UITypeFromText compares against
// the names given here, so both directions share one spelling.
const char* UITypeName(UIType type) {
    switch (type) {
        case UIType::GameUI:
            return "GameUI";
        case UIType::Fixed:
            return "Fixed";
        case UIType::Normal:
            return "Normal";
        case UIType::TopBar:
            return "TopBar";
        case UIType::Upper:
            return "Upper";
        case UIType::PopUp:
            return "PopUp";
    }
    return "?";
}

const char* UIEventName(UIEvent event) {
    // The enum value is the index, so the order must follow UIEvent. A new event needs a name here
    // and a higher bound below.
    static const char* names[] = {"OnOpen",
                                  "OnOpened",
                                  "OnClose",
                                  "OnClosed",
                                  "OnHide",
                                  "OnShow",
                                  "OnInit",
                                  "OnDestroy",
                                  "OnRefresh",
                                  "OnStartEnterAnim",
                                  "OnCompleteEnterAnim",
                                  "OnStartExitAnim",
                                  "OnCompleteExitAnim"};
    int i = static_cast<int>(event);
    return i >= 0 && i < 13 ? names[i] : "?";
}

UIType UITypeFromText(const std::string& text, UIType fallback) {
    // The bound 5 is PopUp, the last layer; a new layer must raise it here and in the numeric test
    // below.
    for (int i = 0; i <= 5; ++i)
        if (text == UITypeName(static_cast<UIType>(i))) return static_cast<UIType>(i);
    // Without this test empty text would parse as 0 and give GameUI.
    if (!text.empty()) {
        char* end = nullptr;
        long v = std::strtol(text.c_str(), &end, 10);
        // The whole text must be a number: "3" gives TopBar, while "3x" and "6" give the fallback.
        if (end && *end == 0 && v >= 0 && v <= 5) return static_cast<UIType>(v);
    }
    return fallback;
}

}  // namespace game
