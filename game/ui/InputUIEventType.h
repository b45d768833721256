// The kinds of UI gesture an input event reports; the word of each is the last part of its event key.
#pragma once
#include <string>

namespace game {

enum class InputUIEventType {
    Click = 0,
    Scroll = 1,
    PressDown = 2,
    PressUp = 3,
    LongPress = 4,
    BeginDrag = 5,
    Drag = 6,
    EndDrag = 7
};

// "Click", "Scroll", "PressDown", "PressUp", "LongPress", "BeginDrag", "Drag", "EndDrag".
std::string InputUIEventTypeName(InputUIEventType type);

}  // namespace game
