// A headless computer-against-computer stretch of real open play (the shipped players, the
// computer on both sides): the match stays finite, and no footballer hangs in receiving the ball
// or in winning it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "apps/football-sim/SimRun.h"
#include "game/behaviours/common/OpenPlayStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Compares addresses, which relies on GetInstance giving the one shared object of each state.
bool ReceivingOrWinning(const State<MyPlayerBase>* state) {
    using namespace StealBallSubStates;
    return state == CommonRuntoReceiveBall::GetInstance() || state == StealBallStartState::GetInstance() ||
           state == PursuitBall::GetInstance() || state == DefendPlayer::GetInstance() ||
           state == StealBall::GetInstance() || state == SlidingBall::GetInstance();
}

TEST(OpenPlayRunTest, TenThousandStepsStayFiniteAndNobodyHangsInReceivingOrWinningTheBall) {
    constexpr int kSteps = 10000;
    // In seconds of the match's logic time, for one unbroken stay in one state.
    constexpr float kLongestStay = 20.0f;
    footballsim::SimOptions options;
    options.seed = 3;
    options.maxSteps = kSteps;
    footballsim::SimRun run(options);
    // The state a footballer was last seen in and the logic time at which it was first seen.
    struct Stay {
        const State<MyPlayerBase>* state = nullptr;
        float since = 0.0f;
    };
    std::map<const MyPlayerBase*, Stay> stays;
    // Counts bad samples, not steps: one broken footballer can add one at every call.
    int infinite = 0;
    float longest = 0.0f;
    // The hook is static and captures this test's locals by reference, so it must not outlive
    // them.
    SoccerPitch::AfterSidesRan = [&](const SoccerPitch& pitch) {
        if (!Finite(SoccerBall::Pos()) || !Finite(pitch.Ball()->GetVelocity())) ++infinite;
        for (const SoccerTeam* side : {pitch.GetBlueTeam(), pitch.GetRedTeam()}) {
            for (const MyPlayerBase* member : side->GetMembers()) {
                if (!Finite(member->Pos()) || !Finite(member->Body()->GetVelocity())) ++infinite;
                const auto& sub = member->m_dMyPlayerBaseData.m_pSubMathchine;
                const State<MyPlayerBase>* now = sub != nullptr ? sub->GetCurrentState() : nullptr;
                Stay& stay = stays[member];
                // Any change restarts the clock, also one between two of the watched states. A
                // state first seen at 12.0 and still there at 15.5 has stayed 3.5.
                if (now != stay.state) stay = {now, MatchState::Current().clock.LogicTime};
                if (ReceivingOrWinning(now)) longest = std::max(longest, MatchState::Current().clock.LogicTime - stay.since);
            }
        }
    };
    const std::optional<footballsim::SimResult> result = run.PlayMatch();
    // Cleared before the ASSERT, which leaves the test at once when it fails.
    SoccerPitch::AfterSidesRan = nullptr;
    ASSERT_TRUE(result.has_value()) << run.Error();
    // The match must have run up to the step limit; one that ended sooner would have watched less
    // play.
    EXPECT_EQ(result->logicSteps, kSteps);
    EXPECT_EQ(infinite, 0);
    EXPECT_LE(longest, kLongestStay);
    // Open play was played: both sides passed and won the ball.
    EXPECT_GT(result->openPlay.passes.blue + result->openPlay.passes.red, 0);
    EXPECT_GT(result->openPlay.possessions.blue, 0);
    EXPECT_GT(result->openPlay.possessions.red, 0);
}

}  // namespace
