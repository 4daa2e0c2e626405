#pragma once
// The defensive-midfield role classes, all on line 2 by the plain rule. DefendingMidfielder resets
// 1.5 m off the middle; the wide pair to their flank, edge + 1.5 m out while their side defends
// the left half and edge - 1.5 m out while it defends the right half, whatever the phase.

#include "game/roles/template/OutfieldRole.h"

constexpr ResetRow WideDefendingMidfielderRow(StandLeftOrRight flank) {
    return ResetRow::FlankByHalf(flank, GameRegion::midfielderStandEdgeMiddle);
}

struct DefendingMidfielderRules : CentreRoleRules {};
struct LeftDefendingMidfielderRules
    : DefensiveRoleRules<StandRule::Plain(), WideDefendingMidfielderRow(StandLeftOrRight::Left)> {};
struct RightDefendingMidfielderRules
    : DefensiveRoleRules<StandRule::Plain(), WideDefendingMidfielderRow(StandLeftOrRight::Right)> {};

using DefendingMidfielder = OutfieldRole<DefendingMidfielderRules>;
using LeftDefendingMidfielder = OutfieldRole<LeftDefendingMidfielderRules>;
using RightDefendingMidfielder = OutfieldRole<RightDefendingMidfielderRules>;

using DefendingMidfielderStates = OutfieldRoleStates::StatesOf<DefendingMidfielder>;
using LeftDefendingMidfielderStates = OutfieldRoleStates::StatesOf<LeftDefendingMidfielder>;
using RightDefendingMidfielderStates = OutfieldRoleStates::StatesOf<RightDefendingMidfielder>;
