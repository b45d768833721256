// The dining hall: its ornaments by slot (fourteen tables among them) and the doors to the street and kitchen.
#pragma once
#include <vector>

#include "game/sim/rooms/BaseRoom.h"

namespace game {

class House : public BaseRoom {
public:
    engine::Ref<Ornament> wall, floor, barCounter, takeMeal, doorMat, slogan1, slogan2, poster1, poster2, banner,
        winCabinet, kitchenDoorMat;
    std::vector<engine::Ref<Ornament>> window, tableCommons, fans, tableIntervals, pingfeng;

    void EnterOutDoor();
    void Enterkitchen();
    std::vector<Ornament*> OrnamentsFor(int type) override;
    void OnTipUpdate() override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Start() override;
};

// The kitchen: its ornaments, the doors to the hall and the backyard, and the chef's offer bubble.
class Kitchen : public BaseRoom {
public:
    engine::Ref<Ornament> floor, wall, cookTable, cuttingTable, dishWasher, cookBench, freezer;
    engine::Ref<engine::GameObject> chef;

    void EnterHouse();
    void EnterBackYard();
    void OnInit() override;
    bool HasMoyu() override;
    void OnTipUpdate() override;
    std::vector<Ornament*> OrnamentsFor(int type) override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Start() override;

private:
    engine::Routine HandChefToHome();
};

// The backyard farm's room: its plots' places and the way back to the kitchen (its farming is another part).
class Backyard : public BaseRoom {
public:
    std::vector<engine::Ref<engine::GameObject>> lands;
    engine::Ref<engine::GameObject> seedPanel, saleMan, thief;
    bool isUnlock = false;

    void Btn_Kitchen();
    // The farm on this room (BackyardFarm) starts with the room.
    void OnInit() override;
    void OnOpen(float time) override;
    bool HasMoyu() override;
    void OnTipUpdate() override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Start() override;
};

// Writes a room's HasMoyu into the bubbles of the other rooms that point towards it.
void WriteBubbles(Room changed, bool value);

}  // namespace game
