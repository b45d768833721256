// The UI input dispatcher: runs the listeners registered under an event's key, in the order they were added.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/ui/IInputDispatcher.h"

namespace game {

class InputUIEventDispatcher : public IInputDispatcher {
public:
    int AddListener(const std::string& eventKey, InputEventCallBack callback) override;
    void RemoveListener(const std::string& eventKey, int listenerId) override;
    // The all-events hook first, then the key's listeners; each listener is guarded.
    void Dispatch(IInputEventBase& inputEvent) override;

    size_t ListenerCount(const std::string& eventKey) const;
    void Clear();

private:
    struct Listener {
        int id;
        InputEventCallBack fn;
    };
    std::map<std::string, std::vector<Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace game
