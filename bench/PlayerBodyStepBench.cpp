// One logic step of a match's 25 bodies (22 footballers, 3 referees): sprint bookkeeping, the
// turn, the movement state with its steering and collision avoidance, and the run clip chosen by
// speed. Each body runs back and forth between two points, so that every step moves all of them.
// Time per iteration is the time of one step. The clips themselves advance on frame time, not in
// the step; BM_PlayerBodyStepWithClipSampling adds sampling every body's clips over the step.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchMatch.h"
#include "engine/animation/AnimationComponent.h"
#include "engine/core/Object.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

struct Runner {
    Player* body;
    engine::animation::ClipPlayer* clips;
    Vector3 ends[2];
    int next = 1;
};

std::vector<Runner> Runners(const SoccerPitch& pitch) {
    std::vector<Player*> bodies;
    for (SoccerTeam* team : {pitch.GetRedTeam(), pitch.GetBlueTeam()}) {
        for (MyPlayerBase* member : team->GetMembers()) bodies.push_back(member->Body());
    }
    const SoccerPitchData& d = pitch.m_dSoccerPitchData;
    for (Player* referee : {d.m_pLeftTopJudger, d.m_pRightDownJuder, d.m_pMainJuder}) bodies.push_back(referee);
    std::vector<Runner> runners;
    for (Player* body : bodies) {
        auto* character = body->Owner().Get<engine::animation::AnimationComponent>();
        const Vector3 start = body->Pos();
        runners.push_back({body, &character->Clips(), {start, start + Vector3{6.0f, 0.0f, 8.0f}}});
    }
    return runners;
}

void RunSteps(benchmark::State& state, bool sampleClips) {
    const bench_match::BuiltMatch match;
    const SoccerPitch* pitch = match.Pitch();
    if (pitch == nullptr) {
        state.SkipWithError("no match was built");
        return;
    }
    pitch->Ball()->StopBall();
    std::vector<Runner> runners = Runners(*pitch);
    const float step = MatchState::Current().pitch.updateTime;
    for (auto _ : state) {
        MatchState::Current().clock.LogicTime += step;
        for (Runner& runner : runners) {
            if (runner.body->GetCurrentRunMode() == run_mode::Idle) {
                runner.body->SetCurrentRunMode(run_mode::Arrive, runner.ends[runner.next]);
                runner.next = 1 - runner.next;
            }
            runner.body->MyUpdate();
            if (sampleClips) runner.clips->Advance(step);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(runners.size()));
}

void BM_PlayerBodyStep(benchmark::State& state) { RunSteps(state, false); }
void BM_PlayerBodyStepWithClipSampling(benchmark::State& state) { RunSteps(state, true); }

BENCHMARK(BM_PlayerBodyStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayerBodyStepWithClipSampling)->Unit(benchmark::kMicrosecond);

}  // namespace
