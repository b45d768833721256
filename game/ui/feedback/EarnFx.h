// Short celebrations where the player earns: a glow behind the thing earned, sparkles flying out and a bounce.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class EarnFx {
public:
    static constexpr int kMaxSparkles = 10;
    static constexpr float kSeconds = 0.8f;  // everything it adds is gone after this

    // A glow grows and fades behind `target`, `sparkles` stars (at most kMaxSparkles) fly out of it and fade,
    // and the target bounces. Nothing happens for a missing or hidden target or without a running engine.
    static void Celebrate(engine::GameObject* target, int sparkles = 8);
    // Only the bounce: scale up to `peak` times and back (a counter that has just been paid into).
    static void Bounce(engine::GameObject* target, float peak = 1.15f);
};

}  // namespace game
