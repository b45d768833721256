// The coin burst: pictures of coins or meal tickets burst from the middle and fly to the currency counters.
// Only a picture: the caller has already paid the amount through the wallet.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"

namespace game {

class CoinCollect : public engine::Behaviour {
public:
    static constexpr int kMaxPieces = 30;
    static CoinCollect* Inst() { return s_inst.get(); }
    // Pieces shown for an amount: one per five, at least 1 and at most 30.
    static int PieceCount(int count);

    // Scene values.
    float range = 200;
    float timeToBoom = 0.3f;
    float timeToStop = 0.3f;
    float timeToCollect = 0.6f;
    // Template names of the flying pieces, by currency (0 coin, 1 money).
    std::vector<std::string> coinTemplates;
    // The counters the pieces fly to, by currency.
    std::vector<engine::Ref<engine::GameObject>> target;
    engine::Ref<engine::GameObject> foodPanel;
    engine::Ref<engine::Text> foodNum;

    engine::RoutineHandle ani;
    bool isPlaying() const { return static_cast<bool>(ani); }
    engine::Vec2 startPos;

    // The pieces burst from the middle of the screen, or from `from` (a world point) when given.
    void BoombToCollect(int count, Currency currency, std::function<void()> onComplete = {},
                        std::optional<engine::Vec2> from = {});
    void StopAni();
    // Holders of the bursts still flying (tests and the QA console count pieces through them).
    std::vector<engine::GameObject*> Holders() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Burst(int count, Currency currency, engine::Ref<engine::GameObject> holder,
                          std::function<void()> onComplete, uint64_t id);

    std::vector<engine::Ref<engine::GameObject>> holders_;
    std::vector<std::pair<uint64_t, engine::RoutineHandle>> running_;  // burst id -> routine
    uint64_t nextId_ = 1;
    static inline engine::Ref<CoinCollect> s_inst;
};

}  // namespace game
