#pragma once
// The forward role classes, all on line 5 by the plain rule, at the height their stand point had.
// CenterForward stands 1.5 m to his side's right of the middle and, once he goes after the ball,
// keeps at it until a telegram moves him on, even after his side has won it. The flank forwards
// ignore the phase: 12 m out on their flank while their side defends the left half, 9 m out while
// it defends the right half.

#include "game/roles/template/OutfieldRole.h"

constexpr ResetRow FlankForwardRow(StandLeftOrRight flank) {
    return ResetRow::FlankByHalf(flank, GameRegion::wingerStandEdgeMiddle);
}

struct CenterForwardRules : RoleRules<StandRule::Plain(), ResetRow::OffTheMiddle(StandLeftOrRight::Right),
                                      RoleStateFamily::CenterForward()> {};
struct LeftCenterForwardRules
    : MidfieldAndAttackRoleRules<StandRule::Plain(), FlankForwardRow(StandLeftOrRight::Left)> {};
struct RightCenterForwardRules
    : MidfieldAndAttackRoleRules<StandRule::Plain(), FlankForwardRow(StandLeftOrRight::Right)> {};

using CenterForward = OutfieldRole<CenterForwardRules>;
using LeftCenterForward = OutfieldRole<LeftCenterForwardRules>;
using RightCenterForward = OutfieldRole<RightCenterForwardRules>;

using CenterForwardStates = OutfieldRoleStates::StatesOf<CenterForward>;
using LeftCenterForwardStates = OutfieldRoleStates::StatesOf<LeftCenterForward>;
using RightCenterForwardStates = OutfieldRoleStates::StatesOf<RightCenterForward>;
