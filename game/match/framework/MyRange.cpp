#include "game/match/framework/MyRange.h"

#include <cstdint>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/match/pitch/SoccerPitch.h"

namespace {

// During playback: the recorded value at the read position, which advances either way; null once
// the recording has run out (the caller then draws afresh and appends).
template <class T>
const T* NextRecorded(const std::vector<T>& recorded, int& index) {
    if (!SoccerPitch::isPlayingBack) return nullptr;
    const int at = index++;
    return at >= 0 && static_cast<size_t>(at) < recorded.size() ? &recorded[at] : nullptr;
}

}  // namespace

float MyRange::GetRandomFloat(int seed, float min, float max) {
    engine::Random& generator = engine::Random::Platform();
    if (seed > 0) generator.Reseed(seed);
    if (const float* recorded = NextRecorded(randomFloat, randomFloatCurrentIndex)) return *recorded;
    return randomFloat.emplace_back(generator.Range(min, max));
}

int MyRange::GetRandomInt(int seed, int min, int max) {
    engine::Random& generator = engine::Random::Platform();
    generator.Reseed(seed);
    if (const int* recorded = NextRecorded(randomInt, randomIntCurrentIndex)) return *recorded;
    // The generator's int range leaves out its upper bound.
    const int end = max < std::numeric_limits<int>::max() ? max + 1 : max;
    return randomInt.emplace_back(generator.Range(min, end));
}

void MyRange::ClearMyRange() {
    randomFloat.clear();
    randomInt.clear();
    randomFloatCurrentIndex = 0;
    randomIntCurrentIndex = 0;
}

int MyRange::TickSeed() { return static_cast<int32_t>(static_cast<uint32_t>(engine::Clock::Ticks())); }
