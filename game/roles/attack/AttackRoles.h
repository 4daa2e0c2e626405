#pragma once
// The attacking role classes behind the forwards, all on line 4 by the plain rule, at the height
// their stand point had: the attacking midfielder 1.5 m to his side's left of the middle, the
// wingers on their flank, 1.5 m wider than wingerStandEdge while their side attacks and 1.5 m
// narrower while it defends (LeftWinger and RightWinger also serve the wide attacking-midfield
// roles, whose narrower construction x base lasts until the first reset).

#include "game/roles/template/OutfieldRole.h"

constexpr ResetRow WingerRow(StandLeftOrRight flank) {
    return ResetRow::FlankByPhase(flank, GameRegion::wingerStandEdge);
}

struct AttackingMidfielderRules
    : MidfieldAndAttackRoleRules<StandRule::Plain(), ResetRow::OffTheMiddle(StandLeftOrRight::Left)> {};
struct LeftWingerRules : MidfieldAndAttackRoleRules<StandRule::Plain(), WingerRow(StandLeftOrRight::Left)> {};
struct RightWingerRules : MidfieldAndAttackRoleRules<StandRule::Plain(), WingerRow(StandLeftOrRight::Right)> {};

using AttackingMidfielder = OutfieldRole<AttackingMidfielderRules>;
using LeftWinger = OutfieldRole<LeftWingerRules>;
using RightWinger = OutfieldRole<RightWingerRules>;

using AttackingMidfielderStates = OutfieldRoleStates::StatesOf<AttackingMidfielder>;
using LeftWingerStates = OutfieldRoleStates::StatesOf<LeftWinger>;
using RightWingerStates = OutfieldRoleStates::StatesOf<RightWinger>;
