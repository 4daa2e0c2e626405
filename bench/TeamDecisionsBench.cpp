// The side's two costliest decisions on a match-like scene: both sides' 22 footballers at their
// kick-off places and the red carrier in midfield, just over the halfway line. One support-spot
// evaluation scores the 88 spots of the half red attacks (each with a pass-safety test over the
// blue side); one path search stamps every footballer into the force grid and runs the search from
// the carrier to the blue goal. Time per iteration is the time of one call.
#include <benchmark/benchmark.h>

#include "bench/BenchMatch.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SupportSpotCalculator.h"

namespace {

using engine::Vector3;

// Runs `decide` on the scene, once per iteration.
template <class Decide>
void OnMatchScene(benchmark::State& state, Decide decide) {
    const bench_match::BuiltMatch match;
    SoccerPitch* pitch = match.Pitch();
    if (pitch == nullptr) {
        state.SkipWithError("no match was built");
        return;
    }
    SoccerTeam* red = pitch->GetRedTeam();
    for (SoccerTeam* side : {red, pitch->GetBlueTeam()}) {
        for (MyPlayerBase* member : side->GetMembers()) {
            member->ResetXBaseAndZBaseStandPos(true);
            member->Body()->SetPosition(member->GetMiddleServeStandPosition());
        }
    }
    MyPlayerBase* carrier = red->GetMembers()[7];
    carrier->Body()->SetPosition({3.0f, 0.0f, -2.0f});
    red->m_dSoccerTeamData.m_pControllingPlayer = carrier;
    MyPlayerBase* supporter = red->GetBestSupportingAttacker();
    if (supporter == nullptr) {
        state.SkipWithError("no supporter was found");
        return;
    }
    for (auto _ : state) decide(*red, *carrier, *supporter);
}

void BM_TeamDecisionsSupportSpot(benchmark::State& state) {
    OnMatchScene(state, [](SoccerTeam& side, MyPlayerBase& carrier, MyPlayerBase& supporter) {
        benchmark::DoNotOptimize(side.m_dSoccerTeamData.m_pSupportSpotCalc->GetBestSupportingPosition(&carrier, &supporter));
    });
}

void BM_TeamDecisionsPathSearch(benchmark::State& state) {
    OnMatchScene(state, [](SoccerTeam& side, MyPlayerBase& carrier, MyPlayerBase&) {
        benchmark::DoNotOptimize(
            side.m_dSoccerTeamData.m_pForcesFigureAssistCal.FindBestWayToTarget(side.GetOpponents(), &side, carrier.Pos()));
    });
}

BENCHMARK(BM_TeamDecisionsSupportSpot)->Name("BM_TeamDecisions/SupportSpot")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeamDecisionsPathSearch)->Name("BM_TeamDecisions/PathSearch")->Unit(benchmark::kMicrosecond);

}  // namespace
