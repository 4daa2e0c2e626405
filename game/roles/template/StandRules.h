#pragma once
// The stand-position rules and x-base resets of the outfield roles. A role's rules type (the
// parameter of OutfieldRole) gives its stand rule as `Stand` and its reset as `ResetXBase`:
// - StandRule: the plain rule (the x base on the player's Z line, plus his run offset) or the
//   back-line funnel, which pulls a full-back or an outer centre-back in toward the middle as his
//   line drops deep into his own half.
// - ResetRow: the x base a reset gives, by the half the side defends and the phase. RowRules turns
//   a role's row into its reset; CentreRoleRules is the row of the centre roles.
// - InterimRoleRules: STAND-IN until each midfield and attacking role has its own row: the plain
//   rule, and a reset that signs the role's construction x base by flank (Left at -x while its
//   side defends the left half, +x while it defends the right; Right mirrored; Middle as the
//   centre roles).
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
    bool funnel = false;
    // The funnel's stand x off the middle once the line stands CenterBackEdgeZMaxPos or more
    // inside the own half, and its full inward shift across the funnel.
    float fixedX = 0.0f;
    float shift = 0.0f;
    // The flank sign s of the operations that serve each half: fixed by the role, never by the
    // sign of the x base.
    float leftRegionSign = 0.0f;
    float rightRegionSign = 0.0f;

    static constexpr StandRule Plain() { return {}; }
    static constexpr StandRule BackLineFunnel(StandLeftOrRight flank, float fixedX, float shift) {
        return {true, fixedX, shift, LeftRegionFlankSign(flank), -LeftRegionFlankSign(flank)};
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

    // XBaseBias to the +x side of standMiddle while the side defends the left half, to the -x side
    // for the right half, whatever the phase.
    static constexpr ResetRow Centre() {
        constexpr float left = GameRegion::standMiddle + GameRegion::XBaseBias;
        constexpr float right = GameRegion::standMiddle - GameRegion::XBaseBias;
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

// Reports a footballer standing on a Z line outside his side's five lines once, not every step.
class BadLineReport {
public:
    void Warn(const MyPlayerBase& player, int line, int ownLine);

private:
    bool reported_ = false;
};

namespace StandRules {

// The z of the player's line m_dPlayersLines[ZLineIndex]. A line outside 1 to 5 is reported and
// the role's own line serves instead.
float LineZ(const MyPlayerBase& player, BadLineReport& report);
// Writes runDestination by the rule for that operation: x and z from the rule, y as it was, then
// plus the run offset (all three components).
void SetStandPoint(MyPlayerBase& player, const StandRule& rule, StandOperation operation, BadLineReport& report);
std::optional<float> FlankXBase(const MyPlayerBase& player, team_region region);
// The reset's steps after the new x base.
void FinishReset(MyPlayerBase& player, std::optional<float> xBase);

}  // namespace StandRules

// The reset of a role whose row is Data::Reset.
template <class Data>
struct RowRules {
    static std::optional<float> ResetXBase(const MyPlayerBase&, team_region region, bool isAttacting) {
        return Data::Reset.XBase(region, isAttacting);
    }
};

// CenterBack and DefendingMidfielder.
struct CentreRoleRules : RowRules<CentreRoleRules> {
    static constexpr StandRule Stand = StandRule::Plain();
    static constexpr ResetRow Reset = ResetRow::Centre();
};

struct InterimRoleRules {
    static constexpr StandRule Stand = StandRule::Plain();
    static std::optional<float> ResetXBase(const MyPlayerBase& player, team_region region, bool /*isAttacting*/) {
        return StandRules::FlankXBase(player, region);
    }
};
