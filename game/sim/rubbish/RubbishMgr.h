// The dining hall's rubbish: the two-minute spawn clock, the tutorial's first piece, and the lookups the
// cleaners, the settlement and the inspector make.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/sim/rubbish/Rubbish.h"

namespace game {

class RubbishMgr : public engine::Behaviour {
public:
    static constexpr float spawnTime = 120;
    // The spot the rubbish tutorial points at.
    static constexpr int kGuideSpot = 5;
    static constexpr const char* kGuideId = "Rubbish";

    static RubbishMgr* Inst() { return s_inst.get(); }

    // Every spot, in scene order (the template's list, else the spots below this object).
    std::vector<engine::Ref<Rubbish>> rubbish;
    float spawnTimer = 0;
    // The rubbish tutorial has been passed: random spots, table rubbish and cleaners from then on.
    bool isGuidePass = false;
    // The tutorial is due as soon as only the home screen is up.
    bool isShowGuide = false;

    void SpawnRubbish();
    // For a cleaner: a lying piece (claimed ones included), none before the tutorial is passed.
    Rubbish* GetRubbish();
    // Pieces lying now (a piece being swept no longer counts).
    int RubbishCount() const;
    // For the inspector: a lying piece, else any spot.
    Rubbish* GetCheckPoint();
    // The tutorial "Rubbish" has ended.
    void OnGuidePass() { isGuidePass = true; }
    // Indices of the spots where a piece lies.
    std::vector<int> LyingSpots() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<RubbishMgr> s_inst;
};

}  // namespace game
