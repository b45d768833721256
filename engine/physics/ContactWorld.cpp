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

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

bool Live(const Ref<Collider2D>& c) { return c && c->isActiveAndEnabled() && !c->IsDestroying(); }

void Tell(Collider2D& self, Collider2D& other) {
    GameObject* go = self.gameObject();
    if (!go) return;
    for (auto& comp : go->components()) {
        auto* h = dynamic_cast<ITriggerEnter2DHandler*>(comp.get());
        if (!h || comp->IsDestroying()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->isActiveAndEnabled()) continue;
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
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void ContactWorld::Remove(Collider2D* c) {
    std::erase(colliders_, c);
    // Switched off means no longer touching: switched on again while overlapping, it enters again.
    std::erase_if(touching_, [c](const Pair& p) { return p.a.get() == c || p.b.get() == c || !p.a || !p.b; });
}

Collider2D* ContactWorld::OverlapPoint(Vec2 p) const {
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

bool ContactWorld::WasTouching(const Collider2D* a, const Collider2D* b) const {
    for (const Pair& p : touching_)
        if ((p.a.get() == a && p.b.get() == b) || (p.a.get() == b && p.b.get() == a)) return true;
    return false;
}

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
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            Collider2D* a = colliders_[i];
            Collider2D* b = colliders_[j];
            if (!a->moving && !b->moving) continue;
            ContactShape sa = now[i], sb = now[j];
            ContactShape pa = sa, pb = sb;
            pa.center = from[i];
            pb.center = from[j];
            if (!Union(sa.Bounds(), pa.Bounds()).Overlaps(Union(sb.Bounds(), pb.Bounds()))) continue;
            // Both came along straight lines since the last pass; sample their relative way.
            Vec2 rel = (sa.center - from[i]) - (sb.center - from[j]);
            float step = std::max(std::min(sa.Thickness(), sb.Thickness()), 0.5f);
            int samples = std::clamp(static_cast<int>(std::ceil(rel.Length() / step)), 1, kMaxSamples);
            float first = -1;
            for (int k = 1; k <= samples && first < 0; ++k) {
                float t = static_cast<float>(k) / samples;
                pa.center = Vec2::Lerp(from[i], sa.center, t);
                pb.center = Vec2::Lerp(from[j], sb.center, t);
                if (pa.Overlaps(pb)) first = t;
            }
            bool endOverlap = sa.Overlaps(sb);
            if (endOverlap) touching.push_back({a, b});
            // The moving area hears first.
            if (first >= 0 && !WasTouching(a, b)) hits.push_back({first, a->moving ? a : b, a->moving ? b : a});
        }
    }
    for (size_t i = 0; i < n; ++i) colliders_[i]->lastCenter_ = now[i].center;
    touching_ = std::move(touching);
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.t < y.t; });
    for (Hit& h : hits) {
        if (Live(h.a) && Live(h.b)) Tell(*h.a, *h.b);
        if (Live(h.a) && Live(h.b)) Tell(*h.b, *h.a);
    }
}

}  // namespace engine
