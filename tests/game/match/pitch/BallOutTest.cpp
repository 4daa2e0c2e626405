#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/referee/Referee.h"
#include "game/match/referee/RefereeStates.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "tests/game/match/pitch/PhaseFixture.h"
#include "tests/game/match/presentation/MatchSounds.h"

namespace {

using engine::Vector3;
using G = GameRegion;

// In the first half blue defends the goal at z < 0 and red the one at z > 0.
class BallOutTest : public PhaseTest {
protected:
    BallOutTest() { RegisterMatchSoundsOnce(); }

    // Open play, then the ball found at `at`, last touched by `lastTouch`.
    void BallLeavesAt(const Vector3& at, team_color lastTouch) {
        pitch->ChangePitchState(pitch_state::GamePlaying);
        MatchState::Current().pitch.lastTouchTheSoccerTeam = lastTouch;
        HoldBallAt(*pitch, at);
        // With replays on a frame of 1/32 s may run no step.
        RunUntil([] { return MatchState::Current().pitch.pitchCurrentState != pitch_state::GamePlaying; }, 2);
    }
    const State<Referee>* StateOf(Player* official) const {
        return static_cast<Referee*>(official->m_player)->GetFSM()->GetCurrentState();
    }
};

TEST_F(BallOutTest, TheBallIsOutOnlyBeyondTheMargins) {
    struct Case {
        Vector3 at;
        bool out;
    };
    const float touchline = G::pitchRightTop.x;
    const float goalLine = G::pitchLeftBottom.z;
    for (const Case c : {Case{{touchline + 0.1f, 0.1f, 0.0f}, false}, Case{{touchline + 0.2f, 0.1f, 0.0f}, true},
                         Case{{20.0f, 0.1f, goalLine - 0.1f}, false}, Case{{20.0f, 0.1f, goalLine - 0.2f}, true}}) {
        BallLeavesAt(c.at, team_color::red);
        EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState == pitch_state::GameBallKickOut, c.out) << c.at.x << " " << c.at.z;
        if (c.out) {
            EXPECT_EQ(MatchState::Current().ball.m_vOutPos, c.at);
        }
    }
}

// Over a touchline: a throw-in for the side that did not touch the ball last, from where it went
// out, signalled by the assistant of that touchline, 2 s after the ball left.
TEST_F(BallOutTest, OverATouchlineTheOtherSideThrowsInWithTheAssistantsSignal) {
    struct Case {
        Vector3 out;
        team_color lastTouch;
        bool topAssistant;
    };
    for (const Case c : {Case{{34.5f, 0.1f, 10.0f}, team_color::red, false},
                         Case{{-34.5f, 0.1f, -20.0f}, team_color::blue, true}}) {
        Reload();
        BallLeavesAt(c.out, c.lastTouch);
        const float left = MatchState::Current().clock.LogicTime;
        Player* signalling = c.topAssistant ? Match().m_pLeftTopJudger : Match().m_pRightDownJuder;
        EXPECT_EQ(StateOf(signalling), RefereeStates::OutOfBounds::GetInstance());
        ASSERT_TRUE(RunUntil(pitch_state::GameEdgeReserve));
        EXPECT_FLOAT_EQ(EnteredAt(pitch_state::GameEdgeReserve) - left, 2.0f + kStep);
        SoccerTeam& thrower = c.lastTouch == team_color::red ? Blue() : Red();
        EXPECT_TRUE(thrower.GetIsServeTeam());
        EXPECT_EQ(Match().m_pServeTeam, &thrower);
        EXPECT_EQ(Match().m_pCurrentControlTeam, thrower.Color());
        EXPECT_EQ(pitch->Ball()->GetPosition(), c.out);
        EXPECT_FALSE(pitch->Ball()->Owner().ActiveSelf()) << "the thrower holds the ball";
        EXPECT_EQ(Match().gameTimeControl.WasteTimeSumTimes, 1);
        EXPECT_TRUE(thrower.TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::GameEdgeReserve::GetInstance()));
        EXPECT_NE(thrower.m_dSoccerTeamData.teamServer, nullptr);
        const KeptEvent* out = LastEvent("ball_out");
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->Text("restart"), "throw-in");
        EXPECT_EQ(out->Text("side"), MatchEventLog::SideName(thrower.Color()));
    }
}

