// The four curves the game uses.
#include "engine/tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

// Maps linear progress onto a curve, with the ends returned exactly so that rounding in sin and
// cos cannot miss them; OutQuad turns 0.5 into 0.75.
double Evaluate(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutSine: return std::sin(t * std::numbers::pi / 2);
        case Ease::InOutSine: return -(std::cos(std::numbers::pi * t) - 1) / 2;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace engine
