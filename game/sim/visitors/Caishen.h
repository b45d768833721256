// The god of wealth: walks his route through the hall; tapped, he stays ten seconds and opens his coin
// window. Fifty collections and he joins the staff for good.
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace game {

class Mover;
class PathPoint;

class Caishen : public engine::Behaviour {
public:
    static constexpr float disappearTime = 10;
    static constexpr int kCollectToJoin = 50;
    static constexpr int kSortOrder = -7;

    std::vector<engine::Ref<PathPoint>> path;
    engine::Ref<Mover> mover;
    int pathIndex = 0;
    engine::Vec3 initPos;
    engine::Ref<engine::Animator> anim;
    float disappearTimer = -1;
    float clickTimer = 0;
    bool hasClick = false;
    int lastTime = 0;

    void OnCruise();
    bool IsShow() const;
    void Btn_Click();
    void OnDisappear();
    // The home screen's shortcut: once its own slide to him is done, the hall's view keeps him in the middle
    // while he walks, until he leaves, the player drags the hall or goes to another room.
    void FollowWithCamera(float afterSeconds);
    bool IsFollowed() const { return follow_; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void WalkTo(int i);
    engine::Routine OwnSorting();
    void KeepInView();
    bool follow_ = false;
    float followWait_ = 0;
};

}  // namespace game
