// The open-play stand-in: who goes for the ball, where his kick goes, and when nobody plays it.
#include "game/behaviours/common/OpenPlayStandIn.h"

#include <gtest/gtest.h>

#include <string>

#include "game/match/framework/Goal.h"
#include "game/match/framework/MyRange.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;
using Stage = CurrentGameTimeStage;

class OpenPlayStandInTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        SoccerPitchData::pitchCurrentState = pitch_state::GamePlaying;
        pitch->m_dSoccerPitchData.m_pCurrentControlTeam = team_color::blue;
        // Red's members stand far from the ball but for the one who plays it.
        for (MyPlayerBase* member : Red().GetMembers()) member->Body()->SetPosition({-30.0f, 0.0f, 45.0f});
    }
    SoccerTeam& Red() { return *pitch->GetRedTeam(); }
    // The ball at `at`, red's member 7 beside it (in reach when asked), and a step played a second
    // after the last, when any earlier kick is long over.
    MyPlayerBase& PlayAt(const Vector3& at, bool inReach = true) {
        SoccerPitchData::LogicTime += 1.0f;
        HoldBallAt(*pitch, at);
        MyPlayerBase& player = *Red().GetMembers()[7];
        player.Body()->SetPosition(at.Flat() + Vector3{inReach ? 0.3f : 5.0f, 0.0f, 0.0f});
        OpenPlayStandIn::Step(Red());
        return player;
    }
    static Vector3 Along(const Vector3& from, const Vector3& to, float speed) {
        return (to - from).Flat().Normalized() * speed;
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& at) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << at;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << at;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << at;
    }

    SoccerPitch* pitch = nullptr;
};

// Near the opponents' goal he shoots at a point drawn across its mouth; elsewhere he passes toward
// a point drawn 10 to 30 m ahead, anywhere across; waiting for the whistle he plays it into his own
// half. Either way his side takes the ball.
TEST_F(OpenPlayStandInTest, ThePlayerNearestTheBallShootsPassesOrPlaysItIntoHisOwnHalf) {
    // Red defends the right half and attacks the goal at z < 0.
    const Goal& goal = *Red().OpponentsGoal();
    {
        const Vector3 from{2.0f, 0.1f, -30.0f};
        const int draws = MyRange::randomFloat.Length();
        MyPlayerBase& shooter = PlayAt(from);
        ASSERT_EQ(MyRange::randomFloat.Length(), draws + 1);
        const float across = *MyRange::randomFloat.At(draws);
        EXPECT_LE(std::fabs(across), GameRegion::goalXEdge + OpenPlayStandIn::WideOfThePost);
        const Vector3 aim{goal.Center().x + across, 0.0f, goal.Center().z};
        ExpectNear(pitch->Ball()->GetVelocity(),
                   Along(from, aim, PlayerCapacitySteeringClass::GetMaxShootSpeed(shooter.Capacity().ShootPower)),
                   "shot");
        EXPECT_EQ(pitch->m_dSoccerPitchData.m_pCurrentControlTeam, team_color::red);
        EXPECT_EQ(Red().GetControllingPlayer(), &shooter);
    }
    {
        const Vector3 from{10.0f, 0.1f, 5.0f};
        const int draws = MyRange::randomFloat.Length();
        MyPlayerBase& passer = PlayAt(from);
        ASSERT_EQ(MyRange::randomFloat.Length(), draws + 2);
        const float depth = *MyRange::randomFloat.At(draws);
        const float across = *MyRange::randomFloat.At(draws + 1);
        EXPECT_GE(depth, OpenPlayStandIn::ShortestPass);
        EXPECT_LE(depth, OpenPlayStandIn::LongestPass);
        const Vector3 aim{across, 0.0f, from.z - depth};
        const float speed = PlayerCapacitySteeringClass::GetPassXZSpeed(passer.Capacity().PassPower, from, aim);
        ExpectNear(pitch->Ball()->GetVelocity(), Along(from, aim, speed), "pass");
    }
    {
        // Red has the ball outside its own half (z > 0).
        pitch->m_dSoccerPitchData.gameTimeControl.SetCurrentState(Stage::half_time_add_time_waiting_whistle);
        const Vector3 from{10.0f, 0.1f, -5.0f};
        PlayAt(from);
        const Vector3 kick = pitch->Ball()->GetVelocity();
        ExpectNear(kick, OpenPlayStandIn::IntoOwnHalf(Red(), from), "own half");
        // Toward the point 10 m deep in red's half, halfway to the long axis.
        EXPECT_NEAR(Vector3::Dot(kick.Flat().Normalized(), (Vector3{5.0f, 0.0f, 10.0f} - from).Flat().Normalized()),
                    1.0f, 1e-5f);
    }
}

// Out of reach he runs for the ball; a team-mate who was running for it stops. Nobody goes for it
// outside open play, nor while the side in possession holds it in its own half for the whistle.
TEST_F(OpenPlayStandInTest, OnlyTheNearestRunsForTheBallAndNobodyOutsideOpenPlayOrForTheWhistle) {
    MyPlayerBase& other = *Red().GetMembers()[3];
    other.Body()->SetCurrentRunMode(run_mode::PursuitBall, Vector3::zero());
    const MyPlayerBase& nearest = PlayAt({5.0f, 0.1f, 5.0f}, false);
    EXPECT_EQ(nearest.Body()->GetCurrentRunMode(), run_mode::PursuitBall);
    EXPECT_EQ(other.Body()->GetCurrentRunMode(), run_mode::Idle);
    EXPECT_EQ(pitch->m_dSoccerPitchData.m_pCurrentControlTeam, team_color::blue);

    struct Case {
        pitch_state phase;
        Stage stage;
        team_color holding;
        bool runs;
    };
    // Red holds the ball in its own half (z > 0) while the clock waits.
    for (const Case c :
         {Case{pitch_state::GameBallKickOut, Stage::half_time, team_color::blue, false},
          Case{pitch_state::GamePlaying, Stage::second_half_add_time_waiting_whistle, team_color::red, false},
          Case{pitch_state::GamePlaying, Stage::second_half_add_time_waiting_whistle, team_color::blue, true},
          Case{pitch_state::GamePlaying, Stage::second_half, team_color::red, true}}) {
        SoccerPitchData::pitchCurrentState = c.phase;
        pitch->m_dSoccerPitchData.gameTimeControl.currentGameTimeStage = c.stage;
        pitch->m_dSoccerPitchData.m_pCurrentControlTeam = c.holding;
        const MyPlayerBase& player = PlayAt({5.0f, 0.1f, 5.0f}, false);
        EXPECT_EQ(player.Body()->GetCurrentRunMode(), c.runs ? run_mode::PursuitBall : run_mode::Idle)
            << static_cast<int>(c.phase) << " " << static_cast<int>(c.stage);
    }
}

}  // namespace
