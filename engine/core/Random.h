#pragma once
// The platform random generator: xoshiro128** whose 128-bit state is filled from the seed
// through splitmix64, so that nearby seeds give unrelated streams.
//
// Float draws lie in [min, max] with both ends reachable: the top 24 bits of a raw output give
// t = raw24 / (2^24 - 1) and the value min * (1 - t) + max * t, which is exactly min for the
// smallest raw value and exactly max for the largest. Int draws lie in [a, b): the raw output
// is scaled by (b - a) with a 64-bit multiply and shifted down, so b is never reached.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(int32_t seed = 0) { Reseed(seed); }

    void Reseed(int32_t seed);
    uint32_t NextRaw();

    float Range(float min, float max) { return MapToFloat(NextRaw(), min, max); }
    // Returns a when b <= a.
    int Range(int a, int b) { return MapToInt(NextRaw(), a, b); }
    float Value() { return Range(0.0f, 1.0f); }

    static float MapToFloat(uint32_t raw, float min, float max);
    static int MapToInt(uint32_t raw, int a, int b);

    // The generator the game calls "the platform's random generator".
    static Random& Platform();

private:
    uint32_t s_[4]{};
};

}  // namespace engine
