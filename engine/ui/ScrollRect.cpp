// Scroll view movement: drag with rubber-band overstretch, inertia, elastic return or clamping.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Moves a content object inside a view by writing its anchored position. Drag, wheel and the
// normalised setters change that position during the frame and raise moved_; LateUpdate then
// measures both rectangles, applies spring or inertia while nothing is dragging, and tells the
// listeners at most once. Bounds are compared in the view's own space, while positions live in the
// content parent's space.
LK_REGISTER_COMPONENT(ScrollRect);

namespace {
// Shrinks an overshoot so that it approaches the view size but never reaches it, keeping its sign.
// With a view of 500, an overshoot of 100 gives (1 - 1/1.11) * 500, about 49.5.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// One step of a damped spring towards target; vel carries the speed between calls, so the caller
// must keep it. The floor on smoothTime avoids a division by zero.
float SmoothDamp(float current, float target, float& vel, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float ex = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * ex;
    float out = target + (change + temp) * ex;
    // True when the step reached or passed the target from either side; it lands exactly there
    // with no speed instead of swinging back.
    if ((originalTo - current > 0) == (out > originalTo)) {
        out = originalTo;
        vel = dt > 0 ? (out - originalTo) / dt : 0;
    }
    return out;
}

// All four corners are transformed because under rotation any of them can be the extreme; the
// result is the axis-aligned box around them.
Rect BoundsIn(const RectTransform& rt, const Affine2D& toSpace) {
    Affine2D m = toSpace * rt.WorldMatrix();
    Rect r = rt.LocalRect();
    Vec2 pts[4] = {m.Apply(r.min()), m.Apply({r.x + r.width, r.y}), m.Apply(r.max()),
                   m.Apply({r.x, r.y + r.height})};
    Vec2 mn = pts[0], mx = pts[0];
    for (auto& p : pts) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::FromMinMax(mn, mx);
}
}  // namespace

GameObject* ScrollRect::View() const { return viewport ? viewport.get() : gameObject(); }

Vec2 ScrollRect::ViewLocal(Vec2 world) const { return View()->rect().WorldMatrix().Inverse().Apply(world); }

// Goes through world space as a direction, not a point, so that only scale and rotation matter.
// Without a content parent the move is returned unchanged.
Vec2 ScrollRect::ViewToContentParent(Vec2 d) const {
    GameObject* c = content.get();
    if (!c || !c->parent()) return d;
    Vec2 world = View()->rect().WorldMatrix().ApplyVector(d);
    return c->parent()->rect().WorldMatrix().Inverse().ApplyVector(world);
}

Rect ScrollRect::ViewBounds() const { return View()->rect().LocalRect(); }

