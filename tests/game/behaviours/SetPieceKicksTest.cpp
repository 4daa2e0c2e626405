// The computer's corners, free kicks and penalties on the match's own loop: who stands where, when the
// ball leaves, what it is told, and the kick's turn.
#include <gtest/gtest.h>

#include <cmath>

#include "game/behaviours/common/CornerStates.h"
#include "game/behaviours/common/FreeKickStates.h"
#include "game/behaviours/common/KickProcedure.h"
#include "game/behaviours/common/PenaltyStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using engine::Vector3;

class SetPieceKicksTest : public PhaseTest {
protected:
    // Blue fouls red's footballer at `where` (no card): red takes the free kick or the penalty.
    void BlueFoulsRedAt(MyPlayerBase* fouled, const Vector3& where) {
        pitch->ChangePitchState(pitch_state::GamePlaying);
        GameFoulPara& foul = Match().m_dFoulParameter;
        foul.hasFouled = true;
        foul.foulPlayer = Blue().GetMembers()[5];
        foul.beFouledPlayer = fouled;
        foul.fouledType = FouledType::NoCard;
        foul.foulTeamColor = team_color::blue;
        foul.foulPlayerPosition = where;
        foul.beFouledPlayerPosition = where;
        MessageDispatcher::GetInstance()->DispatchMsg(0, Match().pitchEntity->ID(), MessageType::Msg_SlidingFouled);
    }
    static float Facing(MyPlayerBase& player, const Vector3& direction) {
        return Vector3::Dot(player.Body()->Heading(), direction.Flat().Normalized());
    }
    bool BallMoving() const { return pitch->Ball()->GetVelocity().SqrMagnitude() > 0.01f; }
};

// The fouled footballer takes it: at his first step the nearest team-mate is put on his receiving
// point and both face each other; after 1 s the kick, the ball leaving at the clip's reach (a slow
// pass's clip or the shot clip), then play opens with the receiver in control.
TEST_F(SetPieceKicksTest, TheIndirectFreeKickPassesToThePlacedReceiverAfterOneSecond) {
    MyPlayerBase& taker = *Red().GetMembers()[8];
    BlueFoulsRedAt(&taker, {5.0f, 0.0f, 10.0f});
    ASSERT_TRUE(RunUntil(pitch_state::GameIndirectFreeKick));
    EXPECT_EQ(Red().GetServer(), &taker);
    ASSERT_TRUE(RunUntil([&] { return taker.m_dMyPlayerBaseData.receiver != nullptr; }, 5));
    const MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    MyPlayerBase& receiver = *d.receiver;
    const float placed = MatchState::Current().clock.LogicTime;
    EXPECT_NEAR(Facing(taker, receiver.Pos() - taker.Pos()), 1.0f, 1e-3f);
    EXPECT_NEAR(Facing(receiver, taker.Pos() - receiver.Pos()), 1.0f, 1e-3f);
    EXPECT_NEAR(std::hypot(taker.Pos().x - SoccerBall::Pos().x, taker.Pos().z - SoccerBall::Pos().z),
                CommonGameIndirectFreeKick::BehindTheBall, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return d.currentShootState == ShootStates::PlayAnimation; }, 200));
    const float clipStart = MatchState::Current().clock.LogicTime;
    EXPECT_NEAR(clipStart - placed, 1.0f + 2 * kStep, kStep + 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return BallMoving(); }, 200));
    const bool slow = d.shootSpeed.SqrMagnitude() < KickProcedure::SlowPassSpeedSqr;
    EXPECT_EQ(d.shootType == ShootType::PassFrontSlowSpeed, slow && std::fabs(d.turnAngle) <= 90.0f);
    const float reach = d.shootType == ShootType::PassFrontSlowSpeed ? AnimationPara::ZhongChangKaiQiuReachTime
                                                                      : AnimationPara::IdleShootReachTime;
    EXPECT_NEAR(MatchState::Current().clock.LogicTime - clipStart, reach, kStep + 1e-4f);
    ASSERT_TRUE(RunUntil(pitch_state::GamePlaying, 200));
    EXPECT_EQ(Red().GetControllingPlayer(), &receiver);
}

