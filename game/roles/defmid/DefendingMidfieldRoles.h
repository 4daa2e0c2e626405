#pragma once
// The defensive-midfield role classes, all on line 2 by the plain rule. DefendingMidfielder resets
// 1.5 m off the middle; the wide pair to their flank, edge + 1.5 m out while their side defends
// the left half and edge - 1.5 m out while it defends the right half, whatever the phase.

#include "game/roles/template/OutfieldRole.h"

struct DefendingMidfielderRules : CentreRoleRules {};
struct LeftDefendingMidfielderRules : RowRules<LeftDefendingMidfielderRules> {
    static constexpr StandRule Stand = StandRule::Plain();
    static constexpr ResetRow Reset =
        ResetRow::FlankByHalf(StandLeftOrRight::Left, GameRegion::midfielderStandEdgeMiddle);
};
struct RightDefendingMidfielderRules : RowRules<RightDefendingMidfielderRules> {
    static constexpr StandRule Stand = StandRule::Plain();
    static constexpr ResetRow Reset =
        ResetRow::FlankByHalf(StandLeftOrRight::Right, GameRegion::midfielderStandEdgeMiddle);
};

using DefendingMidfielder = OutfieldRole<DefendingMidfielderRules>;
using LeftDefendingMidfielder = OutfieldRole<LeftDefendingMidfielderRules>;
using RightDefendingMidfielder = OutfieldRole<RightDefendingMidfielderRules>;

namespace DefendingMidfielderStates {
using GameStartState = OutfieldRoleStates::GameStartState<DefendingMidfielder>;
}
namespace LeftDefendingMidfielderStates {
using GameStartState = OutfieldRoleStates::GameStartState<LeftDefendingMidfielder>;
}
namespace RightDefendingMidfielderStates {
using GameStartState = OutfieldRoleStates::GameStartState<RightDefendingMidfielder>;
}
