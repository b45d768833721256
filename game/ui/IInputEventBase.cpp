// Event key caching.
#include "game/ui/IInputEventBase.h"

namespace game {

const std::string& IInputEventBase::EventKey() {
    if (eventKey.empty()) eventKey = GetEventKey();
    return eventKey;
}

}  // namespace game
