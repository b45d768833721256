// A registration record: one listener under one event key, added and removed as a unit; poolable.
#pragma once
#include <string>

#include "game/ui/IHeapObjectInterface.h"
#include "game/ui/IInputDispatcher.h"

namespace game {

class InputEventRegisterInfo : public IHeapObjectInterface {
public:
    std::string eventKey;
    InputEventCallBack callBack;

    void OnInit() override {}
    // Taken out of a pool: a clean record.
    void OnPup() override;
    // Given back: its listener must not stay registered.
    void OnPush() override;

    // Registers callBack under eventKey with the input manager (once).
    virtual void AddListener();
    virtual void RemoveListener();
    bool isListening() const { return listenerId_ != 0; }

private:
    int listenerId_ = 0;
};

}  // namespace game
