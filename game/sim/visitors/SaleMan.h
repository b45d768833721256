// The seed seller: pushes his cart into the backyard, sells six seeds for a minute (the minute stands
// still while his store is open) and leaves early once everything is sold.
#pragma once
#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class SaleMan : public engine::Behaviour {
public:
    enum class State { Entering = 0, Saleing = 1, Outing = 2 };
    static const char* StateName(State s);
    static constexpr float saleTime = 60;
    static constexpr int kOffers = 6;

    // 0 entry, 1 in front of the stall, 2 the stall, 3 exit.
    std::vector<engine::Ref<engine::GameObject>> path;
    float speed = 200;
    State state = State::Outing;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> car;
    engine::Ref<engine::Text> saleTimeText;
    float saleTimer = 0;
    // The crop ids on offer.
    std::vector<int> sale;
    bool isOpening = false;
    // Offer i has been bought.
    static inline std::array<bool, kOffers> saleState{};

    bool IsShow() const;
    // Present and not on his way out.
    bool isShowing() const { return IsShow() && state != State::Outing; }
    void OnEntering(int isTarget);
    void OnClick();
    // The seed store has closed.
    void JuadgeSaleAll();
    static std::string FormatLeft(float saleTimer);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool MoveTowards(const engine::GameObject* point, float dt);
    void PutAt(const engine::GameObject* point);
    void SetUpStall();
    void Leave();
};

}  // namespace game
