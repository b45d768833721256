// A scripted component with the lifecycle callbacks the frame loop drives.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // True while the object is active in the scene and this behaviour is enabled.
    bool isActiveAndEnabled() const { return enabledState_; }
    // Changes every time the behaviour stops being active and enabled; routines and tweens started
    // under an older value are dead.
    uint32_t activationEpoch() const { return epoch_; }

    // Routines owned by this behaviour (see RoutineScheduler.h): they first run on the next frame and end
    // when this behaviour is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults mark the behaviour so the frame passes stop calling them: most behaviours override
    // none of the three, and a busy scene holds thousands. (No override calls these bases.)
    virtual void Update() { MarkUnused(kNoUpdate); }
    virtual void LateUpdate() { MarkUnused(kNoLateUpdate); }
    virtual void FixedUpdate() { MarkUnused(kNoFixedUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    // Brings the enabled state in line with the object's activity, calling Awake/OnEnable/OnDisable.
    void RefreshState();
    void CallGuarded(void (Behaviour::*fn)(), const char* what);

    bool enabled_ = true;
    bool enabledState_ = false;
    bool awoken_ = false;
    bool started_ = false;
    enum : uint8_t { kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4 };
    uint8_t unusedPasses_ = 0;
    // Counts the marks ever made, so a scene knows when its per-pass lists can drop someone.
    static inline uint64_t unusedMarks_ = 0;
    void MarkUnused(uint8_t pass) {
        if (unusedPasses_ & pass) return;
        unusedPasses_ |= pass;
        ++unusedMarks_;
    }
    uint32_t epoch_ = 0;
};

}  // namespace engine
