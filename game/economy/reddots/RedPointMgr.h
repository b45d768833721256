// A notice marker on a screen button: one per kind, registered while it exists, refreshed by kind by the
// parts of the game that change what it tells.
#pragma once
#include <map>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tweens/TweenHandle.h"

namespace engine {
class Animator;
}

namespace game {

class RedPointMgr : public engine::Behaviour {
public:
    enum class RedPoint { Task = 0, Shop = 1, Level = 2, Currency = 3, SignIn = 4 };

    // Layout values.
    RedPoint redPoint = RedPoint::Task;
    engine::Ref<engine::GameObject> redPointObj;
    engine::Ref<engine::Animator> animator;

    // The one marker of each kind that exists now.
    static std::map<RedPoint, engine::Ref<RedPointMgr>>& redPoints();
    // Refreshes the marker of that kind, if there is one.
    static void RedPointUpdate(RedPoint redPoint);
    // Whether the notice of that kind is due now, whatever is on screen (the Task kind: the current task
    // can be collected).
    static bool IsDue(RedPoint redPoint);
    static std::string_view Name(RedPoint redPoint);
    static bool FromName(std::string_view name, RedPoint& out);

    // initial: the marker has just become active (no tip then).
    void Refresh(bool initial);
    // The dot is on screen (the Task kind has no dot of its own: false).
    bool IsShown() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowDot(bool show);
    engine::TweenHandle pulse_;
    bool registered_ = false;
};

}  // namespace game
