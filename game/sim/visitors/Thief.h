// The thief in the backyard: sneaks round the plots for twenty seconds; tapped in that time he runs off,
// otherwise he steals a crop and then runs.
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace game {

class Thief : public engine::Behaviour {
public:
    enum class State { Going = 0, Stealing = 1, Runing = 2 };
    static const char* StateName(State s);
    static constexpr float showTime = 20;
    static constexpr float kSneakSpeed = 225;
    static constexpr float kRunSpeed = 300;
    static constexpr float kStealTime = 2.3f;

    std::vector<engine::Ref<engine::GameObject>> path;
    engine::Ref<engine::GameObject> spawnPoint;
    float speed = 100;
    int pathPoint = 0;
    // In anchored coordinates, like lastPos, and not a world position.
    engine::Vec3 target;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> finger;
    // Counts in Going only, so neither the theft nor the run uses up time.
    float showTimer = 0;
    State state = State::Going;
    engine::Vec3 lastPos;

    // A tap chases him whenever he is seen at work: sneaking, or in the middle of a theft (which it stops
    // if the crop is not yet gone). Running off already, he takes no more taps.
    bool IsCouldRun() const { return IsShow() && state != State::Runing; }
    bool IsShow() const;
    void OnShow();
    void Btn_Click();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void HeadFor(const engine::GameObject* point);
    bool StepTowardsTarget(float dt);
    void RunAway(bool run);
    void Steal();
    engine::Routine StealSequence(engine::Ref<engine::GameObject> land);
    // Back from the plot's layer to where the theft began, at full size.
    void StepOutOfPlot();
    bool stealDone_ = false;
    // Counts the visits, so a theft's timer left over from a chased visit takes nothing.
    int visit_ = 0;
};

}  // namespace game
