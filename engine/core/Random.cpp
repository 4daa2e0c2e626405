/*
 * Spreads a seed over four state words, steps them once per draw and maps raw outputs to ranges
 * without touching the state, so equal seeds and calls give equal values.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 31; a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::Reseed(int32_t seed) {
    // The inner cast stops a negative seed from sign-extending into the upper half.
    uint64_t sm = static_cast<uint64_t>(static_cast<uint32_t>(seed));
    const uint64_t a = SplitMix64(sm);
    const uint64_t b = SplitMix64(sm);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would yield zeros forever.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextRaw() {
    const uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Random::MapToFloat(uint32_t raw, float min, float max) {
    const float t = static_cast<float>(raw >> 8) / 16777215.0f;
    const float v = min * (1.0f - t) + max * t;
    // Rounding may overstep an end, and min may exceed max.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

int Random::MapToInt(uint32_t raw, int a, int b) {
    if (b <= a) return a;
    // Widened first, so the full int range cannot overflow. Raw 0x80000000 over [0, 10) gives 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(raw) * span) >> 32));
}

Random& Random::Platform() {
    static Random generator(0);
    return generator;
}

}  // namespace engine
