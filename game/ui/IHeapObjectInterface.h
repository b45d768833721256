// Hooks of a plain object kept in a HeapObjectPool.
#pragma once

namespace game {

class IHeapObjectInterface {
public:
    virtual ~IHeapObjectInterface() = default;
    virtual void OnInit() = 0;  // once, when the pool creates the object
    virtual void OnPup() = 0;   // each time it is taken out
    virtual void OnPush() = 0;  // each time it is given back
};

}  // namespace game
