// Component base for pooled scene objects: told when built, handed out, taken back and destroyed.
#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class PoolObject : public engine::Behaviour {
public:
    virtual void OnCreate() {}   // after being built from its template
    virtual void OnFetch() {}    // each time it is handed out, new or reused
    virtual void OnRecycle() {}  // after being taken back
    virtual void OnDestory() {}  // before being destroyed through the pool manager
};

}  // namespace game
