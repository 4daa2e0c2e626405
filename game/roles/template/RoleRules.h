#pragma once
// A role's rules, the parameter of OutfieldRole: its stand rule `Stand`, its reset row `Reset` and
// how its state family differs from the others, `Family`. Each role names its own rules type
// (struct CenterBackRules : DefensiveRoleRules<...> {}), so that each role class is a type of its
// own with singletons of its own, even where two roles share their data.

#include "game/roles/template/RoleStateFamily.h"
#include "game/roles/template/StandRules.h"

template <StandRule S, ResetRow R, RoleStateFamily F>
struct RoleRules {
    static constexpr StandRule Stand = S;
    static constexpr ResetRow Reset = R;
    static constexpr RoleStateFamily Family = F;
};

template <StandRule S, ResetRow R>
using DefensiveRoleRules = RoleRules<S, R, RoleStateFamily::Defensive()>;
template <StandRule S, ResetRow R>
using MidfieldAndAttackRoleRules = RoleRules<S, R, RoleStateFamily::MidfieldAndAttack()>;

// CenterBack and DefendingMidfielder: the plain rule, 1.5 m to the side's right of the middle.
using CentreRoleRules = DefensiveRoleRules<StandRule::Plain(), ResetRow::OffTheMiddle(StandLeftOrRight::Right)>;
