// Base of every input event: its key (built once, on first use), reset and a text form for logs.
#pragma once
#include <string>

namespace game {

class IInputEventBase {
public:
    virtual ~IInputEventBase() = default;

    // The event key, built by GetEventKey() on first use and kept until Reset().
    const std::string& EventKey();

    virtual void Reset() { eventKey.clear(); }
    virtual std::string GetEventKey() = 0;
    virtual std::string Serialize() = 0;

protected:
    std::string eventKey;
};

}  // namespace game
