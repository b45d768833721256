// One guest: its kind, its state and the animation flag that state shows.
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/ui/Canvas.h"
#include "game/data/GuestData.h"
#include "game/sim/paths/Mover.h"

namespace game {

class Guest : public engine::Behaviour {
public:
    // Used for a guest and for its group.
    enum class State { OutWalk = 0, Wait = 1, Walk = 2, Sit = 3, Eating = 4, GoOut = 5 };
    static const char* StateName(State s);

    engine::Ref<engine::Animator> animator;
    engine::Ref<Mover> mover;
    engine::Ref<engine::Canvas> canvas;
    GuestData data;
    State state = State::OutWalk;
    std::string curIndex;
    std::string indexNum;
    int index = 0;
    engine::Vec3 sitPos;

    // index: the animation flag to switch on; empty derives it from the state.
    void SetState(State s, const std::string& flag = {});
    // Whether the guest draws in its own place of the drawing order instead of its parent's.
    void SetOverrideSorting(bool on);
    Mover* GetMover();

protected:
    void Awake() override;
};

}  // namespace game
