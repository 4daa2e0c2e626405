// The footballers' behaviours of the walk-on, the kick-off formation, the kick-off and the
// throw-in, in a match run in logic steps of 1/32 s.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/behaviours/common/GameStartStates.h"
#include "game/behaviours/common/KickOffStates.h"
#include "game/behaviours/common/OpenPlayStates.h"
#include "game/behaviours/common/ThrowInStates.h"
#include "game/control/input/InputEntity.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using engine::Vector3;

class WalkOnAndRestartTest : public PhaseTest {
protected:
    template <class Visit>
    void ForEveryFootballer(Visit visit) {
        for (SoccerTeam* team : {&Blue(), &Red()}) {
            for (MyPlayerBase* member : team->GetMembers()) visit(*team, *member);
        }
    }
    static State<MyPlayerBase>* SubState(const MyPlayerBase& player) {
        return player.m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState();
    }
    static std::string Slot(const SoccerTeam& team, const MyPlayerBase& player) {
        return team.Name() + " slot " + std::to_string(player.m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex);
    }
    static float Facing(MyPlayerBase& player, const Vector3& direction) {
        return Vector3::Dot(player.Body()->Heading(), direction.Flat().Normalized());
    }
    // The red side throws in where the ball went out, as the serve phase starts it.
    void RedThrowsInAt(const Vector3& out) {
        MatchState::Current().ball.m_vOutPos = out;
        Match().m_pCurrentControlTeam = team_color::red;
        Phase().currentServeType = ServeType::EdgeServe;
        pitch->ChangePitchState(pitch_state::GameServe);
    }
    // Frames until the thrower's phase is `phase`; the logic time it began.
    std::optional<float> RunUntilThePhase(const MyPlayerBase& thrower, ServeState phase) {
        const bool reached = RunUntil([&] { return thrower.m_dMyPlayerBaseData.ServeStateCurrentState == phase; });
        if (!reached) return std::nullopt;
        return MatchState::Current().clock.LogicTime;
    }
};

// Once the start phase shows the walk-on (here a touch ends the walk at once) every footballer
// stands on his second walk point facing +x, with an idle clip due in 1 to 2 s; without a touch
// the walk ends there too.
TEST_F(WalkOnAndRestartTest, WhenTheWalkOnIsShownEveryFootballerStandsOnHisSecondPointFacingPlusX) {
    for (const bool touched : {true, false}) {
        Reload();
        ASSERT_TRUE(RunUntil([this, touched] {
            if (touched) InputEntity::SetTouched(true);
            return MatchState::Current().pitch.pitchCurrentState == pitch_state::GameStartState &&
                   Phase().currentPitchStartState == PitchStartState::walkShow;
        }));
        InputEntity::SetTouched(false);
        const float shown = MatchState::Current().clock.LogicTime;
        ForEveryFootballer([&](const SoccerTeam& team, MyPlayerBase& member) {
            const int slot = member.m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex;
            const Vector3 second = (team.m_dSoccerTeamData.m_pTeamRegion == team_region::left
                                        ? GameRegion::leftPitchWalkToPos2
                                        : GameRegion::rightPitchWalkToPos2)[static_cast<size_t>(slot)];
            const std::string at = Slot(team, member) + (touched ? " touched" : "");
            EXPECT_EQ(SubState(member), GameStartStates::WalkToStandPosition::GetInstance()) << at;
            EXPECT_EQ(member.m_dMyPlayerBaseData.currentWalkState, WalkState::ArriveDesIdle) << at;
            if (touched) {
                EXPECT_EQ(member.Pos(), second) << at;
            } else {
                EXPECT_LE(Vector3::Distance(member.Pos(), second), 0.25f) << at;
            }
            EXPECT_NEAR(Facing(member, {1.0f, 0.0f, 0.0f}), 1.0f, 1e-4f) << at;
            EXPECT_EQ(member.Body()->GetCurrentRunMode(), run_mode::Idle) << at;
            if (!touched) return;
            const FlexibleTimeController& idleClip = member.m_dMyPlayerBaseData.updateTimeCommonState;
            MatchState::Current().clock.LogicTime = shown + 0.99f;
            EXPECT_FALSE(idleClip.IsTimeEnd()) << at;
            MatchState::Current().clock.LogicTime = shown + 2.0f;
            EXPECT_TRUE(idleClip.IsTimeEnd()) << at;
            MatchState::Current().clock.LogicTime = shown;
        });
    }
}

