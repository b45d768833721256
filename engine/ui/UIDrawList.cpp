// Canvas walk: sorting units, group alpha, masks and raycast flags in one pass over the scene.
#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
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
    items_.clear();
    sawScaler_ = false;
    canvasSize_ = {1080, 1920};
    for (auto& root : scene.roots()) Visit(root.get(), State{});
    std::stable_sort(units_.begin(), units_.end(), [](const Unit& a, const Unit& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    size_t n = 0;
    for (auto& u : units_) n += u.items.size();
    items_.reserve(n);
    for (auto& u : units_) items_.insert(items_.end(), u.items.begin(), u.items.end());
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
            units_.push_back({canvas->sortingLayer, canvas->sortingOrder, static_cast<int>(units_.size()), {}});
            s.unit = static_cast<int>(units_.size()) - 1;
        }
        if (auto* rc = go->GetComponent<GraphicRaycaster>(); rc && rc->enabled()) s.raycaster = true;
    }
    if (s.unit >= 0) {
        for (auto* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha = g->ignoreParentGroups ? g->alpha : s.alpha * g->alpha;
            s.blocks = g->ignoreParentGroups ? g->blocksRaycasts : s.blocks && g->blocksRaycasts;
        }
        if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled()) {
            Rect r = go->rect().WorldRect();
            s.clip = s.clipped ? Intersect(s.clip, r) : r;
            s.clipped = true;
        }
        for (auto* g : go->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            units_[s.unit].items.push_back({g, s.alpha, s.clipped, s.clip, s.raycaster && s.blocks && g->raycastTarget});
        }
    }
    for (auto& ch : go->children()) Visit(ch.get(), s);
}

GameObject* UIDrawList::Raycast(Vec2 p) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->raycastable) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        if (it->graphic->HitTest(p)) return it->graphic->gameObject();
    }
    return nullptr;
}

}  // namespace engine
