// The instant replay's whole-match snapshot of a built match in open play: taking one (every
// record of the match copied, the bodies' places and clips read) and restoring one (the records
// written back, the bodies placed, their clips started again). Time per iteration is one take or
// one restore.
#include <benchmark/benchmark.h>

#include "bench/BenchMatch.h"
#include "engine/core/Screen.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/replay/EachFrameData.h"

namespace {

// The screen height of the highest quality tier, which has replays.
constexpr int kTierScreenHeight = 1080;

// Runs `measure` on a match of the highest tier run past the walk-on and the kick-off into open
// play.
template <class Measure>
void InOpenPlay(benchmark::State& state, Measure measure) {
    engine::Screen::height = kTierScreenHeight;
    bench_match::BuiltMatch match;
    SoccerPitch* pitch = match.Pitch();
    for (int frame = 0; pitch != nullptr && frame < 60 * 30 &&
                        MatchState::Current().pitch.pitchCurrentState != pitch_state::GamePlaying;
         ++frame) {
        match.loop.RunFrame();
    }
    if (pitch == nullptr || MatchState::Current().pitch.pitchCurrentState != pitch_state::GamePlaying) {
        state.SkipWithError("no match in open play");
        return;
    }
    measure(*pitch);
}

void BM_TakeSnapshot(benchmark::State& state) {
    InOpenPlay(state, [&state](SoccerPitch& pitch) {
        for (auto _ : state) {
            EachFrameData snapshot(pitch);
            benchmark::DoNotOptimize(snapshot);
        }
    });
}

void BM_RestoreSnapshot(benchmark::State& state) {
    InOpenPlay(state, [&state](SoccerPitch& pitch) {
        const EachFrameData snapshot(pitch);
        for (auto _ : state) {
            snapshot.ResumeFrameData(pitch);
            benchmark::ClobberMemory();
        }
    });
}

BENCHMARK(BM_TakeSnapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestoreSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