// Before the first kick-off nobody carries a taker or receiver mark: everyone goes to his
// kick-off stand point facing the ball, the keepers on their goal lines.
TEST_F(WalkOnAndRestartTest, TheFirstKickOffFormationPutsEveryoneAtHisStandPointFacingTheBall) {
    ASSERT_TRUE(RunUntil([this] { return Phase().currentPitchStartState == PitchStartState::BeforeShowMyTeamTime; }));
    ForEveryFootballer([&](const SoccerTeam& team, MyPlayerBase& member) {
        const std::string at = Slot(team, member);
        EXPECT_FALSE(member.GetIsServer() || member.GetIsServeReceiver()) << at;
        EXPECT_EQ(SubState(member), ReturnToKickOff::GetInstance()) << at;
        EXPECT_EQ(member.Pos(), member.GetMiddleServeStandPosition()) << at;
        EXPECT_NEAR(Facing(member, SoccerBall::Pos() - member.Pos()), 1.0f, 1e-4f) << at;
        EXPECT_EQ(member.Body()->GetCurrentRunMode(), run_mode::Idle) << at;
    });
    EXPECT_EQ(Red().GetMembers()[0]->Pos(), Vector3(0.0f, 0.0f, 51.55745f));
}

// The computer's kick-off: the clip at the first step 0.8 s after the restart, the kick-off
// phase 0.2333 s later, the kick along -x at 5 m/s at the next step, and the report 0.3333 s after
// the kick-off phase began; then one side attacks and the other defends, every member reset and
// in his attacking or defending state, and the receiver runs to receive the ball.
TEST_F(WalkOnAndRestartTest, TheComputersKickOffIsTakenOnTheClipsTimesAndOpensPlay) {
    GameData::SaveIsMyTeamServe(false);
    Reload();
    ASSERT_TRUE(RunUntil(pitch_state::GameMiddleReserve));
    const float opened = EnteredAt(pitch_state::GameMiddleReserve);
    MyPlayerBase& taker = *Red().GetServer();
    MyPlayerBase& receiver = *Red().GetReceiver();
    EXPECT_EQ(&taker, Red().GetMembers()[9]);
    EXPECT_EQ(taker.Pos(), GameRegion::kickOffPos);
    EXPECT_NEAR(Facing(taker, {-1.0f, 0.0f, 0.0f}), 1.0f, 1e-4f);
    EXPECT_EQ(receiver.Pos(), GameRegion::kickOffReceivePos);
    EXPECT_NEAR(Facing(receiver, {1.0f, 0.0f, 0.0f}), 1.0f, 1e-4f);

    const MiddleServeState& phase = taker.m_dMyPlayerBaseData.middleServeCurrentState;
    ASSERT_TRUE(RunUntil([&] { return phase == MiddleServeState::PlayKickOffAni; }));
    const float clip = MatchState::Current().clock.LogicTime;
    EXPECT_EQ(taker.Body()->animationCtrl->currentAnimTypeLayer0, animation_type::Serve_zhongChangKaiQiu);
    ASSERT_TRUE(RunUntil([&] { return phase == MiddleServeState::HitBall; }));
    const float hit = MatchState::Current().clock.LogicTime;
    EXPECT_EQ(SoccerBall::Pos(), pitch->Ball()->GetPosition()) << "the ball lies still";
    ASSERT_TRUE(RunUntil([&] { return phase == MiddleServeState::KickOffOver; }));
    const float kicked = MatchState::Current().clock.LogicTime;
    const Vector3 kick = pitch->Ball()->GetVelocity();
    ASSERT_TRUE(RunUntil(pitch_state::GamePlaying));
    const float played = EnteredAt(pitch_state::GamePlaying);

    EXPECT_FLOAT_EQ(clip - opened, 26 * kStep);
    EXPECT_FLOAT_EQ(hit - clip, 8 * kStep);
    EXPECT_FLOAT_EQ(kicked - hit, kStep);
    EXPECT_FLOAT_EQ(played - hit, 11 * kStep);
    EXPECT_NEAR(kick.x, -CommonGameMiddleReserve::KickSpeed, 0.2f);
    EXPECT_NEAR(kick.z, 0.0f, 1e-4f);

    EXPECT_TRUE(Red().TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::Attacking::GetInstance()));
    EXPECT_TRUE(Blue().TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::Defending::GetInstance()));
    EXPECT_EQ(Red().GetControllingPlayer(), &receiver);
    ForEveryFootballer([&](const SoccerTeam& team, MyPlayerBase& member) {
        if (member.Role() == PlayerRole::goal_keeper) return;
        const std::string at = Slot(team, member);
        const AboutStandPositionParameter& stand = member.m_dMyPlayerBaseData.m_pStandPositionParameter;
        EXPECT_EQ(stand.ZLineIndex, stand.zSrcLineIndex) << at;
        EXPECT_EQ(stand.runOffset, Vector3::zero()) << at;
        // Blue's member nearest the ball presses it; the others hold their stand points.
        if (&member == Blue().m_dSoccerTeamData.m_pPlayerStealing) {
            EXPECT_NE(SubState(member), CommonDefendSubStates::ArriveToDestination::GetInstance()) << at;
            return;
        }
        State<MyPlayerBase>* expected = CommonDefendSubStates::ArriveToDestination::GetInstance();
        if (&team == &Red()) expected = CommonAttackSubStates::ArriveToDestination::GetInstance();
        if (&member == &receiver) expected = CommonRuntoReceiveBall::GetInstance();
        EXPECT_EQ(SubState(member), expected) << at;
    });
}

