// What the application manager needs from the on-screen log panel; the window manager builds the real one.
#pragma once
#include <string>

namespace game {

class DebugPanelView {
public:
    virtual ~DebugPanelView() = default;
    // The whole log text so far (rich-text colour tags included).
    virtual void SetText(const std::string& text) = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void ScrollToBottom() = 0;
};

}  // namespace game
