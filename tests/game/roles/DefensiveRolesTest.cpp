// The eight defensive role classes: what they are built with, the x base each reset gives them by
// half and phase, the plain stand rule of the centre and defensive-midfield roles and the back-line
// funnel of the full-backs and outer centre-backs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "game/roles/backline/BacklineRoles.h"
#include "game/roles/defmid/DefendingMidfieldRoles.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/roles/RoleFixture.h"

namespace {

using engine::Vector3;
using R = PlayerRole;
using S = StandLeftOrRight;
using Op = void (MyPlayerBase::*)();

// These pointers let one table or loop call the operations on a player through the base class. In
// the rows below, DefendLeft and AttackRight go with a side of the left half, DefendRight and
// AttackLeft with a side of the right half: Left and Right tell the direction of that phase, not
// the player's flank.
constexpr Op kDefendLeft = &MyPlayerBase::SetDefendLeftStandPos;
constexpr Op kDefendRight = &MyPlayerBase::SetDefendRightStandPos;
constexpr Op kAttackLeft = &MyPlayerBase::SetAttackLeftStandPos;
constexpr Op kAttackRight = &MyPlayerBase::SetAttackRightStandPos;
// For the tests in which the choice of operation must make no difference: the plain stand point
// and the fallback for a bad Z line.
constexpr Op kOperations[] = {kDefendLeft, kDefendRight, kAttackLeft, kAttackRight};

class DefensiveRolesTest : public RoleTest {
protected:
    // Returns a reference, so a write moves the side's real lines. The array is indexed by the
    // line number itself, 1 to 5, and index 0 is no line a player may stand on.
    static std::array<float, SoccerTeamData::LineValueCount>& Lines(SoccerTeam* team) {
        return team->m_dSoccerTeamData.m_dPlayersLines;
    }
};

TEST_F(DefensiveRolesTest, TheTenRoleValuesBuildTheEightClassesOnTheirLinesWithUnsignedXBases) {
    using P = PlayerFourPosition;
    // Columns: role value, class built, own line, unsigned x base, flank, position group. A
    // wing-back is built from the same class as the full-back of his flank and differs in his
    // line, 2 instead of 1. The x base carries no sign until the first reset gives it one.
    ExpectBuilt({
        {R::left_back, typeid(LeftBackRules), 1, 23.98562f, S::Left, P::rearguard},
        {R::left_WingerBack, typeid(LeftBackRules), 2, 23.98562f, S::Left, P::rearguard},
        {R::right_back, typeid(RightBackRules), 1, 23.98562f, S::Right, P::rearguard},
        {R::right_WingerBack, typeid(RightBackRules), 2, 23.98562f, S::Right, P::rearguard},
        {R::left_center_back, typeid(LeftCenterBackRules), 1, 10.0f, S::Left, P::rearguard},
        {R::right_center_back, typeid(RightCenterBackRules), 1, 10.0f, S::Right, P::rearguard},
        {R::center_back, typeid(CenterBackRules), 1, 0.0f, S::Middle, P::rearguard},
        {R::left_defending_midfielder, typeid(LeftDefendingMidfielderRules), 2, 12.56948f, S::Left, P::halfback},
        {R::defending_midfielder, typeid(DefendingMidfielderRules), 2, 0.0f, S::Middle, P::halfback},
        {R::right_defending_midfielder, typeid(RightDefendingMidfielderRules), 2, 12.56948f, S::Right, P::halfback},
    });
}

// 8 classes x 2 halves x the phase.
TEST_F(DefensiveRolesTest, EachResetGivesTheRowOfTheClassForTheHalfAndPhase) {
    // Columns: left half attacking, left half defending, right half attacking, right half
    // defending. The full-backs and outer centre-backs stand 1.5 m wider than the built base when
    // attacking and 1.5 m narrower when defending: 23.98562 becomes 25.48562 or 22.48562. The
    // outer defensive midfielders change with the half and not with the phase: the left one gets
    // -12.56948 - 1.5 = -14.06948 in the left half and 12.56948 - 1.5 = 11.06948 in the right.
    ExpectResets({
        {R::left_back, -25.48562f, -22.48562f, 25.48562f, 22.48562f},
        {R::right_WingerBack, 25.48562f, 22.48562f, -25.48562f, -22.48562f},
        {R::left_center_back, -11.5f, -8.5f, 11.5f, 8.5f},
        {R::right_center_back, 11.5f, 8.5f, -11.5f, -8.5f},
        {R::center_back, 1.5f, 1.5f, -1.5f, -1.5f},
        {R::defending_midfielder, 1.5f, 1.5f, -1.5f, -1.5f},
        {R::left_defending_midfielder, -14.06948f, -14.06948f, 11.06948f, 11.06948f},
        {R::right_defending_midfielder, 14.06948f, 14.06948f, -11.06948f, -11.06948f},
    });
}

// A half other than the two leaves the x base as it is; the rest of the reset still runs.
TEST_F(DefensiveRolesTest, AResetForAnUnknownHalfKeepsTheXBase) {
    SoccerTeam* side = pitch->GetBlueTeam();
    for (const PlayerRole role : {R::left_back, R::right_center_back, R::center_back, R::left_defending_midfielder}) {
        const std::unique_ptr<MyPlayerBase> player = Build(role, side);
        AboutStandPositionParameter& stand = Stand(*player);
        // None of these four roles is built with or reset to 4, so a reset that wrote its own base
        // would show.
        stand.xBaseStandPos = 4.0f;
        stand.ZLineIndex = 4;
        stand.runOffset = {1.0f, 0.0f, 1.0f};
        // The value is neither left nor right. It is set after the player is built, so that the
        // reset alone meets it.
        side->m_dSoccerTeamData.m_pTeamRegion = static_cast<team_region>(2);
        player->ResetXBaseAndZBaseStandPos(true);
        // Put back before the next pass of the loop builds its player for the same side.
        side->m_dSoccerTeamData.m_pTeamRegion = team_region::left;
        EXPECT_EQ(stand.xBaseStandPos, 4.0f) << Named(role);
        // The source base takes over the kept x base, although no row of the class was applied.
        EXPECT_EQ(stand.xSrcBaseStandPos, 4.0f) << Named(role);
        EXPECT_EQ(stand.ZLineIndex, stand.zSrcLineIndex) << Named(role);
        EXPECT_EQ(stand.runOffset, Vector3::zero()) << Named(role);
    }
}

// The stand x of each operation for the player's line at z: the funnel rows of the full-backs and
// outer centre-backs, and the plain rule of the others. Every other line of the side stands
// elsewhere, so a player reading the wrong line shows.
TEST_F(DefensiveRolesTest, TheStandOperationsFollowTheFunnelOnTheFootballersOwnLine) {
    // None leaves the player as built, with the unsigned x base, which a bool for the phase could
    // not express.
    enum class Reset { None, Attacking, Defending };
    struct Row {
        const char* what;
        PlayerRole role;
        team_region region;
        Reset reset;
        Op operation;
        // Where the player's own line stands. The left half's side has its own half at negative z,
        // the right half's side at positive z.
        float z;
        float x;
        // The side moved the x base after the reset (a swap or a spread line).
        std::optional<float> movedXBase = std::nullopt;
    };
    using T = team_region;
    // Between 15 and 35 m deep the x moves towards the middle by 0.45873 per metre for a full-back
    // and 0.15 for an outer centre-back. At z = -25 the left back is 10 m into the funnel:
    // -22.48562 + 4.5873 = -17.89832. From 35 m the x is the unsigned base less the full 20 m of
    // funnel, 23.98562 - 9.17461 = 14.81101, whatever the current base is. The x therefore jumps
    // by 1.5 m there, outwards after a defending reset (-13.31101 to -14.81101) and inwards after
    // an attacking one (-16.31101 to -14.81101).
    const Row rows[] = {
        // A defending full-back of the left half: the base up to 15 m deep, the funnel, the fixed x
        // from 35 m; in the opponents' half the base.
        {"LB", R::left_back, T::left, Reset::Defending, kDefendLeft, -10.0f, -22.48562f},
        {"LB", R::left_back, T::left, Reset::Defending, kDefendLeft, -15.0f, -22.48562f},
        {"LB", R::left_back, T::left, Reset::Defending, kDefendLeft, 20.0f, -22.48562f},
        {"LB", R::left_back, T::left, Reset::Defending, kDefendLeft, -20.0f, -20.19197f},
        {"LB", R::left_back, T::left, Reset::Defending, kDefendLeft, -25.0f, -17.89832f},
        {"LB", R::left_back, T::left, Reset::Defending, kDefendLeft, -30.0f, -15.60466f},
        {"LB", R::left_back, T::left, Reset::Defending, kDefendLeft, -34.0f, -13.76974f},
        {"LB short of 35", R::left_back, T::left, Reset::Defending, kDefendLeft, -34.9999f, -13.31101f},
        {"LB", R::left_back, T::left, Reset::Defending, kDefendLeft, -35.0f, -14.81101f},
        {"LB", R::left_back, T::left, Reset::Defending, kDefendLeft, -40.0f, -14.81101f},
        {"LB far", R::left_back, T::left, Reset::Defending, kDefendLeft, -1.0e30f, -14.81101f},
        // An attacking full-back of the right half.
        {"RB", R::right_back, T::right, Reset::Attacking, kAttackLeft, 10.0f, -25.48562f},
        {"RB", R::right_back, T::right, Reset::Attacking, kAttackLeft, 15.0f, -25.48562f},
        {"RB", R::right_back, T::right, Reset::Attacking, kAttackLeft, 25.0f, -20.89832f},
        {"RB", R::right_back, T::right, Reset::Attacking, kAttackLeft, 30.0f, -18.60466f},
        {"RB", R::right_back, T::right, Reset::Attacking, kAttackLeft, 34.0f, -16.76974f},
        {"RB short of 35", R::right_back, T::right, Reset::Attacking, kAttackLeft, 34.9999f, -16.31101f},
        {"RB", R::right_back, T::right, Reset::Attacking, kAttackLeft, 35.0f, -14.81101f},
        {"RB", R::right_back, T::right, Reset::Attacking, kAttackLeft, 40.0f, -14.81101f},
        // The mirrored operations.
        {"LB right half", R::left_back, T::right, Reset::Defending, kDefendRight, 25.0f, 17.89832f},
        {"LB attacking right", R::left_back, T::left, Reset::Attacking, kAttackRight, -25.0f, -20.89832f},
        {"RB left half", R::right_back, T::left, Reset::Defending, kDefendLeft, -40.0f, 14.81101f},
        // A wing-back runs the funnel on line 2.
        {"LWB", R::left_WingerBack, T::left, Reset::Defending, kDefendLeft, -25.0f, -17.89832f},
        {"LWB", R::left_WingerBack, T::left, Reset::Defending, kDefendLeft, -10.0f, -22.48562f},
        {"RWB", R::right_WingerBack, T::right, Reset::Defending, kDefendRight, 40.0f, -14.81101f},
        // The outer centre-backs.
        {"LCB", R::left_center_back, T::left, Reset::Defending, kDefendLeft, -10.0f, -8.5f},
        {"LCB", R::left_center_back, T::left, Reset::Defending, kDefendLeft, -15.0f, -8.5f},
        {"LCB", R::left_center_back, T::left, Reset::Defending, kDefendLeft, 20.0f, -8.5f},
        {"LCB", R::left_center_back, T::left, Reset::Defending, kDefendLeft, -25.0f, -7.0f},
        {"LCB", R::left_center_back, T::left, Reset::Defending, kDefendLeft, -30.0f, -6.25f},
        {"LCB short of 35", R::left_center_back, T::left, Reset::Defending, kDefendLeft, -34.9999f, -5.5f},
        {"LCB", R::left_center_back, T::left, Reset::Defending, kDefendLeft, -35.0f, -7.0f},
        {"LCB", R::left_center_back, T::left, Reset::Defending, kDefendLeft, -40.0f, -7.0f},
        {"RCB", R::right_center_back, T::right, Reset::Attacking, kAttackLeft, 10.0f, -11.5f},
        {"RCB", R::right_center_back, T::right, Reset::Attacking, kAttackLeft, 15.0f, -11.5f},
        {"RCB", R::right_center_back, T::right, Reset::Attacking, kAttackLeft, 25.0f, -10.0f},
        {"RCB", R::right_center_back, T::right, Reset::Attacking, kAttackLeft, 34.0f, -8.65f},
        {"RCB short of 35", R::right_center_back, T::right, Reset::Attacking, kAttackLeft, 34.9999f, -8.5f},
        {"RCB", R::right_center_back, T::right, Reset::Attacking, kAttackLeft, 35.0f, -7.0f},
        {"RCB", R::right_center_back, T::right, Reset::Attacking, kAttackLeft, 40.0f, -7.0f},
        {"RCB left half", R::right_center_back, T::left, Reset::Defending, kDefendLeft, -40.0f, 7.0f},
        // Before the first reset the unsigned base, with the flank sign of the operation.
        {"LB unreset", R::left_back, T::left, Reset::None, kDefendLeft, -25.0f, 28.57293f},
        {"LB unreset", R::left_back, T::left, Reset::None, kDefendLeft, -40.0f, -14.81101f},
        {"RB unreset", R::right_back, T::left, Reset::None, kDefendLeft, -25.0f, 19.39832f},
        {"LCB unreset", R::left_center_back, T::left, Reset::None, kDefendLeft, -25.0f, 11.5f},
        {"LCB unreset", R::left_center_back, T::left, Reset::None, kDefendLeft, -40.0f, -7.0f},
        // A base the side moved keeps the role's flank sign.
        {"LB swapped", R::left_back, T::left, Reset::Defending, kDefendLeft, -25.0f, 14.58731f, 10.0f},
        {"LB swapped", R::left_back, T::left, Reset::Defending, kDefendLeft, -40.0f, -14.81101f, 10.0f},
        // The plain rule: the x base at any depth.
        {"CB", R::center_back, T::left, Reset::Defending, kDefendLeft, -40.0f, 1.5f},
        {"CB", R::center_back, T::right, Reset::Attacking, kAttackLeft, 40.0f, -1.5f},
        {"LDM", R::left_defending_midfielder, T::left, Reset::Defending, kDefendLeft, -40.0f, -14.06948f},
        {"RDM", R::right_defending_midfielder, T::right, Reset::Attacking, kAttackLeft, 25.0f, -11.06948f},
        {"DM unreset", R::defending_midfielder, T::left, Reset::None, kAttackRight, -30.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SoccerTeam* side = SideOf(row.region);
        // A new player for each row, so that a moved x base or an earlier reset can't carry over.
        // The side is shared between rows, which is why its lines are written again below.
        const std::unique_ptr<MyPlayerBase> player = Build(row.role, side);
        AboutStandPositionParameter& stand = Stand(*player);
        if (row.reset != Reset::None) player->ResetXBaseAndZBaseStandPos(row.reset == Reset::Attacking);
        // Must follow the reset, which would overwrite the moved base. With the left back's base
        // at 10 and his line at z = -25 the funnel still adds 4.5873, giving 14.58731: the
        // direction comes from the role's flank and the half, not from the sign of the base.
        if (row.movedXBase) stand.xBaseStandPos = *row.movedXBase;
        // Fill first, then set the own line, or the fill would wipe it out. No row uses z = 50, so
        // reading another line fails the z check.
        Lines(side).fill(50.0f);
        Lines(side)[static_cast<size_t>(stand.zSrcLineIndex)] = row.z;
        // The 9s must be replaced by the operation, while the height of 0.25 must come through
        // unchanged.
        stand.runDestination = {9.0f, 0.25f, 9.0f};
        (player.get()->*row.operation)();
        const std::string at = std::string(row.what) + " at z " + std::to_string(row.z);
        // The expected values are rounded to five decimals, and the rows at 34.9999 give the limit
        // at 35 m, so x needs a tolerance. The line's z is passed on unchanged and is compared
        // exactly.
        EXPECT_NEAR(stand.runDestination.x, row.x, 2e-4f) << at;
        EXPECT_EQ(stand.runDestination.y, 0.25f) << at;
        EXPECT_EQ(stand.runDestination.z, row.z) << at;
    }
}

// The offset comes after the funnel, in all three components; the plain roles give one point for
// all four operations.
TEST_F(DefensiveRolesTest, TheRunOffsetIsAddedAfterTheRuleAndThePlainRolesGiveOnePoint) {
    SoccerTeam* side = pitch->GetBlueTeam();
    const std::unique_ptr<MyPlayerBase> back = Build(R::left_back, side);
    back->ResetXBaseAndZBaseStandPos(false);
    Lines(side)[1] = -25.0f;
    // The z offset shows the order. The funnel at 25 m gives -17.89832, and adding 1 gives
    // -16.89832. Had the offset moved the line to -27 first, the funnel would have given -16.98086
    // and the result would be about -15.98.
    Stand(*back).runOffset = {1.0f, 0.5f, -2.0f};
    Stand(*back).runDestination.y = 0.25f;
    back->SetDefendLeftStandPos();
    EXPECT_NEAR(Stand(*back).runDestination.x, -16.89832f, 2e-4f);
    EXPECT_EQ(Stand(*back).runDestination.y, 0.75f);
    EXPECT_EQ(Stand(*back).runDestination.z, -27.0f);

    Lines(side)[2] = -30.0f;
    for (const PlayerRole role : {R::left_defending_midfielder, R::defending_midfielder, R::right_defending_midfielder,
                                  R::center_back}) {
        const std::unique_ptr<MyPlayerBase> player = Build(role, side);
        // One attacking reset serves the defending operations too, since the plain rule takes the
        // x base as it finds it.
        player->ResetXBaseAndZBaseStandPos(true);
        AboutStandPositionParameter& stand = Stand(*player);
        stand.runOffset = {0.5f, 0.0f, 1.0f};
        const Vector3 point{stand.xBaseStandPos + 0.5f, 0.25f, Lines(side)[static_cast<size_t>(stand.ZLineIndex)] + 1.0f};
        for (const Op operation : kOperations) {
            // Written again before each call, so that an operation that did nothing could not pass
            // on the point left by the one before.
            stand.runDestination = {9.0f, 0.25f, 9.0f};
            (player.get()->*operation)();
            EXPECT_EQ(stand.runDestination, point) << Named(role);
        }
    }
}

// A Z line outside the side's five lines is reported once and the player stands on his own line.
TEST_F(DefensiveRolesTest, AZLineOutsideTheFiveLinesWarnsOnceAndTakesTheOwnLine) {
    SoccerTeam* side = pitch->GetBlueTeam();
    Lines(side).fill(-30.0f);
    Lines(side)[1] = -25.0f;
    for (const PlayerRole role : {R::left_back, R::center_back}) {
        // The nearest values on both sides of the valid range 1 to 5, and one far beyond it. Zero
        // counts as outside, although the array has an entry there.
        for (const int line : {-1, 0, 6, 1000}) {
            const std::unique_ptr<MyPlayerBase> player = Build(role, side);
            // The reset puts ZLineIndex back to the own line, so the bad index has to be written
            // after it.
            player->ResetXBaseAndZBaseStandPos(false);
            AboutStandPositionParameter& stand = Stand(*player);
            const std::string at = Named(role) + " on line " + std::to_string(line);
            stand.ZLineIndex = line;
            // Opened once the player is ready, so the count covers just the four operations that
            // follow.
            engine::LogCapture log;
            for (const Op operation : kOperations) {
                (player.get()->*operation)();
                EXPECT_EQ(stand.runDestination.z, -25.0f) << at;
                EXPECT_TRUE(std::isfinite(stand.runDestination.x)) << at;
            }
            // Four calls with the same bad index give one warning. The next case, with a new
            // player, expects a warning again, even for a line number already reported for the
            // other role.
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << at;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Z line " + std::to_string(line))) << at;
        }
    }
}

}  // namespace
