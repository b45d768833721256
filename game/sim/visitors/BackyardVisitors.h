// The backyard's two visit clocks: the thief comes after four minutes with crops in the ground, the seed
// seller every five minutes once the backyard is open. Both need the farm; without it neither comes.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Thief;
class SaleMan;
class FarmAccess;

class BackyardVisitors : public engine::Behaviour {
public:
    static constexpr float ShowTime = 300;
    static constexpr float thiefTime = 240;

    static BackyardVisitors* Inst() { return s_inst.get(); }
    // The backyard room refreshes its attention bubbles (thief, seller, ripe crops).
    static void UpdateBubbles();
    // Why a visit cannot start now, or empty when it can.
    static std::string WhyNot(bool thief);

    engine::Ref<Thief> thief;
    engine::Ref<SaleMan> saleMan;
    float showTimer = 0;
    float thiefTimer = 0;
    bool isUnlock = false;

    // The restaurant has reached the level that opens the backyard: the seller comes at once.
    void OnUnlock();
    // Start-up: open already when the level is high enough.
    void OnInit();
    // The seller is there and not leaving, or a thief can still be chased off, or a crop is ripe.
    bool NeedsPlayer() const;
    // Finds the visitors' ways in the backyard's own layout (names under its strip).
    void Bind(engine::GameObject* strip);

    std::vector<std::string> thiefPath;
    std::string thiefSpawn;
    std::vector<std::string> salePath;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BackyardVisitors> s_inst;
};

}  // namespace game
