// Base of an input event dispatcher: listeners by event key, plus one hook that hears every event.
#pragma once
#include <functional>
#include <string>

#include "game/ui/IInputEventBase.h"

namespace game {

using InputEventCallBack = std::function<void(IInputEventBase&)>;

class IInputDispatcher {
public:
    virtual ~IInputDispatcher() = default;

    // Heard for every event, given the event's class name and the event.
    std::function<void(const std::string& eventName, IInputEventBase& inputEvent)> onAllEventDispatch;

    // Returns an id that RemoveListener takes (callbacks cannot be compared).
    virtual int AddListener(const std::string& eventKey, InputEventCallBack callback) = 0;
    virtual void RemoveListener(const std::string& eventKey, int listenerId) = 0;
    virtual void Dispatch(IInputEventBase& inputEvent) = 0;

    // Runs onAllEventDispatch, guarded: an exception is logged as
    // "AllEventDispatch name: " + name + " key: " + key + " Exception:" + text.
    void AllEventDispatch(const std::string& eventName, IInputEventBase& inputEvent);
};

}  // namespace game
