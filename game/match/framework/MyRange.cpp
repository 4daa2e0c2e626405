#include "game/match/framework/MyRange.h"

#include <cstdint>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/match/framework/PlayingBackSetting.h"
#include "game/match/pitch/MatchState.h"

namespace {

// A match is on and its logic is not running: the draw comes from a frame callback.
void WarnOfADrawOutsideTheLogic(const MatchState& match) {
    if (!MatchState::PitchRuns() || match.pitchReplay.runningMatchLogic) return;
    engine::Log::Warning("MyRange: a draw outside a logic step; a replay would shift the recorded draws");
}

// During playback: the recorded value at the read position, which advances either way; null once
// the recording has run out (the caller then draws afresh and appends).
template <class T>
const T* NextRecorded(const MatchState& match, const RecordedList<T>& recorded, int& index) {
    if (!match.pitchReplay.isPlayingBack) return nullptr;
    return recorded.At(index++);
}

// A fresh draw, recorded while replays are enabled.
template <class T>
T Record(RecordedList<T>& recorded, T value) {
    if (PlayingBackSetting::enablePlayingBack) recorded.Append(value);
    return value;
}

}  // namespace

float MyRange::GetRandomFloat(int seed, float min, float max) {
    MatchState& match = MatchState::Current();
    WarnOfADrawOutsideTheLogic(match);
    engine::Random& generator = engine::Random::Platform();
    if (seed > 0) generator.Reseed(seed);
    MatchState::RangePart& range = match.range;
    if (const float* recorded = NextRecorded(match, range.randomFloat, range.randomFloatCurrentIndex)) {
        return *recorded;
    }
    return Record(range.randomFloat, generator.Range(min, max));
}

int MyRange::GetRandomInt(int seed, int min, int max) {
    MatchState& match = MatchState::Current();
    WarnOfADrawOutsideTheLogic(match);
    engine::Random& generator = engine::Random::Platform();
    generator.Reseed(seed);
    MatchState::RangePart& range = match.range;
    if (const int* recorded = NextRecorded(match, range.randomInt, range.randomIntCurrentIndex)) return *recorded;
    // The generator's int range leaves out its upper bound.
    const int end = max < std::numeric_limits<int>::max() ? max + 1 : max;
    return Record(range.randomInt, generator.Range(min, end));
}

void MyRange::ClearMyRange() { MatchState::Current().range = MatchState::RangePart{}; }

int MyRange::TickSeed() { return static_cast<int32_t>(static_cast<uint32_t>(engine::Clock::Ticks())); }