// The computer's throw-in: 1 m outside the touchline facing in with the ball over his head, he
// turns to his nearest team-mate, holds it 1 s, throws from his hands' point and, once it is in
// play, gives the team-mate the ball.
TEST_F(WalkOnAndRestartTest, TheComputersThrowInGoesToTheNearestTeamMateAfterAOneSecondHold) {
    const Vector3 out{34.3f, 0.0f, 10.0f};
    RedThrowsInAt(out);
    const float started = MatchState::Current().clock.LogicTime;
    MyPlayerBase& thrower = *Red().GetServer();
    EXPECT_EQ(&thrower, Red().GetMembers()[6]) << "formation 7, the left-named roles' flank";
    EXPECT_EQ(SubState(thrower), CommonGameEdgeReserve::GetInstance());
    EXPECT_EQ(thrower.Pos(), Vector3(out.x + 1.0f, 0.0f, out.z));
    EXPECT_NEAR(Facing(thrower, {-1.0f, 0.0f, 0.0f}), 1.0f, 1e-4f);
    EXPECT_TRUE(thrower.Body()->bodyBall->ActiveSelf());
    EXPECT_FALSE(pitch->Ball()->Owner().ActiveSelf());

    RunFrames(1);
    MyPlayerBase* mate = thrower.m_dMyPlayerBaseData.receiver;
    ASSERT_NE(mate, nullptr);
    EXPECT_EQ(mate, Red().GetMyTeamClosestPlayer(&thrower));
    EXPECT_NEAR(Facing(thrower, mate->Pos() - thrower.Pos()), 1.0f, 1e-4f);
    const std::optional<float> aimed = RunUntilThePhase(thrower, ServeState::beginServe);
    ASSERT_TRUE(aimed);
    EXPECT_FLOAT_EQ(*aimed - started, 1.0f);
    const Vector3 hands =
        VectorCal::TurnVec3WithAngle(AnimationPara::JieWaiQiuBallPosOffset, thrower.Body()->Angle(), 2);
    EXPECT_EQ(thrower.m_dMyPlayerBaseData.ballOffset, hands);
    EXPECT_EQ(thrower.m_dMyPlayerBaseData.shootSpeed,
              Red().GetSpeedToDesEdgeServe(&thrower, thrower.Pos() + hands, mate->Pos()));
    const std::optional<float> released = RunUntilThePhase(thrower, ServeState::aniReturnServe);
    ASSERT_TRUE(released);
    EXPECT_FLOAT_EQ(*released - *aimed, kStep + 10 * kStep);
    EXPECT_TRUE(pitch->Ball()->Owner().ActiveSelf());
    EXPECT_FALSE(thrower.Body()->bodyBall->ActiveSelf());

    ASSERT_TRUE(RunUntil(pitch_state::GamePlaying));
    EXPECT_LE(EnteredAt(pitch_state::GamePlaying) - started, 4.0f);
    EXPECT_EQ(SubState(*mate), CommonRuntoReceiveBall::GetInstance());
    EXPECT_EQ(Red().GetControllingPlayer(), mate);
}