Rect ScrollRect::ContentBounds() const {
    GameObject* c = content.get();
    if (!c) return {};
    Rect b = BoundsIn(c->rect(), View()->rect().WorldMatrix().Inverse());
    // Content smaller than the view is treated as view-sized around its pivot, so it rests at its start.
    Rect v = ViewBounds();
    Vec2 pivot = c->rect().pivot;
    if (b.width < v.width) {
        float excess = v.width - b.width;
        b.x -= excess * pivot.x;
        b.width = v.width;
    }
    // With a view of 0 to 500 and content 300 high from y 200, a pivot of 1 pulls y down by 200
    // and keeps the top edge; a pivot of 0 would keep the bottom edge.
    if (b.height < v.height) {
        float excess = v.height - b.height;
        b.y -= excess * pivot.y;
        b.height = v.height;
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    if (movementType == MovementType::Unrestricted) return {};
    return OffsetFor(ContentBounds(), ViewBounds(), delta);
}

// Only one edge per axis is corrected, which is enough because ContentBounds never returns less
// than the view's size. For a view of 0 to 500 and a content top at 300, the vertical offset is
// 200.
Vec2 ScrollRect::OffsetFor(const Rect& c, const Rect& v, Vec2 delta) const {
    Vec2 off;
    if (movementType == MovementType::Unrestricted) return off;
    Vec2 mn = c.min() + delta, mx = c.max() + delta;
    if (horizontal) {
        if (mn.x > v.x)
            off.x = v.x - mn.x;
        else if (mx.x < v.x + v.width)
            off.x = v.x + v.width - mx.x;
    }
    if (vertical) {
        if (mx.y < v.y + v.height)
            off.y = v.y + v.height - mx.y;
        else if (mn.y > v.y)
            off.y = v.y - mn.y;
    }
    return off;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    GameObject* c = content.get();
    if (!c) return;
    Vec3& ap = c->rect().anchoredPosition;
    // A disabled axis keeps its present value, so callers may pass a full position without
    // checking the flags.
    if (!horizontal) p.x = ap.x;
    if (!vertical) p.y = ap.y;
    if (p.x != ap.x || p.y != ap.y) {
        ap.x = p.x;
        ap.y = p.y;
        moved_ = true;
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    pointerStartLocal_ = ViewLocal(e.position);
    // Both start points are kept so that OnDrag works from the whole pointer travel; adding up
    // small steps would apply the rubber band repeatedly.
    contentStartPosition_ = content->rect().anchoredPosition.xy();
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vec2 delta = ViewToContentParent(ViewLocal(e.position) - pointerStartLocal_);
    Vec2 pos = contentStartPosition_ + delta;
    // The bounds are measured where the content is now, so the proposed position is passed as a
    // difference from it.
    Vec2 offset = CalculateOffset(pos - content->rect().anchoredPosition.xy());
    pos += offset;
    // At this point pos sits exactly on the edge; Elastic gives back a reduced part of the
    // overshoot, while Clamped stays on the edge.
    if (movementType == MovementType::Elastic) {
        Rect v = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, v.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vec2 d = e.delta;
    // A vertical-only view takes a sideways wheel as vertical, and the other way round.
    if (vertical && !horizontal) {
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vec2 pos = content->rect().anchoredPosition.xy();
    pos.x += d.x * scrollSensitivity;
    pos.y -= d.y * scrollSensitivity;  // wheel up shows what is above
    // Elastic is left to overshoot here, and LateUpdate pulls it back.
    if (movementType == MovementType::Clamped)
        pos += CalculateOffset(pos - content->rect().anchoredPosition.xy());
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    GameObject* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    // The bounds are measured once a frame and again only if the content moved.
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vec2 offset = OffsetFor(cb, vb, {});
    Vec2 cur = c->rect().anchoredPosition.xy();
    // Content at rest inside its limits skips the motion step altogether.
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = cur;
        float* posAxis[2] = {&pos.x, &pos.y};
        float* velAxis[2] = {&velocity_.x, &velocity_.y};
        const float curAxis[2] = {cur.x, cur.y};
        const float offAxis[2] = {offset.x, offset.y};
        // Each axis picks its own case: an Elastic axis past its edge springs back, otherwise
        // inertia coasts, otherwise the speed is dropped. The decay is raised to dt, so it doesn't
        // depend on frame rate: at a rate of 0.135, a speed of 1000 falls to 135 after one second.
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offAxis[a] != 0) {
                float speed = *velAxis[a];
                *posAxis[a] = SmoothDamp(curAxis[a], curAxis[a] + offAxis[a], speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                *velAxis[a] = speed;
            } else if (inertia) {
                *velAxis[a] *= std::pow(decelerationRate, dt);
                // Exponential decay never reaches zero, so speeds under 1 unit per second are cut
                // to let the content come to rest.
                if (std::fabs(*velAxis[a]) < 1) *velAxis[a] = 0;
                *posAxis[a] += *velAxis[a] * dt;
            } else {
                *velAxis[a] = 0;
            }
        }
        // Reuses the bounds measured before the move, shifted by it. An axis that hit its edge
        // loses its speed so it doesn't keep pushing.
        if (movementType == MovementType::Clamped) {
            Vec2 o = OffsetFor(cb, vb, pos - cur);
            pos += o;
            if (o.x != 0) velocity_.x = 0;
            if (o.y != 0) velocity_.y = 0;
        }
        if (!horizontal) velocity_.x = 0;
        if (!vertical) velocity_.y = 0;
        SetContentPosition(pos);
        // Measured again so that the change check below sees the content where it now is.
        cb = ContentBounds();
        vb = ViewBounds();
    }
    Vec2 now = c->rect().anchoredPosition.xy();
    // Must run before prevPosition_ is updated below. Each frame blends in part of the latest
    // speed, about 17% at 60 frames per second, so a release keeps a smoothed speed; the cap at 1
    // stops long frames from extrapolating.
    if (dragging_ && inertia && dt > 0) {
        Vec2 v = (now - prevPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
    }
    // Comparing bounds also catches a resized content or view, not just scrolling. The stored
    // state is updated before Invoke, so a listener that moves the content raises moved_ again for
    // the next frame.
    if (moved_ || now != prevPosition_ || !(cb == prevContentBounds_) || !(vb == prevViewBounds_)) {
        moved_ = false;
        prevPosition_ = now;
        prevContentBounds_ = cb;
        prevViewBounds_ = vb;
        onValueChanged.Invoke(normalizedPosition());
    }
}

// Clearing dragging_ makes later OnDrag calls do nothing until a new drag begins.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect c = ContentBounds(), v = ViewBounds();
    Vec2 n;
    // Hidden length is the divisor, so content that fits takes the 0 or 1 fallback instead. With a
    // width of 1000, a view of 500 and the content's left edge 250 before the view's, the result
    // is 0.5; overstretch gives values outside 0 to 1.
    n.x = c.width > v.width + 0.001f ? (v.x - c.x) / (c.width - v.width) : (v.x > c.x ? 1.f : 0.f);
    n.y = c.height > v.height + 0.001f ? (v.y - c.y) / (c.height - v.height) : (v.y > c.y ? 1.f : 0.f);
    return n;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setHorizontalNormalizedPosition(p.x);
    setVerticalNormalizedPosition(p.y);
}

// Writes the anchored position directly, so it works even when vertical is off. t is not clamped,
// and the current velocity is left alone.
void ScrollRect::setVerticalNormalizedPosition(float t) {
    if (!content) return;
    Rect c = ContentBounds(), v = ViewBounds();
    // Zero when the content fits, so every t then leads to the same resting place.
    float hidden = c.height - v.height;
    float target = v.y - t * hidden;  // content min y that puts the view at t
    Vec2 d = ViewToContentParent({0, target - c.y});
    Vec3& ap = content->rect().anchoredPosition;
    if (d.y != 0) {
        ap.y += d.y;
        moved_ = true;
    }
}

void ScrollRect::setHorizontalNormalizedPosition(float t) {
    if (!content) return;
    Rect c = ContentBounds(), v = ViewBounds();
    float hidden = c.width - v.width;
    float target = v.x - t * hidden;
    Vec2 d = ViewToContentParent({target - c.x, 0});
    Vec3& ap = content->rect().anchoredPosition;
    if (d.x != 0) {
        ap.x += d.x;
        moved_ = true;
    }
}

void ScrollRect::Read(const Json& f, TemplateContext& ctx) {
    if (f.contains("content") && f["content"].is_string())
        ctx.Link(f["content"].get<std::string>(), [this](GameObject* go) { content = go; });
    if (f.contains("viewport") && f["viewport"].is_string())
        ctx.Link(f["viewport"].get<std::string>(), [this](GameObject* go) { viewport = go; });
    uijson::Get(f, "horizontal", horizontal);
    uijson::Get(f, "vertical", vertical);
    // An absent field keeps the current mode; an unrecognised name selects Elastic.
    if (f.contains("movementType")) {
        std::string m = f["movementType"].get<std::string>();
        movementType = m == "Unrestricted" ? MovementType::Unrestricted
                       : m == "Clamped"    ? MovementType::Clamped
                                           : MovementType::Elastic;
    }
    uijson::Get(f, "elasticity", elasticity);
    uijson::Get(f, "inertia", inertia);
    uijson::Get(f, "decelerationRate", decelerationRate);
    uijson::Get(f, "scrollSensitivity", scrollSensitivity);
}

}  // namespace engine
