// A group of one to four guests: walks to the street's middle, decides (table, bench or away), queues with
// patience, is called in, sits, and after paying walks out and off the street.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "game/sim/guests/Guest.h"

namespace game {

class Table;
class TableWait;
class PathPoint;

class GuestGroup : public engine::Behaviour {
public:
    static constexpr engine::Vec2 pivots[4] = {{0.5f, 0.4f}, {0.3f, 0.4f}, {0.45f, 0.5f}, {0.2f, 0.55f}};

    std::vector<engine::Ref<Guest>> guests;
    Guest::State state = Guest::State::OutWalk;
    engine::Ref<Table> targetTable;
    float waitTime = 0;
    int peopleNum = 1;
    engine::Ref<TableWait> tableWait;
    int outIndex = 0;
    bool isGuide = false;

    void OnInit(bool isGuideGroup);
    void WaitToTable(Table* table);
    void GoOut();
    int GetDishNum() const;
    // Guests in a layer (its children that are guests).
    static int GuestsIn(const engine::GameObject* layer);
    // The walking speed of every member.
    void SetSpeed(float speed);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine WalkToCenter();
    engine::Routine GiveUpRoutine(std::vector<engine::Ref<Guest>> members, engine::Ref<TableWait> bench, int c);
    engine::Routine FromBenchRoutine(engine::Ref<TableWait> bench);
    engine::Routine GoOutRoutine();
    engine::Routine GuideEnter();
    Guest* CreateMember(const GuestData& record, int i, int c, bool onStreet);
    void ArriveAtCenter(Guest* g);
    void Decide();
    void Leave(Guest* g);
    void EnterHall(Guest* g, int k);
    void MemberSits(Guest* g);
    void GroupSits();
    void GiveUp();
    // Moves a member into a layer onto another object's spot, with a depth.
    static void PlaceAt(Guest* g, engine::GameObject* layer, const engine::RectTransform* spot, float depth);
    float speed_ = 0;  // 0: the template's own speed
};

}  // namespace game
