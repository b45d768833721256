// The layer a window lives in, and the steps of a window's life that listeners hear about.
#pragma once
#include <string>

namespace game {

// Integer values are stored in window templates; keep them.
enum class UIType { GameUI = 0, Fixed = 1, Normal = 2, TopBar = 3, Upper = 4, PopUp = 5 };

enum class UIEvent {
    OnOpen = 0,
    OnOpened = 1,
    OnClose = 2,
    OnClosed = 3,
    OnHide = 4,
    OnShow = 5,
    OnInit = 6,
    OnDestroy = 7,
    OnRefresh = 8,
    OnStartEnterAnim = 9,
    OnCompleteEnterAnim = 10,
    OnStartExitAnim = 11,
    OnCompleteExitAnim = 12,
};

const char* UITypeName(UIType type);
const char* UIEventName(UIEvent event);
// Template form: an integer or the enumerator's name; anything else gives `fallback`.
UIType UITypeFromText(const std::string& text, UIType fallback);

}  // namespace game
