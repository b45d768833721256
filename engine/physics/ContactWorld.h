// The hit areas of one engine: point tests, and the contact pass that runs after each fixed step.
//
// The pass looks at every pair of enabled areas of which at least one is `moving`. A pair that overlaps now,
// or anywhere on the way both came since the last pass (the way is sampled finely enough that a fast area
// cannot jump through a thin one), and did not touch at the end of the last pass, gets an enter event;
// events go out in the order the moves reached them. An area that a handler switches off hears nothing more
// in that pass.
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace engine {

class Collider2D;

class ContactWorld {
public:
    // The running engine's world, or null.
    static ContactWorld* Current();

    // The first enabled area (in the order they were switched on) containing the point, or null.
    Collider2D* OverlapPoint(Vec2 worldPoint) const;
    std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint) const;

    // One contact pass (the engine runs it after each fixed step).
    void Step();

    size_t count() const { return colliders_.size(); }

private:
    friend class Collider2D;
    void Add(Collider2D* c);
    void Remove(Collider2D* c);

    struct Pair {
        Ref<Collider2D> a, b;
    };
    bool WasTouching(const Collider2D* a, const Collider2D* b) const;

    std::vector<Collider2D*> colliders_;
    std::vector<Pair> touching_;
};

}  // namespace engine
