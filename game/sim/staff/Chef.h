// The chef: shows that the kitchen is busy while any table's food is cooking. The cooking itself runs on
// the tables' own timers.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/sim/staff/BaseStaff.h"

namespace game {

class Chef : public BaseStaff {
public:
    engine::Ref<engine::GameObject> workOnObj;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void FrameStep() override;
};

// The dish-washer: scrubs for ten seconds after every cleaned table.
class Washer : public BaseStaff {
public:
    static constexpr float kWashTime = 10;
    engine::Ref<engine::GameObject> workOnObj;
    float workTime = 0;

    void OnWash();
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void FrameStep() override;
};

// The greeter at the door: greets now and then, every ten seconds of standing idle.
class YingBing : public BaseStaff {
public:
    static constexpr float kGreetGap = 10;
    float timer = 0;

protected:
    void FrameStep() override;
};

}  // namespace game
