// The eleven midfield and attacking role classes: what the thirteen role values build them with,
// the x base each reset gives them by half and phase, the plain stand rule with its height, and
// the central midfielders' rule that follows the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "game/roles/attack/AttackRoles.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/roles/midfield/MidfieldRoles.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/roles/RoleFixture.h"

namespace {

using engine::Vector3;
using R = PlayerRole;
using S = StandLeftOrRight;
using T = team_region;
using Op = void (MyPlayerBase::*)();

constexpr Op kDefendLeft = &MyPlayerBase::SetDefendLeftStandPos;
constexpr Op kDefendRight = &MyPlayerBase::SetDefendRightStandPos;
constexpr Op kAttackLeft = &MyPlayerBase::SetAttackLeftStandPos;
constexpr Op kAttackRight = &MyPlayerBase::SetAttackRightStandPos;
constexpr Op kOperations[] = {kDefendLeft, kDefendRight, kAttackLeft, kAttackRight};

class MidfieldAndAttackRolesTest : public RoleTest {
protected:
    static float& Line(SoccerTeam* side, int line) {
        return side->m_dSoccerTeamData.m_dPlayersLines[static_cast<size_t>(line)];
    }
    // A footballer of the role for the side of that half, reset for the phase, with his line at z
    // and the offset.
    std::unique_ptr<MyPlayerBase> Standing(PlayerRole role, team_region region, bool attacking, float z,
                                           Vector3 offset = Vector3::zero()) {
        SoccerTeam* side = SideOf(region);
        std::unique_ptr<MyPlayerBase> player = Build(role, side);
        player->ResetXBaseAndZBaseStandPos(attacking);
        Line(side, Stand(*player).zSrcLineIndex) = z;
        Stand(*player).runOffset = offset;
        return player;
    }
};

TEST_F(MidfieldAndAttackRolesTest, TheThirteenRoleValuesBuildTheElevenClassesOnTheirLinesWithUnsignedXBases) {
    using P = PlayerFourPosition;
    ExpectBuilt({
        {R::center_forward, typeid(CenterForwardRules), 5, 0.0f, S::Middle, P::forward},
        {R::left_center_winger, typeid(LeftCenterForwardRules), 5, 10.5f, S::Left, P::forward},
        {R::right_center_winger, typeid(RightCenterForwardRules), 5, 10.5f, S::Right, P::forward},
        {R::left_winger, typeid(LeftWingerRules), 4, 23.0f, S::Left, P::forward},
        {R::right_winger, typeid(RightWingerRules), 4, 23.0f, S::Right, P::forward},
        {R::left_attacking_midfielder, typeid(LeftWingerRules), 4, 20.24376f, S::Left, P::forward},
        {R::attacking_midfielder, typeid(AttackingMidfielderRules), 4, 0.0f, S::Middle, P::forward},
        {R::right_attacking_midfielder, typeid(RightWingerRules), 4, 20.24376f, S::Right, P::forward},
        {R::left_midfielder, typeid(LeftMidfielderRules), 3, 20.24376f, S::Left, P::halfback},
        {R::right_midfielder, typeid(RightMidfielderRules), 3, 20.24376f, S::Right, P::halfback},
        {R::midfielder, typeid(MidfielderRules), 3, 0.0f, S::Middle, P::halfback},
        {R::left_center_midfielder, typeid(LeftCenterMidfielderRules), 3, 12.56948f, S::Left, P::halfback},
        {R::right_center_midfielder, typeid(RightCenterMidfielderRules), 3, 12.56948f, S::Right, P::halfback},
    });
}

// 11 classes x 2 halves x the phase; the wide attacking midfielders reset as the wingers they are
// built as.
TEST_F(MidfieldAndAttackRolesTest, EachResetGivesTheRowOfTheClassForTheHalfAndPhase) {
    ExpectResets({
        {R::midfielder, -1.5f, -1.5f, 1.5f, 1.5f},
        {R::attacking_midfielder, -1.5f, -1.5f, 1.5f, 1.5f},
        {R::center_forward, 1.5f, 1.5f, -1.5f, -1.5f},
        {R::left_midfielder, -21.74376f, -18.74376f, 21.74376f, 18.74376f},
        {R::right_midfielder, 21.74376f, 18.74376f, -21.74376f, -18.74376f},
        {R::left_center_midfielder, -14.06948f, -11.06948f, 14.06948f, 11.06948f},
        {R::right_center_midfielder, 14.06948f, 11.06948f, -14.06948f, -11.06948f},
        {R::left_winger, -24.5f, -21.5f, 24.5f, 21.5f},
        {R::right_winger, 24.5f, 21.5f, -24.5f, -21.5f},
        {R::left_center_winger, -12.0f, -12.0f, 9.0f, 9.0f},
        {R::right_center_winger, 12.0f, 12.0f, -9.0f, -9.0f},
        {R::left_attacking_midfielder, -24.5f, -21.5f, 24.5f, 21.5f},
        {R::right_attacking_midfielder, 24.5f, 21.5f, -24.5f, -21.5f},
    });
}

// The plain rule gives one point for all four operations: the x base on the line, plus the offset;
// the three midfielders put it on the ground, the others keep its height.
TEST_F(MidfieldAndAttackRolesTest, ThePlainRuleStandsOnTheLineAtTheHeightOfTheClass) {
    struct Row {
        const char* what;
        PlayerRole role;
        bool attacking;
        float z;
        Vector3 offset;
        Vector3 point;  // y: the height before the call stays 0.3 unless the class writes 0
    };
    const Row rows[] = {
        {"CF line 5 at 30", R::center_forward, true, 30.0f, {}, {1.5f, 0.3f, 30.0f}},
        {"CF defending", R::center_forward, false, 30.0f, {}, {1.5f, 0.3f, 30.0f}},
        {"RW attacking", R::right_winger, true, 10.0f, {2.0f, 0.0f, -3.0f}, {26.5f, 0.3f, 7.0f}},
        {"RW defending", R::right_winger, false, 10.0f, {}, {21.5f, 0.3f, 10.0f}},
        {"M on the ground", R::midfielder, true, -5.0f, {1.0f, 0.0f, 1.0f}, {-0.5f, 0.0f, -4.0f}},
        {"LM on the ground", R::left_midfielder, false, -5.0f, {}, {-18.74376f, 0.0f, -5.0f}},
        {"RM on the ground", R::right_midfielder, true, 0.0f, {}, {21.74376f, 0.0f, 0.0f}},
        {"AM", R::attacking_midfielder, false, 12.0f, {}, {-1.5f, 0.3f, 12.0f}},
        {"LW", R::left_winger, true, 12.0f, {}, {-24.5f, 0.3f, 12.0f}},
        {"LCF", R::left_center_winger, false, 20.0f, {}, {-12.0f, 0.3f, 20.0f}},
        {"RCF", R::right_center_winger, true, 20.0f, {0.5f, 0.0f, 0.5f}, {12.5f, 0.3f, 20.5f}},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<MyPlayerBase> player = Standing(row.role, T::left, row.attacking, row.z, row.offset);
        AboutStandPositionParameter& stand = Stand(*player);
        for (const Op operation : kOperations) {
            stand.runDestination = {9.0f, 0.3f, 9.0f};
            (player.get()->*operation)();
            EXPECT_NEAR(stand.runDestination.x, row.point.x, 1e-5f) << row.what;
            EXPECT_EQ(stand.runDestination.y, row.point.y) << row.what;
            EXPECT_NEAR(stand.runDestination.z, row.point.z, 1e-5f) << row.what;
        }
    }
}

// Before the first reset the unsigned x base of construction stands, a wide attacking midfielder's
// included; a reset moves no stand point, the next call does.
TEST_F(MidfieldAndAttackRolesTest, TheConstructionXBaseLastsUntilTheFirstResetWhichMovesNoStandPoint) {
    SoccerTeam* side = pitch->GetBlueTeam();
    Line(side, 4) = 10.0f;
    Line(side, 3) = 10.0f;
    for (const auto& [role, firstX, resetX] : {std::tuple{R::left_attacking_midfielder, 20.24376f, -21.5f},
                                               std::tuple{R::left_winger, 23.0f, -21.5f},
                                               std::tuple{R::left_midfielder, 20.24376f, -18.74376f},
                                               std::tuple{R::right_midfielder, 20.24376f, 18.74376f}}) {
        const std::unique_ptr<MyPlayerBase> player = Build(role, side);
        AboutStandPositionParameter& stand = Stand(*player);
        player->SetAttackRightStandPos();
        EXPECT_FLOAT_EQ(stand.runDestination.x, firstX) << Named(role);
        player->ResetXBaseAndZBaseStandPos(false);
        EXPECT_FLOAT_EQ(stand.runDestination.x, firstX) << Named(role);
        player->SetDefendLeftStandPos();
        EXPECT_FLOAT_EQ(stand.runDestination.x, resetX) << Named(role);
        EXPECT_FLOAT_EQ(stand.xSrcBaseStandPos, resetX) << Named(role);
    }
}

// The central midfielders' examples: the plain point while the ball is near, else one radius from
// the ball on the way to it; the ball's height never counts; the offset comes last.
TEST_F(MidfieldAndAttackRolesTest, TheCentralMidfieldersFollowTheBallOfTheirSidesExamples) {
    struct Row {
        const char* what;
        PlayerRole role;
        bool attacking;
        float z;
        Vector3 ball;
        Vector3 offset;
        Vector3 point;
    };
    const Row rows[] = {
        {"far flank, opponents' third", R::left_center_midfielder, false, -20.0f, {25, 0.1f, 30}, {},
         {13.30f, 0, 13.78f}},
        {"high ball", R::left_center_midfielder, false, -20.0f, {25, 6.0f, 30}, {}, {13.30f, 0, 13.78f}},
        {"own third, near flank", R::left_center_midfielder, false, -20.0f, {-25, 2.0f, -30}, {},
         {-16.88f, 0, -24.17f}},
        {"middle third, near", R::left_center_midfielder, false, -20.0f, {-5, 0.1f, -15}, {},
         {-11.06948f, 0, -20}},
        {"offset last", R::left_center_midfielder, false, -20.0f, {25, 0.1f, 30}, {2, 0, -3}, {15.30f, 0, 10.78f}},
        {"far flank for the right", R::right_center_midfielder, true, 5.0f, {-20, 0.1f, 25}, {},
         {-2.75f, 0, 14.87f}},
        {"near flank for the right", R::right_center_midfielder, true, 5.0f, {0, 3.0f, 25}, {}, {8.63f, 0, 12.73f}},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<MyPlayerBase> player = Standing(row.role, T::left, row.attacking, row.z, row.offset);
        AboutStandPositionParameter& stand = Stand(*player);
        PutTheBall(row.ball);
        for (const Op operation : {kDefendLeft, kAttackRight}) {
            stand.runDestination = {9.0f, 0.3f, 9.0f};
            (player.get()->*operation)();
            EXPECT_NEAR(stand.runDestination.x, row.point.x, 0.005f) << row.what;
            EXPECT_EQ(stand.runDestination.y, 0.0f) << row.what;
            EXPECT_NEAR(stand.runDestination.z, row.point.z, 0.005f) << row.what;
        }
    }
}

// The bounds of the rule, with the plain point (x, 0, z) set directly: a ball exactly one radius
// away, the far flank inside the far radius, the flank bounds x = 12 (on the flank at +x) and
// x = -12 (not on the flank at -x), for both classes in both halves, and a ball on the plain point.
TEST_F(MidfieldAndAttackRolesTest, TheBallFollowingRuleHoldsAtItsBounds) {
    struct Row {
        const char* what;
        PlayerRole role;
        team_region region;
        Op operation;
        float xBase;
        Vector3 ball;
        float x;  // of the point, on the line z = 0 in the middle third (radii 15 and 20)
    };
    const Row rows[] = {
        {"exactly the near radius", R::left_center_midfielder, T::left, kDefendLeft, -5.0f, {10, 0, 0}, -5.0f},
        {"just past the near radius", R::left_center_midfielder, T::left, kDefendLeft, -5.0f, {10.01f, 0, 0},
         -4.99f},
        {"far flank inside the far radius", R::left_center_midfielder, T::left, kDefendLeft, -5.0f, {12, 0, 0},
         -5.0f},
        {"far flank, exactly the far radius", R::left_center_midfielder, T::left, kAttackRight, -8.0f, {12, 0, 0},
         -8.0f},
        {"far flank past the far radius", R::left_center_midfielder, T::left, kDefendLeft, -9.0f, {12, 0, 0}, -8.0f},
        {"x = 11.99 is near", R::left_center_midfielder, T::left, kDefendLeft, -5.0f, {11.99f, 0, 0}, -3.01f},
        {"x = -12 is near", R::right_center_midfielder, T::left, kDefendLeft, 5.0f, {-12, 0, 0}, 3.0f},
        {"x = -12.01 is far", R::right_center_midfielder, T::left, kAttackRight, 5.0f, {-12.01f, 0, 0}, 5.0f},
        {"right half: x = -12 is near", R::left_center_midfielder, T::right, kDefendRight, 5.0f, {-12, 0, 0},
         3.0f},
        {"right half: x = -12.01 is far", R::left_center_midfielder, T::right, kAttackLeft, 5.0f, {-12.01f, 0, 0},
         5.0f},
        {"right half: x = 12 is far", R::right_center_midfielder, T::right, kDefendRight, -5.0f, {12, 0, 0},
         -5.0f},
        {"right half: x = 11.99 is near", R::right_center_midfielder, T::right, kAttackLeft, -5.0f, {11.99f, 0, 0},
         -3.01f},
        {"ball on the plain point", R::left_center_midfielder, T::left, kDefendLeft, -5.0f, {-5, 0.5f, 0}, -5.0f},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<MyPlayerBase> player = Standing(row.role, row.region, false, 0.0f);
        AboutStandPositionParameter& stand = Stand(*player);
        stand.xBaseStandPos = row.xBase;
        PutTheBall(row.ball);
        (player.get()->*row.operation)();
        EXPECT_NEAR(stand.runDestination.x, row.x, 1e-4f) << row.what;
        EXPECT_EQ(stand.runDestination.y, 0.0f) << row.what;
        EXPECT_NEAR(stand.runDestination.z, 0.0f, 1e-4f) << row.what;
    }
}

// Radii by the ball's third seen from the side's own goal, for the eight operations: 10 and 15 in
// the own third, 15 and 20 in the middle and the opponents' thirds. The ball stands 25 m up or
// down the pitch from the plain point, on the near flank or the far one.
TEST_F(MidfieldAndAttackRolesTest, TheRadiiFollowTheBallsThirdFromTheSidesOwnGoal) {
    struct Operation {
        PlayerRole role;
        team_region region;
        Op operation;
        float farFlankX;
    };
    const Operation operations[] = {
        {R::left_center_midfielder, T::left, kDefendLeft, 12.0f},
        {R::left_center_midfielder, T::left, kAttackRight, 12.0f},
        {R::left_center_midfielder, T::right, kDefendRight, -13.0f},
        {R::left_center_midfielder, T::right, kAttackLeft, -13.0f},
        {R::right_center_midfielder, T::left, kDefendLeft, -13.0f},
        {R::right_center_midfielder, T::left, kAttackRight, -13.0f},
        {R::right_center_midfielder, T::right, kDefendRight, 12.0f},
        {R::right_center_midfielder, T::right, kAttackLeft, 12.0f},
    };
    for (const Operation& op : operations) {
        for (const float ballZ : {-30.0f, 0.0f, 30.0f}) {
            const int third = ballZ < 0.0f ? 1 : ballZ > 0.0f ? 3 : 2;
            const bool own = third == (op.region == T::left ? 1 : 3);
            for (const bool farFlank : {false, true}) {
                const float radius = farFlank ? (own ? 15.0f : 20.0f) : (own ? 10.0f : 15.0f);
                const float ballX = farFlank ? op.farFlankX : 0.0f;
                for (const float toward : {25.0f, -25.0f}) {
                    const std::unique_ptr<MyPlayerBase> player = Standing(op.role, op.region, true, ballZ - toward);
                    Stand(*player).xBaseStandPos = ballX;
                    PutTheBall({ballX, 1.0f, ballZ});
                    (player.get()->*op.operation)();
                    const std::string at = Named(op.role) + " region " + std::to_string(static_cast<int>(op.region)) +
                                           " ball z " + std::to_string(ballZ) + (farFlank ? " far" : " near");
                    EXPECT_NEAR(Stand(*player).runDestination.x, ballX, 1e-4f) << at;
                    EXPECT_NEAR(Stand(*player).runDestination.z, ballZ - (toward > 0 ? radius : -radius), 1e-4f)
                        << at;
                }
            }
        }
    }
}

// What the rule cannot use: a Z line outside the five lines is reported once and the player takes
// his own line; a ball that is not a number is reported once and leaves the plain point.
TEST_F(MidfieldAndAttackRolesTest, BadLinesAndBallsAreReportedOnceAndLeaveAPointThatIsANumber) {
    const std::unique_ptr<MyPlayerBase> player = Standing(R::right_center_midfielder, T::left, false, -20.0f);
    AboutStandPositionParameter& stand = Stand(*player);
    PutTheBall({25.0f, 0.1f, 30.0f});
    engine::LogCapture log;
    stand.ZLineIndex = 9;
    player->SetDefendLeftStandPos();
    player->SetAttackRightStandPos();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    const Vector3 onOwnLine = stand.runDestination;
    stand.ZLineIndex = 3;
    player->SetDefendLeftStandPos();
    EXPECT_EQ(stand.runDestination, onOwnLine);

    for (const float bad : {std::nanf(""), INFINITY}) {
        PutTheBall({bad, 0.1f, 30.0f});
        player->SetDefendLeftStandPos();
        EXPECT_EQ(stand.runDestination, (Vector3{11.06948f, 0.0f, -20.0f}));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a number"));
}

}  // namespace
