// Guest state and animation flags.
#include "game/sim/guests/Guest.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace game {

// Keeps a guest's state and its animator in step. SetState switches off the bool named in
// curIndex, switches on the one for the new state and remembers its name for the next change.
LK_REGISTER_COMPONENT(Guest);

const char* Guest::StateName(State s) {
    static const char* names[] = {"OutWalk", "Wait", "Walk", "Sit", "Eating", "GoOut"};
    int i = static_cast<int>(s);
    return i >= 0 && i < 6 ? names[i] : "?";
}

void Guest::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    if (!canvas) canvas = gameObject()->GetComponent<engine::Canvas>();
    GetMover();
}

// Adds the Mover when the object has none, so it can be asked for before Awake has run.
Mover* Guest::GetMover() {
    if (!mover) {
        mover = gameObject()->GetComponent<Mover>();
        if (!mover) mover = gameObject()->AddComponent<Mover>();
    }
    return mover.get();
}

void Guest::SetOverrideSorting(bool on) {
    if (engine::Canvas* c = canvas.get()) c->overrideSorting = on;
}

void Guest::SetState(State s, const std::string& flag) {
    if (engine::Animator* a = animator.get(); a && !curIndex.empty()) a->SetBool(curIndex, false);
    std::string name = flag;
    if (name.empty()) {
        switch (s) {
            case State::OutWalk:
            case State::Walk:
            case State::GoOut: name = "walk"; break;
            case State::Sit: name = "idle" + indexNum; break;
            case State::Eating: name = "eat" + indexNum; break;
            // Without a flag no bool is set, and the empty curIndex leaves the next change nothing
            // to switch off.
            case State::Wait: break;
        }
    } else {
        // The flag's last character is kept for later: after "idle2", Eating without a flag uses
        // "eat2".
        indexNum = name.substr(name.size() - 1);
    }
    SetOverrideSorting(s == State::Walk || s == State::GoOut);
    if (engine::Animator* a = animator.get(); a && !name.empty()) a->SetBool(name, true);
    state = s;
    curIndex = name;
}

}  // namespace game