// The corner and goal-kick table of the first half, the assistants' goal-line signals (at the
// z > 0 end the bottom assistant signals corners on his side, as the top one does at z < 0), and
// a ball out beyond a corner, which is a throw-in.
TEST_F(BallOutTest, OverAGoalLineACornerOrAGoalKickFromTheTablesSpot) {
    enum class Signal { None, Top, Down };
    struct Case {
        Vector3 out;
        team_color lastTouch;
        pitch_state restart;
        Vector3 spot;
        Signal signal;
    };
    const float beyondLeft = G::pitchLeftBottom.z - 0.5f;
    const float beyondRight = G::pitchRightTop.z + 0.5f;
    for (const Case c : {
             Case{{-20.0f, 0.1f, beyondLeft}, team_color::blue, pitch_state::GameCornerReserve,
                  G::cornerServeBallPosLeftTop, Signal::Top},
             Case{{20.0f, 0.1f, beyondLeft}, team_color::blue, pitch_state::GameCornerReserve,
                  G::cornerServeBallPosLeftDown, Signal::None},
             Case{{-20.0f, 0.1f, beyondLeft}, team_color::red, pitch_state::GameGoalReserve,
                  G::goalServeBallPosLeftTop, Signal::None},
             Case{{20.0f, 0.1f, beyondRight}, team_color::red, pitch_state::GameCornerReserve,
                  G::cornerServeBallPosRightDown, Signal::Down},
             Case{{-20.0f, 0.1f, beyondRight}, team_color::red, pitch_state::GameCornerReserve,
                  G::cornerServeBallPosRightTop, Signal::None},
             Case{{20.0f, 0.1f, beyondRight}, team_color::blue, pitch_state::GameGoalReserve,
                  G::goalServeBallPosRightDown, Signal::None},
             Case{{-5.0f, 0.1f, beyondRight}, team_color::blue, pitch_state::GameGoalReserve,
                  G::goalServeBallPosRightTop, Signal::None},
             Case{{34.5f, 0.1f, beyondRight}, team_color::blue, pitch_state::GameEdgeReserve,
                  {34.5f, 0.1f, beyondRight}, Signal::Down},
         }) {
        Reload();
        backend->RecordedAudio().Clear();
        BallLeavesAt(c.out, c.lastTouch);
        const auto signalling = [&](Player* official) {
            const State<Referee>* state = StateOf(official);
            return state == RefereeStates::CornerBall::GetInstance() || state == RefereeStates::OutOfBounds::GetInstance();
        };
        EXPECT_EQ(signalling(Match().m_pLeftTopJudger), c.signal == Signal::Top) << c.out.x << " " << c.out.z;
        EXPECT_EQ(signalling(Match().m_pRightDownJuder), c.signal == Signal::Down) << c.out.x << " " << c.out.z;
        const int regrets = backend->RecordedAudio().Count(engine::AudioEventKind::Play, "Acclaim_Regretful");
        EXPECT_EQ(regrets, c.restart == pitch_state::GameGoalReserve && std::fabs(c.out.x) < 15.0f ? 1 : 0);
        ASSERT_TRUE(RunUntil(c.restart)) << c.out.x << " " << c.out.z;
        EXPECT_EQ(pitch->Ball()->GetPosition(), c.spot) << c.out.x << " " << c.out.z;
        SoccerTeam& serving = c.lastTouch == team_color::red ? Blue() : Red();
        EXPECT_EQ(Match().m_pServeTeam, &serving);
        const GoalScoresController& score = *Match().m_pScoreController;
        EXPECT_EQ(score.BlueCorners + score.RedCorners, c.restart == pitch_state::GameCornerReserve ? 1 : 0);
    }
}

