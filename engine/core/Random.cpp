// xoshiro256** seeded through splitmix64; bounded draws by rejection so every value is equally likely.
#include "engine/core/Random.h"

#include <algorithm>

#include <chrono>
#include <random>

namespace engine {
namespace {
// Spreads one 64-bit seed over four state words, which Next then advances. Bounded and float draws
// all take their bits from Next, so the order of calls decides the results. A draw may use up more
// than one step, and an empty integer range uses none.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must stay within 1 to 63, as a shift by 64 is undefined.
constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed on each call, so the four words differ and the state is never all
    // zero, where Next would return 0 forever.
    for (auto& w : s_) w = SplitMix(seed);
}

uint64_t Random::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint64_t Random::Below(uint64_t bound) {
    // The largest multiple of bound that fits. For bound 10 it ends in 610 while UINT64_MAX ends
    // in 615, so the six values from limit up are drawn again.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t x;
    do x = Next();
    while (x >= limit);
    return x % bound;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the full int range spans 4294967295, which overflows int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

int64_t Random::Range(int64_t min, int64_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // Unsigned wraparound gives the true distance: -5 to 5 yields 10.
    uint64_t span = static_cast<uint64_t>(maxExclusive) - static_cast<uint64_t>(min);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + Below(span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 both reachable, evenly spaced.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    // Rounding can carry min + span * v just past max when v is close to 1.
    float v = min + (max - min) * Value();
    return min <= max ? std::clamp(v, min, max) : std::clamp(v, max, min);
}

Random& Random::Global() {
    static Random global(SystemSeed());
    return global;
}

uint64_t Random::SystemSeed() {
    std::random_device rd;
    uint64_t seed = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    return seed ^ static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace engine
