// The guarded all-events hook.
#include "game/ui/IInputDispatcher.h"

#include <exception>

#include "engine/core/Log.h"

namespace game {

// Runs the optional hook and logs a standard exception with the event's name and key instead of
// letting it out, so the calling dispatcher can still go on to its listeners.
void IInputDispatcher::AllEventDispatch(const std::string& eventName, IInputEventBase& inputEvent) {
    if (!onAllEventDispatch) return;
    try {
        onAllEventDispatch(eventName, inputEvent);
    } catch (const std::exception& e) {
        engine::Log::Error("AllEventDispatch name: " + eventName + " key: " + inputEvent.EventKey() +
                           " Exception:" + e.what());
    }
}

}  // namespace game
