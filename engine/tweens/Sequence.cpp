// Sequence timeline: children are played at (sequence time - their start), clamped to their own length.
#include "engine/tweens/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tweens/TweenManager.h"

namespace engine {

Sequence::Sequence() { ease_ = Ease::Linear; }
Sequence::~Sequence() = default;

bool Sequence::CanAdd(const char* what) const {
    if (started_ || killed_) {
        Log::Warningf("sequence already playing: {} ignored", what);
        return false;
    }
    return true;
}

void Sequence::Add(double at, Tween& tween, bool setsLastStart) {
    if (&tween == this || tween.nested_) {
        Log::Warning("a tween can be in one sequence only, and not in itself");
        return;
    }
    TweenManager* m = TweenManager::Current();
    std::unique_ptr<Tween> owned = m ? m->Adopt(tween) : nullptr;
    if (!owned) {
        Log::Warning("only a new tween can be put into a sequence");
        return;
    }
    if (owned->loops_ < 0) {
        Log::Warning("an endless tween inside a sequence plays one loop");
        owned->loops_ = 1;
    }
    owned->nested_ = true;
    Item item;
    item.start = at < 0 ? 0 : at;
    item.length = owned->TotalLength();
    item.tween = std::move(owned);
    if (setsLastStart) lastStart_ = item.start;
    duration_ = std::max(duration_, item.start + item.length);
    items_.push_back(std::move(item));
}

Sequence& Sequence::Append(Tween& tween) {
    if (CanAdd("Append")) Add(duration_, tween, true);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    if (CanAdd("Join")) Add(lastStart_, tween, false);
    return *this;
}

Sequence& Sequence::Insert(double at, Tween& tween) {
    if (CanAdd("Insert")) Add(at, tween, false);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (CanAdd("AppendInterval") && seconds > 0) {
        lastStart_ = duration_;
        duration_ += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) { return InsertCallback(duration_, std::move(cb)); }

Sequence& Sequence::InsertCallback(double at, Callback cb) {
    if (!CanAdd("callback")) return *this;
    Item item;
    item.callback = std::move(cb);
    item.start = at < 0 ? 0 : at;
    duration_ = std::max(duration_, item.start);
    items_.push_back(std::move(item));
    return *this;
}

void Sequence::Render(double e, bool forward, bool fire) {
    const double time = e * duration_;
    auto play = [&](Item& it) {
        if (!it.tween) {
            if (time < it.start) it.fired = false;  // armed again once time is back before it
            else if (!it.fired && forward) {
                it.fired = true;
                if (fire) Call(it.callback, "sequence callback");
            }
            return;
        }
        if (it.tween->killed_) return;
        if (!it.tween->TargetOk()) {
            it.tween->Kill(false);  // dies with its target, as it would outside a sequence
            return;
        }
        if (forward) {
            // Not reached yet in this loop: left alone, so earlier items keep the value.
            if (time < it.start) return;
            // Already at its end: nothing to show again.
            if (it.tween->completed_ && time >= it.start + it.length) return;
        } else if (!it.tween->started_) {
            return;
        }
        double local = std::clamp(time - it.start, 0.0, it.length);
        it.tween->GotoTime(local, fire && forward);
    };
    if (forward)
        for (Item& it : items_) play(it);
    else
        for (size_t i = items_.size(); i-- > 0;) play(items_[i]);
}

void Sequence::OnLoopRestart() {
    // Back to the start in reverse order, so overlapping tweens of one value end at the first one's start.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& it = items_[i];
        it.fired = false;
        if (it.tween && it.tween->started_ && !it.tween->killed_) {
            it.tween->GotoTime(it.tween->delay_, false);
            it.tween->completed_ = false;
        }
    }
}

}  // namespace engine
