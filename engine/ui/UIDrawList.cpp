// Canvas walk: sorting units, group alpha, masks and raycast flags in one pass over the scene.
#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

bool UIDrawList::warnedOutsideCanvas_ = false;

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void LayOverReference(RectTransform& rt, Vec2 size) {
    rt.pivot = {0, 0};
    rt.localScale = {1, 1, 1};
    rt.localRotation = 0;
    rt.anchorMin = rt.anchorMax = {0, 0};
    if (rt.Size() != size) rt.SetSize(size);
    if (rt.WorldPosition() != Vec2{0, 0}) rt.SetWorldPosition({0, 0});
}
}  // namespace

void UIDrawList::Build(const Scene& scene) {
    units_.clear();
    keyed_.clear();
    items_.clear();
    sawScaler_ = false;
    raycasters_ = 0;
    canvasSize_ = {1080, 1920};
    for (auto& root : scene.roots()) Visit(root.get(), State{});
    // Layer, then order, then the canvas's place in the scene, then the graphic's place in its canvas.
    std::sort(keyed_.begin(), keyed_.end(), [this](const Keyed& a, const Keyed& b) {
        const Unit& ua = units_[a.unit];
        const Unit& ub = units_[b.unit];
        if (ua.layer != ub.layer) return ua.layer < ub.layer;
        if (ua.order != ub.order) return ua.order < ub.order;
        if (a.unit != b.unit) return a.unit < b.unit;
        return a.seq < b.seq;
    });
    for (auto& k : keyed_) items_.push_back(k.item);
}

void UIDrawList::Visit(GameObject* go, State s) {
    if (!go->activeSelf()) return;
    if (auto* canvas = go->GetComponent<Canvas>(); canvas && canvas->enabled()) {
        if (canvas->isRootCanvas()) {
            Vec2 size{1080, 1920};
            if (auto* scaler = go->GetComponent<CanvasScaler>()) {
                size = scaler->referenceResolution;
                if (!sawScaler_) canvasSize_ = size;
                sawScaler_ = true;
            }
            LayOverReference(go->rect(), size);
        }
        if (canvas->sortsSeparately() || s.unit < 0) {
            units_.push_back({canvas->sortingLayer, canvas->sortingOrder});
            s.unit = static_cast<int>(units_.size()) - 1;
        }
        if (auto* rc = go->GetComponent<GraphicRaycaster>(); rc && rc->enabled()) {
            s.raycaster = true;
            s.raycasterId = raycasters_++;
        }
    }
    if (s.unit >= 0) {
        // One pass over the components, in their order: groups and masks apply to this object's graphics too.
        for (auto& c : go->components()) {
            Component* comp = c.get();
            if (comp->IsDestroying()) continue;
            if (auto* g = dynamic_cast<Graphic*>(comp)) {
                if (g->enabled()) pendingGraphics_.push_back(g);
            } else if (auto* grp = dynamic_cast<CanvasGroup*>(comp)) {
                if (!grp->enabled()) continue;
                s.alpha = grp->ignoreParentGroups ? grp->alpha : s.alpha * grp->alpha;
                s.blocks = grp->ignoreParentGroups ? grp->blocksRaycasts : s.blocks && grp->blocksRaycasts;
                // A group that is wholly transparent and takes no taps hides its subtree (the closed rooms
                // of a scene): nothing below can show or be hit, so it is not walked. Groups below that
                // ignore their parents are hidden with it.
                if (s.alpha <= 0 && !s.blocks) {
                    pendingGraphics_.clear();
                    return;
                }
            } else if (auto* m = dynamic_cast<RectMask2D*>(comp); m && m->enabled()) {
                Rect r = go->rect().WorldRect();
                s.clip = s.clipped ? Intersect(s.clip, r) : r;
                s.clipped = true;
            }
        }
        for (Graphic* g : pendingGraphics_)
            keyed_.push_back({s.unit,
                              static_cast<int>(keyed_.size()),
                              {g, s.alpha, s.clipped, s.clip, s.raycaster && s.blocks && g->raycastTarget,
                               s.raycasterId}});
        pendingGraphics_.clear();
    } else if (!warnedOutsideCanvas_) {
        // A common layout slip; say it once rather than every frame.
        for (auto& c : go->components())
            if (dynamic_cast<Graphic*>(c.get())) {
                Log::Warningf("'{}' has a graphic but no Canvas above it: it is not drawn", go->Path());
                warnedOutsideCanvas_ = true;
                break;
            }
    }
    for (auto& ch : go->children()) Visit(ch.get(), s);
}

GameObject* UIDrawList::Raycast(Vec2 p) const {
    auto hits = [p](const UIDrawItem& item) {
        return item.raycastable && (!item.clipped || item.clip.Contains(p)) && item.graphic->HitTest(p);
    };
    const UIDrawItem* best = nullptr;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (best && it->raycastable && it->graphic->raycastPriority <= best->graphic->raycastPriority &&
            it->raycaster == best->raycaster)
            continue;  // cannot change the answer: skip the hit test
        if (!hits(*it)) continue;
        if (!best) best = &*it;
        else if (it->raycaster != best->raycaster) break;  // another raycaster's canvases lie between
        else best = &*it;
    }
    return best ? best->graphic->gameObject() : nullptr;
}

}  // namespace engine
