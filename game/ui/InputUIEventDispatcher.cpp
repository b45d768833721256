// Listener lists by event key.
#include "game/ui/InputUIEventDispatcher.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"
#include "game/core/TypeName.h"

namespace game {

// Keeps a list of listeners per key and matches events to them by exact key. Ids rise from 1 on a
// counter shared by all keys, which leaves 0 free to mean "not listening" in the registration
// records. Dispatch runs the all-events hook, then the listeners of the event's key.
int InputUIEventDispatcher::AddListener(const std::string& eventKey, InputEventCallBack callback) {
    int id = nextId_++;
    listeners_[eventKey].push_back({id, std::move(callback)});
    return id;
}

void InputUIEventDispatcher::RemoveListener(const std::string& eventKey, int listenerId) {
    auto it = listeners_.find(eventKey);
    if (it == listeners_.end()) return;
    std::erase_if(it->second, [&](const Listener& l) { return l.id == listenerId; });
    if (it->second.empty()) listeners_.erase(it);
}

void InputUIEventDispatcher::Dispatch(IInputEventBase& inputEvent) {
    // The hook runs before the lookup, so a listener it adds under this key already hears this
    // event.
    AllEventDispatch(BareTypeName(typeid(inputEvent)), inputEvent);
    // A copy of the key, so the log line below stays right even if a listener resets the event.
    const std::string key = inputEvent.EventKey();
    auto it = listeners_.find(key);
    if (it == listeners_.end()) return;
    // A copy: a listener may add or remove listeners.
    std::vector<Listener> list = it->second;
    // A listener removed during this loop still runs from the copy, and one added waits for the
    // next dispatch.
    for (auto& l : list) {
        try {
            if (l.fn) l.fn(inputEvent);
        } catch (const std::exception& e) {
            engine::Log::Error("Dispatch key: " + key + " Exception:" + e.what());
        }
    }
}

size_t InputUIEventDispatcher::ListenerCount(const std::string& eventKey) const {
    auto it = listeners_.find(eventKey);
    return it == listeners_.end() ? 0 : it->second.size();
}

void InputUIEventDispatcher::Clear() {
    listeners_.clear();
    onAllEventDispatch = nullptr;
}

}  // namespace game
