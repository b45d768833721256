// Seedable random numbers (xoshiro256**): the same seed gives the same draws on every build.
// Integer ranges include the lower bound and exclude the upper; float draws are uniform in [0, 1].
#pragma once
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    // min <= result < maxExclusive; min when the range is empty.
    int Range(int min, int maxExclusive);
    int64_t Range(int64_t min, int64_t maxExclusive);
    // min <= result <= max (either order).
    float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    float Value();
    uint64_t Next();

    // The game's shared instance, seeded by --seed (or from the system when no seed is given).
    static Random& Global();
    static void SeedGlobal(uint64_t seed) { Global().Seed(seed); }
    static uint64_t SystemSeed();

private:
    uint64_t Below(uint64_t bound);  // uniform in [0, bound), bound > 0
    uint64_t s_[4];
};

}  // namespace engine
