// A tween of one value (float, Vec2, Vec3, Color) between the value at start and an end value.
// Two ways to reach the value: plain functions of the target (no std::function, used by the engine's own
// factories), or a getter and setter (DOValue), which are only called while the target is alive.
#pragma once
#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"
#include "engine/tweens/Tween.h"

namespace engine {

inline float TweenLerp(float a, float b, double t) { return static_cast<float>(a + (b - a) * t); }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, double t) { return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)}; }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, double t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
inline Color TweenLerp(const Color& a, const Color& b, double t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

template <class T>
class ValueTween : public Tween {
public:
    using GetFn = T (*)(Object&);
    using SetFn = void (*)(Object&, const T&);

    ValueTween(Object& target, GetFn get, SetFn set, T to, float duration) : get_(get), set_(set), to_(to) {
        SetTarget(&target);
        duration_ = duration;
    }
    ValueTween(Object* target, std::function<T()> get, std::function<void(const T&)> set, T to, float duration)
        : getter_(std::move(get)), setter_(std::move(set)), to_(to) {
        SetTarget(target);
        duration_ = duration;
    }

    // Starts from this value instead of the value at start.
    ValueTween& From(T from) {
        from_ = from;
        fromSet_ = true;
        return *this;
    }
    const T& endValue() const { return to_; }

protected:
    void Startup() override {
        if (fromSet_) return;
        if (get_) {
            if (Object* o = target()) from_ = get_(*o);
        } else if (getter_ && TargetOk()) {
            from_ = getter_();
        }
    }
    void Render(double e, bool, bool) override {
        T v = TweenLerp(from_, to_, e);
        if (set_) {
            if (Object* o = target()) set_(*o, v);
        } else if (setter_ && TargetOk()) {
            setter_(v);
        }
    }

private:
    GetFn get_ = nullptr;
    SetFn set_ = nullptr;
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T from_{};
    T to_{};
    bool fromSet_ = false;
};

}  // namespace engine
