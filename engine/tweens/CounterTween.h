// A number tween: counts a 64-bit integer from one value to another, calling back whenever the shown number
// changes (coin counters and the like).
#pragma once
#include <cstdint>
#include <functional>

#include "engine/tweens/Tween.h"

namespace engine {

class CounterTween : public Tween {
public:
    using Setter = std::function<void(int64_t)>;
    CounterTween(Object* target, int64_t from, int64_t to, float duration, Setter setter);

protected:
    void Render(double e, bool, bool) override;

private:
    int64_t from_, to_;
    Setter setter_;
    bool anyShown_ = false;
    int64_t shown_ = 0;
};

}  // namespace engine
