// The floating tips: at most three stacked, the oldest dropped first, each new one pushing the others up.
#pragma once
#include <deque>
#include <string>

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

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<Tips> s_inst;
};

}  // namespace game
