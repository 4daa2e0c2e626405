#pragma once
// The stand-position rules and x-base resets of the outfield roles, the data of a role's rules
// (RoleRules.h):
// - StandRule: the plain rule (the x base on the player's Z line, plus his run offset; on the
//   ground or at the height the stand point had), the back-line funnel, which pulls a full-back or
//   an outer centre-back in toward the middle as his line drops deep into his own half, or the
//   central midfielders' rule, which follows the ball: the plain point while the ball is within a
//   radius of it, else the point one radius from the ball on the way to it.
// - ResetRow: the x base a reset gives, by the half the side defends and the phase.
//
// A reset gives the new x base (none leaves it as it is, for a half other than the two); the role
// then keeps it as the last reset's, puts the player back on his own Z line and drops his run
// offset (FinishReset).

#include <optional>

#include "game/match/tables/GameRegion.h"
#include "game/player/StandLeftOrRight.h"
#include "game/team/TeamRegion.h"

class MyPlayerBase;

// The four stand operations. SetDefendLeftStandPos and SetAttackRightStandPos serve a side that
// defends the left half; SetDefendRightStandPos and SetAttackLeftStandPos one that defends the
// right half.
enum class StandOperation { DefendLeft, DefendRight, AttackLeft, AttackRight };

constexpr bool ServesLeftRegion(StandOperation operation) {
    return operation == StandOperation::DefendLeft || operation == StandOperation::AttackRight;
}

// -1 for a Left role and +1 for a Right one in a side that defends the left half (its flank lies
// at -x or +x); 0 in the middle.
constexpr float LeftRegionFlankSign(StandLeftOrRight flank) {
    switch (flank) {
        case StandLeftOrRight::Left: return -1.0f;
        case StandLeftOrRight::Right: return 1.0f;
        case StandLeftOrRight::Middle: break;
    }
    return 0.0f;
}

struct StandRule {
    enum class Kind { Plain, BackLineFunnel, FollowingTheBall };

    Kind kind = Kind::Plain;
    // The point stands on the ground before the offset; otherwise it keeps the height it had.
    bool onTheGround = false;
    // The funnel's stand x off the middle once the line stands CenterBackEdgeZMaxPos or more
    // inside the own half, and its full inward shift across the funnel.
    float fixedX = 0.0f;
    float shift = 0.0f;
    // The role's flank sign s in the operations that serve each half: fixed by the role, never by
    // the sign of the x base. The funnel pulls toward the middle from that flank; the ball-following
    // rule counts the other flank as the far one.
    float leftRegionSign = 0.0f;
    float rightRegionSign = 0.0f;

    static constexpr StandRule Plain() { return {}; }
    static constexpr StandRule PlainOnTheGround() { return {Kind::Plain, true}; }
    static constexpr StandRule BackLineFunnel(StandLeftOrRight flank, float fixedX, float shift) {
        return {Kind::BackLineFunnel, false, fixedX, shift, LeftRegionFlankSign(flank), -LeftRegionFlankSign(flank)};
    }
    static constexpr StandRule FollowingTheBall(StandLeftOrRight flank) {
        return {Kind::FollowingTheBall, true, 0.0f, 0.0f, LeftRegionFlankSign(flank), -LeftRegionFlankSign(flank)};
    }
};

struct ResetRow {
    // The x base for a side that defends the left half, attacking and defending, then for one that
    // defends the right half.
    float leftAttacking = 0.0f;
    float leftDefending = 0.0f;
    float rightAttacking = 0.0f;
    float rightDefending = 0.0f;

    // None for a half other than the two.
    std::optional<float> XBase(team_region region, bool isAttacting) const {
        switch (region) {
            case team_region::left: return isAttacting ? leftAttacking : leftDefending;
            case team_region::right: return isAttacting ? rightAttacking : rightDefending;
        }
        return std::nullopt;
    }

    // XBaseBias beside standMiddle, to the side's left or right as it faces the goal it attacks,
    // whatever the phase.
    static constexpr ResetRow OffTheMiddle(StandLeftOrRight towards) {
        const float s = LeftRegionFlankSign(towards);
        const float left = GameRegion::standMiddle + s * GameRegion::XBaseBias;
        const float right = GameRegion::standMiddle - s * GameRegion::XBaseBias;
        return {left, left, right, right};
    }
    // On the role's flank, edge + XBaseBias off the middle while the side defends the left half and
    // edge - XBaseBias while it defends the right half, whatever the phase.
    static constexpr ResetRow FlankByHalf(StandLeftOrRight flank, float edge) {
        const float s = LeftRegionFlankSign(flank);
        const float left = s * (edge + GameRegion::XBaseBias);
        const float right = -s * (edge - GameRegion::XBaseBias);
        return {left, left, right, right};
    }
    // On the role's flank, edge + XBaseBias off the middle while the side attacks and
    // edge - XBaseBias while it defends, in either half.
    static constexpr ResetRow FlankByPhase(StandLeftOrRight flank, float edge) {
        const float s = LeftRegionFlankSign(flank);
        const float attacking = edge + GameRegion::XBaseBias;
        const float defending = edge - GameRegion::XBaseBias;
        return {s * attacking, s * defending, -s * attacking, -s * defending};
    }
};

// Reports what a footballer's stand rule cannot use once each, not every step: a Z line outside
// his side's five lines, a ball position that is not a number.
class StandInputReport {
public:
    void BadLine(const MyPlayerBase& player, int line, int ownLine);
    void BadBall(const MyPlayerBase& player);

private:
    bool lineReported_ = false;
    bool ballReported_ = false;
};

namespace StandRules {

// The z of the player's line m_dPlayersLines[ZLineIndex]. A line outside 1 to 5 is reported and
// the role's own line serves instead.
float LineZ(const MyPlayerBase& player, StandInputReport& report);
// Writes runDestination by the rule for that operation, then adds the run offset (all three
// components).
void SetStandPoint(MyPlayerBase& player, const StandRule& rule, StandOperation operation, StandInputReport& report);
// The reset's steps after the new x base.
void FinishReset(MyPlayerBase& player, std::optional<float> xBase);

}  // namespace StandRules
