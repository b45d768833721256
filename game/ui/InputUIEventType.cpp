// Words of the UI gesture kinds.
#include "game/ui/InputUIEventType.h"

namespace game {

// Maps each gesture kind to a fixed word that ends UI event keys and appears in log lines, so
// changing a word also changes the keys that listeners must register under.
std::string InputUIEventTypeName(InputUIEventType type) {
    switch (type) {
        case InputUIEventType::Click:
            return "Click";
        case InputUIEventType::Scroll:
            return "Scroll";
        case InputUIEventType::PressDown:
            return "PressDown";
        case InputUIEventType::PressUp:
            return "PressUp";
        case InputUIEventType::LongPress:
            return "LongPress";
        case InputUIEventType::BeginDrag:
            return "BeginDrag";
        case InputUIEventType::Drag:
            return "Drag";
        case InputUIEventType::EndDrag:
            return "EndDrag";
    }
    // Reached only by a value outside the enumerators, such as a cast 9, which gives "9".
    return std::to_string(static_cast<int>(type));
}

}  // namespace game
