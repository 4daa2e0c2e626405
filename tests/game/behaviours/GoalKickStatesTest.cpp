// The outfield footballers while a keeper has the ball: at a goal kick, when the user's aim moves
// from one team-mate to another, after a catch, and when a keeper means to throw to a team-mate.
#include <gtest/gtest.h>

#include "game/behaviours/common/GoalKickStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using engine::Vector3;

class GoalKickStatesTest : public PhaseTest {
protected:
    static State<MyPlayerBase>* SubState(const MyPlayerBase& player) {
        return player.m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState();
    }
    static Vector3 Destination(const MyPlayerBase& player) {
        return player.Body()->m_dPlayerData.m_pRunPara.m_dDesPosition;
    }
    static float FacingTheBall(const MyPlayerBase& player) {
        return Vector3::Dot(player.Body()->Heading(), (SoccerBall::Pos() - player.Pos()).Flat().Normalized());
    }
    // Every outfield footballer of both sides.
    template <class Check>
    void ForEachOutfielder(Check check) {
        for (SoccerTeam* side : {&Blue(), &Red()}) {
            for (MyPlayerBase* member : side->GetMembers()) {
                if (member->Role() != PlayerRole::goal_keeper) check(*member);
            }
        }
    }
    // Red's goal kick (red defends the z > 0 half); the keeper takes it about 2.8 s later.
    void RedGoalKick() {
        MatchState::Current().ball.m_vOutPos = {5.0f, 0.0f, 53.0f};
        Match().m_pCurrentControlTeam = team_color::red;
        Match().m_pServeTeam = &Red();
        Phase().currentServeType = ServeType::GoalServe;
        pitch->ChangePitchState(pitch_state::GameServe);
        ASSERT_TRUE(RunUntil(pitch_state::GameGoalReserve, 5));
        RunFrames(1);
    }
    bool StillTheGoalKick() const { return MatchState::Current().pitch.pitchCurrentState == pitch_state::GameGoalReserve; }
};

// At a goal kick everyone of both sides but the keepers is put on his goal-kick stand point, idle
// and facing the ball, until the keeper's kick opens play.
TEST_F(GoalKickStatesTest, AtAGoalKickEveryOutfielderStandsOnHisPointFacingTheBall) {
    RedGoalKick();
    ForEachOutfielder([&](MyPlayerBase& member) {
        const Vector3 stand = member.GetGoalServeStandPosition();
        EXPECT_EQ(SubState(member), CommonGameGoalReserve::GetInstance()) << member.ID();
        EXPECT_EQ(member.m_dMyPlayerBaseData.m_pStandPositionParameter.runDestination, stand) << member.ID();
        EXPECT_LT(Vector3::Distance(member.Pos(), stand), 1e-3f) << member.ID();
        EXPECT_EQ(member.Body()->GetCurrentRunMode(), run_mode::Idle) << member.ID();
        EXPECT_NEAR(FacingTheBall(member), 1.0f, 1e-3f) << member.ID();
    });
    EXPECT_TRUE(RunUntil(pitch_state::GamePlaying, 200));
}

// The aim moves from one blue team-mate to another and back: each change first sends the one aimed
// at before back to his stand point, then the new one two thirds of the way from his release-shape
// point toward the ball, where he stops and waits (each put near his end to keep the run short).
// Aimed at twice, a footballer ends showing himself.
TEST_F(GoalKickStatesTest, TheTeamMateAimedAtShowsHimselfTwoThirdsOfTheWayAndTheOneBeforeGoesBack) {
    RedGoalKick();
    MyPlayerBase& first = *Blue().GetMembers()[2];
    MyPlayerBase& second = *Blue().GetMembers()[6];
    const auto shownAt = [](const MyPlayerBase& player) {
        const Vector3 from = GameRegion::GoalServeLeftRegionAttackPosition[static_cast<size_t>(
            player.m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex)];
        return from + (SoccerBall::Pos() - from).Flat() * CommonGameGoalServeRunToReceiveBall::ShareOfTheWay;
    };
    const Vector3 aside{1.5f, 0.0f, 0.0f};
    SoccerTeam::GameGoalChangeReceiver(nullptr, &first);
    EXPECT_EQ(SubState(first), CommonGameGoalServeRunToReceiveBall::GetInstance());
    EXPECT_EQ(first.Body()->GetCurrentRunMode(), run_mode::Arrive);
    EXPECT_LT(Vector3::Distance(Destination(first), shownAt(first)), 1e-3f);
    first.Body()->SetPosition(Destination(first) + aside);
    ASSERT_TRUE(RunUntil([&] { return first.Body()->GetCurrentRunMode() == run_mode::Idle; }, 40));
    EXPECT_LT(Vector3::Distance(first.Pos(), shownAt(first)), 0.5f);
    const Vector3 waited = first.Pos();
    RunFrames(5);
    EXPECT_EQ(first.Pos(), waited);

    SoccerTeam::GameGoalChangeReceiver(&first, &second);
    EXPECT_EQ(SubState(first), CommonGameGoalServeReturnBack::GetInstance());
    EXPECT_EQ(first.Body()->GetCurrentRunMode(), run_mode::Arrive);
    EXPECT_EQ(Destination(first), first.GetGoalServeStandPosition());
    EXPECT_EQ(SubState(second), CommonGameGoalServeRunToReceiveBall::GetInstance());
    EXPECT_LT(Vector3::Distance(Destination(second), shownAt(second)), 1e-3f);
    first.Body()->SetPosition(first.GetGoalServeStandPosition() + aside);
    ASSERT_TRUE(RunUntil([&] { return first.Body()->GetCurrentRunMode() == run_mode::Idle; }, 40));
    EXPECT_LT(Vector3::Distance(first.Pos(), first.GetGoalServeStandPosition()), 0.5f);
    EXPECT_NEAR(FacingTheBall(first), 1.0f, 1e-3f);

    SoccerTeam::GameGoalChangeReceiver(&second, &first);
    EXPECT_EQ(SubState(second), CommonGameGoalServeReturnBack::GetInstance());
    EXPECT_EQ(SubState(first), CommonGameGoalServeRunToReceiveBall::GetInstance());
    SoccerTeam::GameGoalChangeReceiver(&second, &second);
    EXPECT_EQ(SubState(second), CommonGameGoalServeRunToReceiveBall::GetInstance());
    EXPECT_TRUE(StillTheGoalKick());
}