// The penalty taker stands 1.5 m behind the spot facing the goal; 3 s later he shoots a front kick
// without a turn, 0.3148148 s into its clip, and the pitch hears of it in the same step.
TEST_F(SetPieceKicksTest, ThePenaltyIsShotAfterThreeSecondsWithoutATurnAndTheKeeperHearsAtOnce) {
    MyPlayerBase& taker = *Red().GetMembers()[9];
    BlueFoulsRedAt(&taker, {0.0f, 0.0f, -47.0f});
    ASSERT_TRUE(RunUntil(pitch_state::GamePenalties));
    const float entered = MatchState::Current().clock.LogicTime;
    EXPECT_EQ(Red().GetServer(), &taker);
    RunFrames(1);
    EXPECT_EQ(taker.Pos(), GameRegion::penaltiesPlayerLeftPitchPostion);
    EXPECT_NEAR(Facing(taker, {0.0f, 0.0f, -1.0f}), 1.0f, 1e-3f);
    for (const MyPlayerBase* member : Red().GetMembers()) {
        if (member == &taker || member->Role() == PlayerRole::goal_keeper) continue;
        EXPECT_EQ(member->Pos(), member->GetGamePenaltiesStandPosition());
    }
    ASSERT_TRUE(RunUntil([&] { return BallMoving(); }, 400));
    const float kicked = MatchState::Current().clock.LogicTime;
    const MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    EXPECT_EQ(d.turnAngle, 0.0f);
    EXPECT_TRUE(d.shootType == ShootType::IdleShootFront || d.shootType == ShootType::RunShootFront);
    EXPECT_NEAR(MatchState::Current().clock.LogicTime - entered, CommonGamePenalties::WaitTime + AnimationPara::IdleShootReachTime,
                3 * kStep);
    // The pitch heard of the shot in its step: play restarts no later than 4 s after it.
    ASSERT_TRUE(RunUntil([] { return MatchState::Current().pitch.pitchCurrentState != pitch_state::GamePenalties; }, 400));
    EXPECT_LE(MatchState::Current().clock.LogicTime - kicked, 4.0f + 2 * kStep);
}

// Red's corner at the z < 0 end: the others take their spots (red's from its right-region table)
// at once, red's run after 0.5 s and
// blue's after 1 s; the taker crosses after 2 s and his 0.5333333 s run-up, the player crossed to
// is told at the kick and again once play opens after the 0.3666667 s follow-through.
TEST_F(SetPieceKicksTest, TheCornerIsCrossedOnItsTimesToThePlayerWhoHeadsIt) {
    MatchState::Current().ball.m_vOutPos = {20.0f, 0.0f, -53.0f};
    Match().m_pCurrentControlTeam = team_color::red;
    Phase().currentServeType = ServeType::CornerServe;
    pitch->ChangePitchState(pitch_state::GameServe);
    ASSERT_TRUE(RunUntil(pitch_state::GameCornerReserve, 5));
    const float started = MatchState::Current().clock.LogicTime;
    ASSERT_NE(Red().GetServer(), nullptr);
    MyPlayerBase& taker = *Red().GetServer();
    ASSERT_EQ(taker.m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState(), CommonGameCornerReserve::GetInstance());
    EXPECT_EQ(SoccerBall::Pos(), GameRegion::cornerServeBallPosLeftDown);
    MyPlayerBase& attacker = *Red().GetMembers()[3];
    MyPlayerBase& defender = *Blue().GetMembers()[3];
    using NotServe = CommonGameCornerNotServeState;
    const auto phase = [](MyPlayerBase& p) { return p.m_dMyPlayerBaseData.gameCornerNotServeCurrentState; };
    EXPECT_EQ(attacker.Pos(), GameRegion::CornerServeRightRegionAttackPosition_1_start[static_cast<size_t>(
                                  attacker.m_dMyPlayerBaseData.m_pStandPositionParameter.cornerStandIndex)]);
    ASSERT_TRUE(RunUntil([&] { return phase(attacker) == NotServe::NotifyAttackPlayerRun; }, 100));
    EXPECT_NEAR(MatchState::Current().clock.LogicTime - started, 0.5f, 2 * kStep);
    ASSERT_TRUE(RunUntil([&] { return phase(defender) == NotServe::NotifyDefendPlayerRun; }, 100));
    EXPECT_NEAR(MatchState::Current().clock.LogicTime - started, 1.0f, 3 * kStep);
    ASSERT_TRUE(RunUntil([&] { return BallMoving(); }, 200));
    EXPECT_NEAR(MatchState::Current().clock.LogicTime - started, 2.0f + AnimationPara::CornerBallLReachTime, 3 * kStep);
    MyPlayerBase* receiver = taker.m_dMyPlayerBaseData.receiver;
    ASSERT_NE(receiver, nullptr);
    EXPECT_NE(receiver, &taker);
    EXPECT_EQ(receiver->m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState(),
              CommonGameCornerServeReceiveBall::GetInstance());
    ASSERT_TRUE(RunUntil(pitch_state::GamePlaying, 100));
    EXPECT_NEAR(MatchState::Current().clock.LogicTime - started, 2.0f + 0.9f, 4 * kStep);
    EXPECT_EQ(receiver->m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState(),
              CommonGameCornerServeReceiveBall::GetInstance());
    EXPECT_EQ(Red().GetControllingPlayer(), receiver);
}

