// The input manager: started by the application manager; holds the UI event dispatcher for later use.
// The game's screens wire their buttons directly, so nothing registers here yet.
#pragma once
#include <string>

#include "game/ui/IInputDispatcher.h"
#include "game/ui/InputUIEventDispatcher.h"

namespace game {

class InputManager {
public:
    // Nothing to set up; kept so the start-up order stays in one place.
    static void Init() { s_hasInit = true; }
    static bool hasInit() { return s_hasInit; }

    static InputUIEventDispatcher& UIDispatcher() { return s_uiDispatcher; }
    static int AddListener(const std::string& eventKey, InputEventCallBack callback) {
        return s_uiDispatcher.AddListener(eventKey, std::move(callback));
    }
    static void RemoveListener(const std::string& eventKey, int listenerId) {
        s_uiDispatcher.RemoveListener(eventKey, listenerId);
    }
    static void Dispatch(IInputEventBase& inputEvent) { s_uiDispatcher.Dispatch(inputEvent); }

private:
    static inline bool s_hasInit = false;
    static inline InputUIEventDispatcher s_uiDispatcher;
};

}  // namespace game
