// The stall watch on a real match: from a logic step on, the test shows the watch a match that
// has gone wrong (a value that is not finite, the ball kept outside the pitch in open play, a
// restart phase that never ends) and puts the match back as it was after the check.
#include "apps/football-sim/SimStallWatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "apps/football-sim/SimRun.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"

namespace footballsim {
namespace {

constexpr int kFirstBadStep = 200;

// The stall the watch notes when, from kFirstBadStep on, `spoil` changes the match just before
// each check and `mend` puts it back just after; empty when it notes none.
std::string StallSeen(const std::function<void()>& spoil, const std::function<void()>& mend, int steps) {
    SimOptions options;
    options.seed = 5;
    options.frameLength = 0.04f;
    options.maxSteps = steps;
    SimRun run(options);
    SimStallWatch watch;
    bool followed = false;
    SoccerPitch::AfterSidesRan = [&](const SoccerPitch& pitch) {
        if (MatchState::Current().pitchReplay.isPlayingBack) return;
        if (!followed) watch.Start(pitch);
        followed = true;
        if (pitch.StepsRun() < kFirstBadStep) return watch.Check(pitch);
        spoil();
        watch.Check(pitch);
        mend();
    };
    const std::optional<SimResult> result = run.PlayMatch();
    SoccerPitch::AfterSidesRan = nullptr;
    EXPECT_TRUE(result.has_value()) << run.Error();
    return watch.Stall();
}

TEST(SimStallWatchTest, AValueThatIsNotFiniteIsAStallAtOnce) {
    engine::Vector3 kept;
    const std::string stall = StallSeen(
        [&] {
            kept = MatchState::Current().ball.m_vPosition;
            MatchState::Current().ball.m_vPosition.y = std::numeric_limits<float>::quiet_NaN();
        },
        [&] { MatchState::Current().ball.m_vPosition = kept; }, kFirstBadStep + 5);
    EXPECT_NE(stall.find("stall at step 200 "), std::string::npos) << stall;
    EXPECT_NE(stall.find("the ball's position or velocity is not finite"), std::string::npos) << stall;
    EXPECT_NE(stall.find("phase Game"), std::string::npos) << stall;
    EXPECT_NE(stall.find(" in state "), std::string::npos) << stall;
}

// Logic steps of 0.04 s: 20 s are 500 steps, 60 s 1500.
TEST(SimStallWatchTest, TheBallOutsideInOpenPlayAndAnEndlessPhaseAreStallsOnlyOnceTooLong) {
    engine::Vector3 kept;
    pitch_state keptPhase = pitch_state::GamePlaying;
    auto ballOutInOpenPlay = [&] {
        kept = MatchState::Current().ball.m_vPosition;
        keptPhase = MatchState::Current().pitch.pitchCurrentState;
        MatchState::Current().ball.m_vPosition = {40.0f, 0.1f, 0.0f};
        MatchState::Current().pitch.pitchCurrentState = pitch_state::GamePlaying;
    };
    auto endlessCorner = [&] {
        keptPhase = MatchState::Current().pitch.pitchCurrentState;
        MatchState::Current().pitch.pitchCurrentState = pitch_state::GameCornerReserve;
    };
    auto mend = [&] {
        MatchState::Current().ball.m_vPosition = kept;
        MatchState::Current().pitch.pitchCurrentState = keptPhase;
    };
    EXPECT_EQ(StallSeen(ballOutInOpenPlay, mend, kFirstBadStep + 495), "");
    const std::string out = StallSeen(ballOutInOpenPlay, mend, kFirstBadStep + 520);
    EXPECT_NE(out.find("the ball has been outside the pitch for more than 20 s of open play"), std::string::npos)
        << out;
    EXPECT_NE(out.find("phase GamePlaying"), std::string::npos) << out;

    auto cornerOnly = [&] {
        kept = MatchState::Current().ball.m_vPosition;
        endlessCorner();
    };
    EXPECT_EQ(StallSeen(cornerOnly, mend, kFirstBadStep + 1495), "");
    const std::string corner = StallSeen(cornerOnly, mend, kFirstBadStep + 1520);
    EXPECT_NE(corner.find("phase GameCornerReserve: the phase has lasted more than 60 s"), std::string::npos)
        << corner;
}

}  // namespace
}  // namespace footballsim
