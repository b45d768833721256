// The inspector: walks to a rubbish spot in the hall, hands out a fine if a piece lies there, and leaves
// through the hall's exit.
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace game {

class Mover;
class Rubbish;

class Checker : public engine::Behaviour {
public:
    static constexpr const char* kGuideId = "checker";
    static constexpr float kFineTime = 1.1f;

    std::vector<engine::Ref<engine::Animator>> anim;
    engine::Ref<Rubbish> target;
    engine::Ref<Mover> mover;
    engine::Vec3 initPos;
    // What he is doing, for the QA console: "walk", "inspect", "leave" (empty while away).
    const char* phase = "";

    void OnCheck();
    bool IsShow() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;

private:
    engine::Routine OwnSorting();
    engine::Routine Inspect();
    engine::Routine StartGuideWhenClear();
    void SetAnims(const char* flag, bool on);
    void Leave();
};

}  // namespace game
