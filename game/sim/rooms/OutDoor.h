// The street in front of the restaurant: the front's ornaments, the two queue benches, the mini-game
// entrances and the passers-by on the pavement lanes.
#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/sim/paths/PathPoint.h"
#include "game/sim/rooms/BaseRoom.h"

namespace game {

class OutDoor : public BaseRoom {
public:
    engine::Ref<Ornament> door, wall, signBoard, table1, table2;
    std::vector<engine::Ref<Ornament>> windows;
    engine::Ref<engine::Image> ballon, maze;
    float spwanTime = 2;
    float spwanTimer = 0;
    std::vector<engine::Ref<PathPoint>> spawnPos, endPos;
    engine::Ref<engine::GameObject> parent;

    void EnterHouse();
    void Btn_Ballon();
    void Btn_Maze();
    void OnOpen(float time) override;
    void OnTipUpdate() override;
    std::vector<Ornament*> OrnamentsFor(int type) override;
    // Passers-by walking now.
    int PassersBy() const;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Start() override;
    void Update() override;

private:
    void SpawnPasserBy();
    void StyleEntrances();
};

}  // namespace game