// A direct free kick (awarded by telegram only) for red, attacking the goal at z < 0: it is shot
// only when the taker stands in the attacking quarter, the ball lies within 29 m of the long axis
// and the side's shot test finds an aim clear of blue; else it is passed to the nearest team-mate.
// The aim found at entry is the one kicked at, whatever the side's shared aim holds by then.
TEST_F(SetPieceKicksTest, ADirectFreeKickIsShotOnlyFromTheAttackingQuarterWithinTheWidthAndWithAClearAim) {
    struct Case {
        const char* name;
        Vector3 at;
        bool wall;
        bool shoots;
    };
    for (const Case& c : {Case{"clear, in range", {5.0f, 0.0f, -34.0f}, false, true},
                          Case{"outside the attacking quarter", {5.0f, 0.0f, -20.0f}, false, false},
                          Case{"29 m off the axis", {29.5f, 0.0f, -40.0f}, false, false},
                          Case{"a wall in front of the ball", {5.0f, 0.0f, -34.0f}, true, false}}) {
        SCOPED_TRACE(c.name);
        Reload();
        pitch->ChangePitchState(pitch_state::GamePlaying);
        RunFrames(1);
        // Blue's outfielders far from the ball, or in a line 2 m in front of it toward the goal.
        int slot = 0;
        for (MyPlayerBase* member : Blue().GetMembers()) {
            if (member->Role() == PlayerRole::goal_keeper) continue;
            const float offset = 0.5f * static_cast<float>(slot++);
            member->Body()->SetToDestation(c.wall ? Vector3{c.at.x - 2.5f + offset, 0.0f, c.at.z - 2.0f}
                                                  : Vector3{-25.0f + 5.0f * offset, 0.0f, 40.0f});
        }
        Blue().GetMembers().front()->Body()->SetToDestation({0.0f, 0.0f, -51.5f});
        // Only the defensive families have the direct free kick: a centre-back takes it.
        MyPlayerBase& taker = *Red().GetMembers()[2];
        GameFoulPara& foul = Match().m_dFoulParameter;
        foul.beFouledPlayer = &taker;
        foul.beFouledPlayerPosition = c.at;
        foul.foulTeamColor = team_color::blue;
        Blue().SetIsServeTeam(false);
        Red().SetIsServeTeam(true);
        Match().m_pServeTeam = &Red();
        pitch->ChangePitchState(pitch_state::GameDirectFreeKick);
        ASSERT_EQ(Red().GetServer(), &taker);
        const MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
        EXPECT_EQ(d.CanShoot, c.shoots);
        const Vector3 aim = d.shootTarget;
        MatchState::Current().team.ShootTarget = {20.0f, 0.0f, 0.0f};
        ASSERT_TRUE(RunUntil([&] { return BallMoving(); }, 200));
        const Vector3 flight = pitch->Ball()->GetVelocity().Flat().Normalized();
        if (c.shoots) {
            EXPECT_EQ(d.shootTarget, aim);
            EXPECT_GT(Vector3::Dot(flight, (aim - SoccerBall::Pos()).Flat().Normalized()), 0.99f);
        } else {
            ASSERT_NE(d.receiver, nullptr);
            EXPECT_GT(Vector3::Dot(flight, (d.receiver->Pos() - SoccerBall::Pos()).Flat().Normalized()), 0.9f);
        }
    }
}

// A kick 120 degrees to the right of the facing turns 240 degrees to the left; a slow front pass
// takes the pass clip, a fast one the shot clip.
TEST_F(SetPieceKicksTest, AKickBeyondNinetyDegreesTurnsTheLongWay) {
    MyPlayerBase& kicker = *Red().GetMembers()[7];
    kicker.Body()->SetRotation(0.0f);
    struct Case {
        float yaw;
        float speed;
        float turn;
        ShootType kind;
    };
    for (const Case& c : {Case{120.0f, 20.0f, -240.0f, ShootType::IdleShootBack},
                          Case{30.0f, 8.0f, 30.0f, ShootType::PassFrontSlowSpeed},
                          Case{30.0f, 12.0f, 30.0f, ShootType::IdleShootFront}}) {
        const float rad = c.yaw * 3.14159265f / 180.0f;
        kicker.m_dMyPlayerBaseData.shootSpeed = Vector3{std::sin(rad), 0.0f, std::cos(rad)} * c.speed;
        KickProcedure::Start(kicker, 0.0f, true);
        EXPECT_NEAR(kicker.m_dMyPlayerBaseData.turnAngle, c.turn, 1e-3f) << c.yaw;
        EXPECT_EQ(kicker.m_dMyPlayerBaseData.shootType, c.kind) << c.yaw << " " << c.speed;
    }
}

}  // namespace
