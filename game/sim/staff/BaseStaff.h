// A staff member in the restaurant: its outfit, its state and animation flag, the slacking clock with its
// bubble and tap prize, and the walk home. The six kinds below add what they work on.
#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/data/Enums.h"
#include "game/ui/Timer.h"

namespace game {

class BaseRoom;
class Mover;
class PathPoint;
class StaffHindle;

class BaseStaff : public engine::Behaviour {
public:
    enum class State { Idle = 0, Moyu = 1, Walk = 2, Work = 3, Working = 4 };
    static const char* StateName(State s);
    // A bout of slacking ends by itself after this many seconds.
    static constexpr float kMoyuLength = 30;
    // Where the outfit templates live (loaded by outfit id, not through the template path table).
    static constexpr const char* kClothFolder = "templates/Cloth/";

    std::string staffId;
    engine::Ref<BaseRoom> room;
    Room homeRoom = Room::None;
    engine::Ref<engine::Animator> animator;
    State state = State::Idle;
    // The member's record and level, owned by the staff model.
    StaffHindle* data = nullptr;
    engine::Ref<PathPoint> cloestPoint;
    engine::Ref<Mover> mover;
    std::string curIndex;
    float moyuTimer = 0;
    // Takes taps only while the member slacks.
    engine::Ref<engine::Graphic> raycaster;
    engine::Ref<engine::Image> popo;
    engine::Vec3 initScale{1, 1, 1};

    // Bouts of slacking started in this run (QA figures).
    int moyuBouts = 0;

    void OnInit(StaffHindle* hindle);
    void LoadCloth(const std::string& id);
    void SetState(State s, const std::string& index = {}, std::function<void()> action = {}, float rate = 0);
    void BackInit(State s);
    // Looks for work (the three hall kinds); the base just works.
    virtual void OnWork();
    void OnMoyu();
    void MoyuEnd(bool isClick);
    void Btn_Click();
    // -1 / 1 while the member slacks beyond the left / right screen edge, else 0.
    int ScreenBorder() const;
    bool IsMoyu() const;
    bool IsUnlock() const;
    float WorkRate() const;
    int ServeTime() const;
    // Seconds a task takes at this member's Work value.
    float WorkSeconds(float rate) const { return (1 - rate) * static_cast<float>(ServeTime()); }
    // The hall node nearest to where the member stands (its home spot), found once.
    void FindHome();
    // The current outfit object.
    engine::GameObject* Cloth() const { return cloth_.get(); }
    // Seconds since the member last changed state (the QA console's stuck check).
    float StateAge() const { return stateAge_; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The per-frame step: the slacking clock (only while the simulation runs); kinds add their own after it.
    virtual void FrameStep();
    void UpdateRoom();
    void StopWorkTimer();

private:
    engine::Ref<engine::GameObject> cloth_;
    TimerPtr workTimer_;
    float stateAge_ = 0;
};

}  // namespace game