// After blue's keeper catches the ball, the outfielders of both sides, not only his team-mates, run
// to their own goal-kick stand points facing the ball, and face it once there.
TEST_F(GoalKickStatesTest, AfterACatchBothSidesRunToTheirGoalKickPointsFacingTheBall) {
    pitch->ChangePitchState(pitch_state::GamePlaying);
    RunFrames(1);
    MyPlayerBase& keeper = *Blue().GetMembers().front();
    pitch->GoalKeeperGetTheBall(team_color::blue, &keeper);
    ForEachOutfielder([&](MyPlayerBase& member) {
        EXPECT_EQ(SubState(member), CommonGoalKeeperGetTheBall::GetInstance()) << member.ID();
        EXPECT_EQ(member.Body()->GetCurrentRunMode(), run_mode::ArriveTowardsBall) << member.ID();
        EXPECT_EQ(Destination(member), member.GetGoalServeStandPosition()) << member.ID();
    });
    MyPlayerBase& arrived = *Red().GetMembers()[4];
    arrived.Body()->SetPosition(arrived.GetGoalServeStandPosition());
    arrived.Body()->SetRotation(Vector3{1.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_NEAR(FacingTheBall(arrived), 1.0f, 1e-3f);
}

// The team-mate a keeper means to throw to runs to his release-shape x, 27 m in front of his own
// goal (z -27 for the side defending z < 0, +27 for the other), and faces the keeper once there.
TEST_F(GoalKickStatesTest, TheThrowsReceiverRunsInFrontOfHisGoalAndFacesTheKeeper) {
    RedGoalKick();
    for (SoccerTeam* side : {&Blue(), &Red()}) {
        MyPlayerBase& keeper = *side->GetMembers().front();
        MyPlayerBase& receiver = *side->GetMembers()[3];
        const bool right = side->m_dSoccerTeamData.m_pTeamRegion == team_region::right;
        const auto& shape = right ? GameRegion::GoalServeRightRegionAttackPosition
                                  : GameRegion::GoalServeLeftRegionAttackPosition;
        const size_t slot = static_cast<size_t>(receiver.m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex);
        const float z = right ? ParamLoader::GoalServeReciveBallZpos : -ParamLoader::GoalServeReciveBallZpos;
        const Vector3 point{shape[slot].x, 0.0f, z};
        side->SetControllingPlayer(&keeper);
        SoccerTeam::SendToPlayer(&receiver, MessageType::Msg_GoalServeRunToReceiveBall, keeper.ID());
        EXPECT_EQ(SubState(receiver), CommonGoalServeRunToReceiveBall::GetInstance());
        EXPECT_EQ(receiver.Body()->GetCurrentRunMode(), run_mode::Arrive);
        EXPECT_EQ(Destination(receiver), point);
        receiver.Body()->SetPosition(point);
        RunFrames(1);
        const Vector3 toKeeper = (keeper.Pos() - receiver.Pos()).Flat().Normalized();
        EXPECT_NEAR(Vector3::Dot(receiver.Body()->Heading(), toKeeper), 1.0f, 1e-3f);
    }
    EXPECT_TRUE(StillTheGoalKick());
}

}  // namespace