// A throw that never comes into play is reported 2 s after the clip anyway; the pitch then finds
// the ball out, last touched by the throwers' side, and the other side throws.
TEST_F(WalkOnAndRestartTest, AThrowThatNeverComesIntoPlayIsReportedAfterTwoSecondsAndGoesToTheOtherSide) {
    RedThrowsInAt({-34.3f, 0.0f, -5.0f});
    MyPlayerBase& thrower = *Red().GetServer();
    const std::optional<float> over = RunUntilThePhase(thrower, ServeState::overServe);
    ASSERT_TRUE(over);
    ASSERT_TRUE(RunUntil([this] {
        HoldBallAt(*pitch, {-36.0f, 0.1f, -5.0f});
        return MatchState::Current().pitch.pitchCurrentState == pitch_state::GamePlaying;
    }));
    EXPECT_FLOAT_EQ(EnteredAt(pitch_state::GamePlaying) - *over, 2.0f);
    ASSERT_TRUE(RunUntil(pitch_state::GameBallKickOut, 5));
    const KeptEvent* ballOut = LastEvent("ball_out");
    ASSERT_NE(ballOut, nullptr);
    EXPECT_EQ(ballOut->Text("last_touch"), "red");
    EXPECT_EQ(ballOut->Text("restart"), "throw-in");
    EXPECT_EQ(ballOut->Text("side"), "blue");
}

// A throw-in stand point with an opponent within 1 m moves by two recorded draws along +x and +z,
// and stays 0.5 m inside the lines; without one it is kept as it is.
TEST_F(WalkOnAndRestartTest, AThrowInStandPointNextToAnOpponentMovesAlongPlusXAndPlusZInsideTheLines) {
    // The draws are recorded, as with replays on.
    SoccerPitch::enablePlayingBack = true;
    MatchState::Current().ball.m_vOutPos = {-34.3f, 0.0f, 0.0f};
    MyPlayerBase& player = *Red().GetMembers()[3];
    MyPlayerBase& opponent = *Blue().GetMembers()[5];
    AboutStandPositionParameter& stand = player.m_dMyPlayerBaseData.m_pStandPositionParameter;
    constexpr float kRight = GameRegion::pitchRightTop.x;
    for (const auto& [xBase, crowded] : {std::pair{40.0f, true}, std::pair{0.0f, true}, std::pair{0.0f, false}}) {
        stand.xSrcBaseStandPos = xBase;
        const Vector3 point = player.GetEdgeServeStandPosition();
        opponent.Body()->SetPosition(crowded ? point + Vector3{0.3f, 0.0f, 0.3f} : Vector3{-20.0f, 0.0f, 40.0f});
        const int draws = MatchState::Current().range.randomFloat.Length();
        CommonGameEdgeNotReserve::GetInstance()->Enter(&player);
        const std::string at = std::to_string(xBase) + (crowded ? " crowded" : "");
        if (!crowded) {
            EXPECT_EQ(MatchState::Current().range.randomFloat.Length(), draws) << at;
            EXPECT_EQ(player.Pos(), point) << at;
            continue;
        }
        ASSERT_EQ(MatchState::Current().range.randomFloat.Length(), draws + 2) << at;
        const float alongX = *MatchState::Current().range.randomFloat.At(draws);
        const float alongZ = *MatchState::Current().range.randomFloat.At(draws + 1);
        EXPECT_FLOAT_EQ(player.Pos().x, std::min(point.x + alongX, kRight - 0.5f)) << at;
        EXPECT_FLOAT_EQ(player.Pos().z, point.z + alongZ) << at;
        EXPECT_EQ(stand.runDestination, player.Pos()) << at;
        EXPECT_EQ(player.Body()->GetCurrentRunMode(), run_mode::Idle) << at;
    }
    // Held 1 m inside, a point at the touchline moves to 0.5 m inside whatever it draws.
    stand.xSrcBaseStandPos = 40.0f;
    opponent.Body()->SetPosition(player.GetEdgeServeStandPosition());
    CommonGameEdgeNotReserve::GetInstance()->Enter(&player);
    EXPECT_FLOAT_EQ(player.Pos().x, kRight - 0.5f);
}

}  // namespace
