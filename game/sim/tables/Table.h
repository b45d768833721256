// A dining table's service cycle: seated, ordered, cooking, food ready, eating, bill, dirty, free again.
// Staff and the player move it on; the table itself only counts the cooking and eating times down.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/sim/guests/GuestOrder.h"
#include "game/sim/paths/PathPoint.h"

namespace game {

class BaseTable;
class GuestGroup;
class Guest;

class Table : public engine::Behaviour {
public:
    enum class State { Empty = 0, WaitGuest = 1, Order = 2, Cooking = 3, MealFood = 4, Eating = 5, Account = 6, Clean = 7, Waiter = 8 };
    static const char* StateName(State s);

    engine::Ref<engine::GameObject> serviceTra;
    engine::Ref<PathPoint> clothPathPoint;
    std::string food = "can1";
    std::vector<engine::Ref<engine::GameObject>> stateObjs;
    State state = State::Empty;
    engine::Ref<BaseTable> ornament;
    engine::Ref<BaseTable> table;
    engine::Ref<engine::Image> foodIcon;
    engine::Ref<engine::GameObject> eatObj;
    engine::Ref<GuestGroup> guest;
    float timer = 0;
    std::shared_ptr<GuestOrder> order;
    float eatBaseTime = 5;
    // Game time at which the table entered its current state: staff serve the table that has waited longest.
    double stateSince = 0;

    bool IsUnlock() const;
    std::string TableName() const;
    int PeopleNum() const;
    float EatRate() const;
    bool FaceLeft() const;

    void GuestSit(GuestGroup* group, Guest* guest1);
    void SetState(State s);
    void Order();
    void MealFood();
    void Account(bool isClick);
    void Btn_Account();
    void Btn_Clean();
    // The coins a settlement pays for sold and cost with R pieces of rubbish lying: (A + 1 - 0.05 R) x profit.
    static std::int64_t Income(std::int64_t sold, std::int64_t cost, float account, int rubbish);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void FinishEating();
};

}  // namespace game
