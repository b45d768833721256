// The contact pass: swept pair tests between moving areas and the rest, then the enter events in path order.
#include "engine/physics/ContactWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerHandlers.h"

namespace engine {
namespace {
// A fast area takes at most this many samples per pair and pass.
constexpr int kMaxSamples = 64;

// The smallest upright rect around both. Step uses it to cover a shape's bounds at the start and
// the end of its way.
Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

bool Live(const Ref<Collider2D>& c) { return c && c->isActiveAndEnabled() && !c->IsDestroying(); }

// Calls the enter handlers among the components of self's object. Behaviours must be active and
// enabled; a handler that is no Behaviour has no such state and is called as long as it is not
// being destroyed.
void Tell(Collider2D& self, Collider2D& other) {
    GameObject* go = self.gameObject();
    if (!go) return;
    for (auto& comp : go->components()) {
        auto* h = dynamic_cast<ITriggerEnter2DHandler*>(comp.get());
        if (!h || comp->IsDestroying()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->isActiveAndEnabled()) continue;
        // A standard exception ends only this handler's call: it is logged and the remaining
        // components still hear the event.
        try {
            h->OnTriggerEnter2D(other);
        } catch (const std::exception& e) {
            Log::Errorf("trigger enter on {}: {}", go->name(), e.what());
        }
    }
}
}  // namespace

ContactWorld* ContactWorld::Current() {
    Engine* e = Engine::Current();
    return e ? &e->contacts() : nullptr;
}

void ContactWorld::Add(Collider2D* c) {
    // Adding twice has no effect. New areas go to the back, which gives OverlapPoint its
    // switched-on order.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void ContactWorld::Remove(Collider2D* c) {
    std::erase(colliders_, c);
    // Switched off means no longer touching: switched on again while overlapping, it enters again.
    std::erase_if(touching_, [c](const Pair& p) { return p.a.get() == c || p.b.get() == c || !p.a || !p.b; });
}

Collider2D* ContactWorld::OverlapPoint(Vec2 p) const {
    // Shapes are built at the time of the call, so moves made since the last Step already count.
    for (Collider2D* c : colliders_)
        if (c->OverlapPoint(p)) return c;
    return nullptr;
}

std::vector<Collider2D*> ContactWorld::OverlapPointAll(Vec2 p) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_)
        if (c->OverlapPoint(p)) out.push_back(c);
    return out;
}

// The order of the two does not matter. During the pair loop in Step this still sees the pairs of
// the previous pass, because touching_ is replaced only afterwards.
bool ContactWorld::WasTouching(const Collider2D* a, const Collider2D* b) const {
    for (const Pair& p : touching_)
        if ((p.a.get() == a && p.b.get() == b) || (p.a.get() == b && p.b.get() == a)) return true;
    return false;
}

// Runs in three stages: take every area's shape and last centre, collect hits from the pairs, then
// store the new state and call the handlers. No handler runs while pairs are being tested, so the
// indices into colliders_ stay valid.
void ContactWorld::Step() {
    const size_t n = colliders_.size();
    std::vector<ContactShape> now(n);
    std::vector<Vec2> from(n);
    for (size_t i = 0; i < n; ++i) {
        now[i] = colliders_[i]->WorldShape();
        from[i] = colliders_[i]->lastCenter_;
    }
    struct Hit {
        float t;
        Ref<Collider2D> a, b;
    };
    std::vector<Hit> hits;
    std::vector<Pair> touching;
    // Only pairs with a moving area count: walk the movers against everything (a pair of movers once).
    std::vector<size_t> movers;
    for (size_t i = 0; i < n; ++i)
        if (colliders_[i]->moving) movers.push_back(i);
    for (size_t mi : movers) {
        for (size_t j = 0; j < n; ++j) {
            // With movers 1 and 3, the pair is tested when mi is 1 and skipped when mi is 3. A
            // fixed area is kept whatever its index, as it never takes the outer role.
            if (j == mi || (colliders_[j]->moving && j < mi)) continue;
            const size_t i = std::min(mi, j);
            const size_t k = std::max(mi, j);
            Collider2D* a = colliders_[i];
            Collider2D* b = colliders_[k];
            ContactShape sa = now[i], sb = now[k];
            // The swept copies keep the present size and rotation; only their centres travel.
            ContactShape pa = sa, pb = sb;
            pa.center = from[i];
            pb.center = from[k];
            // Cheap way out: each union encloses the whole straight path of its shape, so if the
            // unions are apart no sample could overlap.
            if (!Union(sa.Bounds(), pa.Bounds()).Overlaps(Union(sb.Bounds(), pb.Bounds()))) continue;
            // Both came along straight lines since the last pass; sample their relative way.
            Vec2 rel = (sa.center - from[i]) - (sb.center - from[k]);
            // The thinner shape sets the spacing, and the floor of 0.5 keeps the division below
            // valid for a shape without thickness. A relative way of 95 with thicknesses 10 and 4
            // gives 95 / 4 = 23.75, so 24 samples; a pair at rest gets one.
            float step = std::max(std::min(sa.Thickness(), sb.Thickness()), 0.5f);
            int samples = std::clamp(static_cast<int>(std::ceil(rel.Length() / step)), 1, kMaxSamples);
            float first = -1;
            for (int step_i = 1; step_i <= samples && first < 0; ++step_i) {
                // Runs from 1/samples to exactly 1, so the present position is tested unless an
                // earlier sample hits. The start is left out: it belongs to the last pass.
                float t = static_cast<float>(step_i) / samples;
                pa.center = Vec2::Lerp(from[i], sa.center, t);
                pb.center = Vec2::Lerp(from[k], sb.center, t);
                if (pa.Overlaps(pb)) first = t;
            }
            bool endOverlap = sa.Overlaps(sb);
            // Only an overlap at the end counts as touching. A pair that passed right through gets
            // its event now and may enter again in the next pass.
            if (endOverlap) touching.push_back({a, b});
            // The moving area hears first.
            if (first >= 0 && !WasTouching(a, b)) hits.push_back({first, a->moving ? a : b, a->moving ? b : a});
        }
    }
    // Centres and touching pairs are stored before any handler runs, so a handler that calls
    // SyncTransform or switches an area off changes the new state and is not overwritten.
    for (size_t i = 0; i < n; ++i) colliders_[i]->lastCenter_ = now[i].center;
    touching_ = std::move(touching);
    // Sorted by the fraction of the pass at which contact began; stable, so equal times keep the
    // order in which the pairs were found.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.t < y.t; });
    for (Hit& h : hits) {
        if (Live(h.a) && Live(h.b)) Tell(*h.a, *h.b);
        // Checked again because the first call may have switched off or destroyed either area.
        if (Live(h.a) && Live(h.b)) Tell(*h.b, *h.a);
    }
}

}  // namespace engine
