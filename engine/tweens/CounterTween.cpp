// Counting in double and rounding, so huge coin amounts still land exactly on the end value.
#include "engine/tweens/CounterTween.h"

#include <cmath>

namespace engine {

CounterTween::CounterTween(Object* target, int64_t from, int64_t to, float duration, Setter setter)
    : from_(from), to_(to), setter_(std::move(setter)) {
    SetTarget(target);
    duration_ = duration;
    ease_ = Ease::Linear;
}

void CounterTween::Render(double e, bool, bool) {
    if (!TargetOk() || !setter_) return;
    int64_t v;
    if (e >= 1) v = to_;
    else if (e <= 0) v = from_;
    else v = from_ + static_cast<int64_t>(std::llround((static_cast<double>(to_) - static_cast<double>(from_)) * e));
    if (anyShown_ && v == shown_) return;
    anyShown_ = true;
    shown_ = v;
    setter_(v);
}

}  // namespace engine