// A goal counts for the side that attacked that goal, both sides hear of it, and 2 s later the
// side that conceded kicks off. With replays on but no snapshot taken no replay is tried.
TEST_F(BallOutTest, AGoalCountsIsReportedToBothSidesAndTheSideThatConcededKicksOff) {
    struct Case {
        Vector3 inGoal;
        team_color scorer;
        bool replays;
    };
    for (const Case c : {Case{{1.0f, 1.0f, G::pitchRightTop.z + 1.0f}, team_color::blue, false},
                         Case{{-1.0f, 1.0f, G::pitchLeftBottom.z - 1.0f}, team_color::red, false},
                         Case{{1.0f, 1.0f, G::pitchRightTop.z + 1.0f}, team_color::blue, true}}) {
        SoccerPitch::enablePlayingBack = c.replays;
        Reload();
        screens->requests.clear();
        const int scoreUpdates = UI_PlayingUI_Creator::GetInstance()->scoreUpdates;
        BallLeavesAt(c.inGoal, c.scorer);
        const GoalScoresController& score = *Match().m_pScoreController;
        const bool blue = c.scorer == team_color::blue;
        EXPECT_EQ(score.GetBlueTeamScores(), blue ? 1 : 0);
        EXPECT_EQ(score.GetRedTeamScores(), blue ? 0 : 1);
        // With no shot of the scorer's in play the goal itself is his side's shot on target.
        EXPECT_EQ(score.BlueShootInTarget, blue ? 1 : 0);
        EXPECT_EQ(score.RedShootInTarget, blue ? 0 : 1);
        SoccerTeam& scoring = blue ? Blue() : Red();
        SoccerTeam& conceding = *scoring.GetOpponents();
        EXPECT_TRUE(scoring.TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::WinScores::GetInstance()));
        EXPECT_TRUE(conceding.TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::LoseScores::GetInstance()));
        EXPECT_EQ(UI_PlayingUI_Creator::GetInstance()->scoreUpdates, scoreUpdates + 1);
        ASSERT_TRUE(RunUntil(pitch_state::GameMiddleReserve));
        EXPECT_TRUE(conceding.GetIsServeTeam());
        EXPECT_FALSE(AskedToShow(UI_Manage_Message::UMM_Show_PlayingBack));
        EXPECT_EQ(score.GetBlueTeamScores() + score.GetRedTeamScores(), 1);
    }
}

// While a replay re-runs a move nothing is counted again: neither the goal, nor the shot on
// target, nor the possession; the ball leaving play gives the replay up, and the live state put
// back goes on to the restart.
TEST_F(BallOutTest, DuringAReplayNothingIsCountedAndTheBallOutEndsTheReplay) {
    MatchState::Current().pitchReplay.isPlayingBack = true;
    pitch->ChangePitchState(pitch_state::GamePlaying);
    HoldBallAt(*pitch, {0.0f, 0.1f, -10.0f});
    RunUntil([] { return false; }, 10);
    BallLeavesAt({1.0f, 1.0f, G::pitchRightTop.z + 1.0f}, team_color::blue);
    const GoalScoresController& score = *Match().m_pScoreController;
    EXPECT_EQ(score.GetBlueTeamScores(), 0);
    EXPECT_EQ(score.BlueShootInTarget, 0);
    EXPECT_FLOAT_EQ(score.BluePossessionTime + score.RedPossessionTime, 0.0f);
    EXPECT_TRUE(Phase().hasGetGoal);

    ASSERT_TRUE(RunUntil([] { return MatchState::Current().pitchReplay.shouldGiveUpResumFrameData; }, 200));
    EXPECT_EQ(Phase().currentGameBallOutSubStates, GameBallOutSubStates::playAnimation);
    // The live state put back is the one of the goal itself, waiting in PlayBack.
    Phase().currentGameBallOutSubStates = GameBallOutSubStates::PlayBack;
    ASSERT_TRUE(RunUntil(pitch_state::GameMiddleReserve, 3));
    EXPECT_FALSE(MatchState::Current().pitchReplay.isPlayingBack);
}

}  // namespace
