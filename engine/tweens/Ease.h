// Easing curves for tweens: progress in [0, 1] to eased progress in [0, 1].
#pragma once

namespace engine {

enum class Ease { Linear, OutSine, InOutSine, OutQuad };

double Evaluate(Ease ease, double t);

}  // namespace engine
