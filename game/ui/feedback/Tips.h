// The floating tips: at most three stacked, the oldest dropped first, each new one pushing the others up.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class TipItem;

class Tips : public engine::Behaviour {
public:
    static constexpr float offsetY = 80;
    // Space kept between two stacked pills (template field "gap"): a tall pill pushes the others further
    // than offsetY.
    float gap = 10;
    static constexpr int kMaxShown = 3;
    static Tips* Inst() { return s_inst.get(); }

    engine::Ref<engine::GameObject> spawn;
    std::deque<engine::Ref<TipItem>> items;  // oldest first

    void ShowTips(const std::string& tip);
    // Takes the oldest tip off the stack and back to the pool.
    void RemoveOldest();
    // A pop-up's box the tips stay off while it is shown: the stack is raised over it, now and for the tips
    // that come while it is up.
    void KeepClearOf(engine::GameObject* box);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Raises the newest tip over any shown pop-up box it would land on, and the older ones with it.
    void StayOffPopUps();
    std::vector<engine::Ref<engine::GameObject>> keepClear_;
    static inline engine::Ref<Tips> s_inst;
};

}  // namespace game
