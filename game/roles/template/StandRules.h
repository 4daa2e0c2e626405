#pragma once
// The stand-position rules of the outfield roles, which each role's rules type (the parameter of
// OutfieldRole) picks from:
// - PlainStandRules: every phase and half stands at the x base on the player's Z line of his side,
//   plus his run offset.
// - CentreRoleRules: the plain rule, and a reset to 1.5 m on the +x side of the long axis while
//   the side defends the left half, on the -x side while it defends the right half
//   (CenterBack, DefendingMidfielder).
// - InterimRoleRules: STAND-IN until each of the other roles has its own row: the plain rule, and
//   a reset that signs the role's construction x base by flank (Left at -x while its side defends
//   the left half, +x while it defends the right; Right mirrored; Middle as the centre roles).
//
// A reset gives the new x base (none leaves it as it is, for a half other than the two); the role
// then keeps it as the last reset's, puts the player back on his own Z line and drops his run
// offset (FinishReset).

#include <optional>

#include "game/team/TeamRegion.h"

class MyPlayerBase;

namespace StandRules {

// runDestination = (x base, y as it was, the side's Z line of the player) + run offset.
void PlainStandPoint(MyPlayerBase& player);
std::optional<float> CentreXBase(team_region region);
std::optional<float> FlankXBase(const MyPlayerBase& player, team_region region);
// The reset's steps after the new x base.
void FinishReset(MyPlayerBase& player, std::optional<float> xBase);

}  // namespace StandRules

struct PlainStandRules {
    static void SetDefendLeftStandPos(MyPlayerBase& player) { StandRules::PlainStandPoint(player); }
    static void SetDefendRightStandPos(MyPlayerBase& player) { StandRules::PlainStandPoint(player); }
    static void SetAttackLeftStandPos(MyPlayerBase& player) { StandRules::PlainStandPoint(player); }
    static void SetAttackRightStandPos(MyPlayerBase& player) { StandRules::PlainStandPoint(player); }
};

struct CentreRoleRules : PlainStandRules {
    static std::optional<float> ResetXBase(const MyPlayerBase&, team_region region, bool /*isAttacting*/) {
        return StandRules::CentreXBase(region);
    }
};

struct InterimRoleRules : PlainStandRules {
    static std::optional<float> ResetXBase(const MyPlayerBase& player, team_region region, bool /*isAttacting*/) {
        return StandRules::FlankXBase(player, region);
    }
};
