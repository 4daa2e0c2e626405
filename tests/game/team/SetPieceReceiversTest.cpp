// The receivers and ball velocities of throw-ins, corners and goal kicks, and the team states of
// the corner, goal kick, free kicks and penalties: the taker, the marks and the corner places.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "tests/game/team/SetPieceFixture.h"

namespace {

using engine::Vector3;
using M = MessageType;

class SetPieceReceiversTest : public SetPieceTest {
protected:
    MyPlayerBase& RedAt(size_t slot) { return *Red().GetMembers()[slot]; }
    // Every red member far behind the point, out of every score's reach.
    void ClearTheWay(const Vector3& passerAt) {
        for (MyPlayerBase* member : Red().GetMembers()) member->Body()->SetPosition(passerAt + Vector3{0, 0, -60.0f});
    }
    static Vector3 AtAngle(float degrees, float distance) {
        const float rad = degrees * 3.14159265f / 180.0f;
        return {std::sin(rad) * distance, 0.0f, std::cos(rad) * distance};
    }
};

// Alone in front of the taker: chosen while the angle and distance terms sum above 0. Up to 40
// degrees the angle term is at least 0.2; beyond it drops (41 degrees: about 0.141) and goes below
// 0 past 140; beyond 33 m there is no distance term.
TEST_F(SetPieceReceiversTest, TheThrowInReceiverScoresByAngleAndDistance) {
    struct Case {
        float angle;
        float distance;
        bool chosen;
    };
    const Vector3 heading{0, 0, 1};
    for (const Case& c : {Case{40, 40, true}, Case{41, 40, true}, Case{139, 40, true}, Case{141, 40, false},
                          Case{141, 20, true}, Case{180, 33.5f, false}}) {
        ClearTheWay({});
        RedAt(1).Body()->SetPosition({});
        RedAt(6).Body()->SetPosition(AtAngle(c.angle, c.distance));
        const MyPlayerBase* chosen = Red().GetReceiverWhenEdgeServe(heading, &RedAt(1));
        EXPECT_EQ(chosen, c.chosen ? &RedAt(6) : nullptr) << c.angle << " deg, " << c.distance << " m";
    }
    // Of two beyond 33 m, the one at 40 degrees (0.2) beats the one at 41 (about 0.141): placed
    // second in the list, it still wins.
    ClearTheWay({});
    RedAt(1).Body()->SetPosition({});
    RedAt(6).Body()->SetPosition(AtAngle(41, 40));
    RedAt(7).Body()->SetPosition(AtAngle(-40, 40));
    EXPECT_EQ(Red().GetReceiverWhenEdgeServe(heading, &RedAt(1)), &RedAt(7));
    // 41 degrees within reach (0.141 + distance) beats 40 degrees out of reach.
    RedAt(6).Body()->SetPosition(AtAngle(41, 30));
    EXPECT_EQ(Red().GetReceiverWhenEdgeServe(heading, &RedAt(1)), &RedAt(6));
}

// A receiver more than 30 degrees off the heading: the ball goes to his foot point on the heading
// line, at most 2 m from a line; along the pitch it goes to his z on the thrower's x.
TEST_F(SetPieceReceiversTest, AUserThrowInOffTheHeadingGoesToTheFootPointInsideTheLines) {
    MyPlayerBase& thrower = RedAt(5);
    MyPlayerBase& receiver = RedAt(6);
    struct Case {
        Vector3 heading;
        Vector3 ball;
        Vector3 receiverAt;
        Vector3 aim;
    };
    for (const Case& c : {
             // Heading along x from the left touchline: foot point (10, 0, 0) off a receiver at (10, 0, 30).
             Case{{1, 0, 0}, {-33, 0, 0}, {10, 0, 30}, {10, 0, 0}},
             // Heading diagonally: the foot point (5, 0, 5) of a receiver at (10, 0, 0).
             Case{{1, 0, 1}, {0, 0, 0}, {10, 0, 0}, {5, 0, 5}},
             // The foot point (32, 0, 52) near the goal line is held 2 m inside it.
             Case{{1, 0, 1}, {20, 0, 40}, {44, 0, 40}, {32, 0, 50.55745f}},
             // Along the pitch: the thrower's x, the receiver's z, no correction.
             Case{{0.05f, 0, 1}, {-33, 0, 0}, {0, 0, 10}, {-32.06583f, 0, 10}},
         }) {
        thrower.Body()->SetPosition(c.ball);
        thrower.Body()->SetRotation(c.heading);
        receiver.Body()->SetPosition(c.receiverAt);
        const Vector3 v = Red().GetSpeedWhenEdgeServe(&thrower, &receiver, c.ball);
        const Vector3 expected = Red().GetSpeedToDesEdgeServe(&thrower, c.ball, c.aim);
        EXPECT_NEAR(v.x, expected.x, 1e-3f) << c.aim.x << "," << c.aim.z;
        EXPECT_NEAR(v.y, expected.y, 1e-3f);
        EXPECT_NEAR(v.z, expected.z, 1e-3f);
    }
    // Within 30 degrees: straight at him.
    thrower.Body()->SetPosition({});
    thrower.Body()->SetRotation(Vector3{0, 0, 1});
    receiver.Body()->SetPosition({1, 0, 10});
    const Vector3 straight = Red().GetSpeedToDesEdgeServe(&thrower, {}, receiver.Pos());
    const Vector3 v = Red().GetSpeedWhenEdgeServe(&thrower, &receiver, {});
    EXPECT_NEAR(v.x, straight.x, 1e-4f);
    EXPECT_NEAR(v.z, straight.z, 1e-4f);
}

// backnum below 1 gives member 0; past the list it is held to the list.
TEST_F(SetPieceReceiversTest, TheGoalKickReceiverIsAmongTheFirstBacknumAndNeverPastTheList) {
    ClearTheWay({});
    MyPlayerBase& keeper = RedAt(0);
    keeper.Body()->SetPosition({});
    RedAt(3).Body()->SetPosition({0, 0, -20});
    RedAt(10).Body()->SetPosition({0.5f, 0, -20});
    const Vector3 heading{0.05f, 0, -1};
    EXPECT_EQ(Red().GetGoalServeReceiver(heading, &keeper, 0), &keeper);
    EXPECT_EQ(Red().GetGoalServeReceiver(heading, &keeper, 4), &RedAt(3));
    EXPECT_EQ(Red().GetGoalServeReceiver(heading, &keeper, 40), &RedAt(10));
}

// The computer's corner receiver leaves the taker out even when nobody else is near the goal;
// the user's leaves out the taker and the controller.
TEST_F(SetPieceReceiversTest, TheCornerReceiversNeverAreTheTaker) {
    const Vector3 goal = Red().OpponentsGoal()->Center();
    ClearTheWay({0, 0, 60.0f});
    Red().SetServer(7);
    RedAt(7).Body()->SetPosition({goal.x, 0, goal.z * 0.8f});
    const MyPlayerBase* chosen = Red().GetReceiverWhenCornerServe();
    EXPECT_NE(chosen, &RedAt(7));
    EXPECT_NE(chosen, nullptr);
    RedAt(6).Body()->SetPosition({goal.x, 0, goal.z * 0.85f});
    EXPECT_EQ(Red().GetReceiverWhenCornerServe(), &RedAt(6));
    // The user's cross goes in his heading, never to himself nor to the controller.
    Red().SetControllingPlayer(&RedAt(9));
    RedAt(9).Body()->SetPosition({goal.x, 0, goal.z * 0.85f});
    const MyPlayerBase* users = Red().GetReceiverWhenControlledCornerServe(&RedAt(7), Vector3{0, 0, -1});
    EXPECT_NE(users, &RedAt(7));
    EXPECT_NE(users, &RedAt(9));
    EXPECT_NE(users, nullptr);
}

// The cross meets the destination's height after the flight time; a destination at the ball or
// one the ball stops short of gets the kick table's lift, never a NaN.
TEST_F(SetPieceReceiversTest, ACornerReachesTheDestinationsHeightAtTheFlightTime) {
    const MyPlayerBase& taker = RedAt(7);
    const Vector3 ball{33.65798f, 0.1f, -51.88988f};
    const Vector3 to{22, 2.1f, -44};
    const Vector3 v = SoccerTeam::GetSpeedToReceiverWhenCornerServe(ball, to, &taker);
    const float s = std::hypot(v.x, v.z);
    const float d = std::hypot(to.x - ball.x, to.z - ball.z);
    ASSERT_GE(s * s, 2.0f * SoccerBall::drags * d);
    const float t = (s - std::sqrt(s * s - 2.0f * SoccerBall::drags * d)) / SoccerBall::drags;
    EXPECT_NEAR(ball.y + v.y * t - GlobalDefine::g * t * t / 2.0f, to.y, 1e-3f);
    EXPECT_NEAR(s, PlayerCapacitySteeringClass::GetPassXZSpeed(taker.Capacity().PassPower, ball, to), 1e-3f);
    // At the ball, and beyond where the ball would stop rolling.
    for (const Vector3& at : {ball, Vector3{ball.x, 2.0f, ball.z}, Vector3{-30, 2.0f, 0}}) {
        const Vector3 still = SoccerTeam::GetSpeedToReceiverWhenCornerServe(ball, at, &taker);
        EXPECT_TRUE(std::isfinite(still.x) && std::isfinite(still.y) && std::isfinite(still.z));
        EXPECT_FLOAT_EQ(still.y, SoccerBall::GetHitBallYSpeed(PlayerCapacitySteeringClass::GetPassXZSpeed(
                                     taker.Capacity().PassPower, ball, at)));
    }
}

// Slot 5 takes on the left-named roles' flank, slot 7 on the other; a side reduced below the slot
// takes it with its last member. The others of the side are numbered 0, 1, 2 ... in list order,
// the taker left out; the other side's members get their slots.
TEST_F(SetPieceReceiversTest, TheCornerTakerAndCornerPlacesBySlotAndFlank) {
    struct Case {
        float outX;
        size_t players;
        int taker;
    };
    // Red's left-named roles play on the +x flank.
    for (const Case& c : {Case{20, 11, 5}, Case{-20, 11, 7}, Case{-20, 7, 6}, Case{20, 7, 5}}) {
        while (Red().GetMembers().size() > c.players) Red().FoulDeletePlayer(Red().GetMembers().back());
        MatchState::Current().ball.m_vOutPos = {c.outX, 0, -52.0f};
        Blue().SetServer(2);
        Restart(Red(), M::Msg_GameCornerReserve);
        const std::string at = std::to_string(c.players) + " players, out at x " + std::to_string(c.outX);
        EXPECT_EQ(Red().GetServer(), &RedAt(static_cast<size_t>(c.taker))) << at;
        EXPECT_EQ(Blue().GetServer(), nullptr) << at;
        int next = 0;
        for (size_t i = 0; i < Red().GetMembers().size(); ++i) {
            if (static_cast<int>(i) == c.taker) continue;
            EXPECT_EQ(RedAt(i).m_dMyPlayerBaseData.m_pStandPositionParameter.cornerStandIndex, next++) << at;
        }
        for (size_t i = 0; i < Blue().GetMembers().size(); ++i) {
            EXPECT_EQ(Blue().GetMembers()[i]->m_dMyPlayerBaseData.m_pStandPositionParameter.cornerStandIndex,
                      static_cast<int>(i));
        }
        EXPECT_EQ(Red().m_dSoccerTeamData.m_pCurrentTeamState, team_state::attackKickOff);
        EXPECT_EQ(Blue().m_dSoccerTeamData.m_pCurrentTeamState, team_state::defendKickOff);
    }
}

// The keeper takes the goal kick and controls the ball; the lines are computed with him 10 to
// 23 m into the opponents' half.
TEST_F(SetPieceReceiversTest, TheKeeperTakesTheGoalKickWithTheLinesComputedUpfield) {
    for (SoccerTeam* team : {&Red(), &Blue()}) {
        team->GetOpponents()->SetServer(3);
        Restart(*team, M::Msg_GameGoalReserve);
        MyPlayerBase* keeper = team->GetMembers()[0];
        EXPECT_EQ(team->GetServer(), keeper);
        EXPECT_EQ(team->GetControllingPlayer(), keeper);
        EXPECT_EQ(team->GetOpponents()->GetServer(), nullptr);
        const float z = keeper->Body()->m_dPlayerData.m_pRunPara.m_dDesPosition.z;
        const float into = team->m_dSoccerTeamData.m_pTeamRegion == team_region::left ? z : -z;
        EXPECT_GE(into, 10.0f);
        EXPECT_LE(into, 23.0f);
    }
}

// The fouled footballer takes a free kick or penalty; one no longer in the side leaves it to the
// outfield member nearest the ball.
TEST_F(SetPieceReceiversTest, TheFouledTakesTheFreeKickOrPenaltyElseTheNearestOutfielder) {
    for (const M msg : {M::Msg_GameIndirectFreeKick, M::Msg_GameDirectFreeKick, M::Msg_GamePenalties,
                        M::Msg_GamePenaltyShootout}) {
        pitch->m_dSoccerPitchData.m_dFoulParameter.beFouledPlayer = &RedAt(9);
        Restart(Red(), msg);
        EXPECT_EQ(Red().GetServer(), &RedAt(9));
        EXPECT_EQ(Red().GetControllingPlayer(), &RedAt(9));
        EXPECT_EQ(Blue().GetServer(), nullptr);
        pitch->m_dSoccerPitchData.m_dFoulParameter.beFouledPlayer = Blue().GetMembers()[4];
        RedAt(0).Body()->SetPosition(SoccerBall::Pos());
        ClearTheWay(SoccerBall::Pos());
        RedAt(0).Body()->SetPosition(SoccerBall::Pos());
        RedAt(4).Body()->SetPosition(SoccerBall::Pos() + Vector3{1, 0, 0});
        Restart(Red(), msg);
        EXPECT_EQ(Red().GetServer(), &RedAt(4));
    }
}

}  // namespace
