// Table sine for additive voices: many partials per note would make std::sin the bottleneck.
#pragma once

namespace sfx {

class SineTable {
public:
    // phase in cycles; any value, only the fraction counts.
    static float at(double phase);
};

}  // namespace sfx
