#pragma once
// The back-line role classes: the centre-backs and the full-backs (LeftBack and RightBack also
// serve the wing-back roles, on line 2). CenterBack stands by the plain rule 1.5 m off the middle;
// the full-backs and the outer centre-backs reset to their flank, 1.5 m wider while their side
// attacks and 1.5 m narrower while it defends, and follow the back-line funnel.

#include "game/roles/template/OutfieldRole.h"

constexpr StandRule FullBackFunnel(StandLeftOrRight flank) {
    return StandRule::BackLineFunnel(flank, GameRegion::CenterBackEdgeExclusionAreaX,
                                     GameRegion::CenterBackEdgeXLength);
}
constexpr StandRule OuterCentreBackFunnel(StandLeftOrRight flank) {
    return StandRule::BackLineFunnel(flank, GameRegion::CenterBackMiddleEdgeExclusionAreaX,
                                     GameRegion::CenterBackMiddleEdgeXLength);
}

struct CenterBackRules : CentreRoleRules {};
struct LeftCenterBackRules : RowRules<LeftCenterBackRules> {
    static constexpr StandRule Stand = OuterCentreBackFunnel(StandLeftOrRight::Left);
    static constexpr ResetRow Reset =
        ResetRow::FlankByPhase(StandLeftOrRight::Left, GameRegion::centerBackStandEdgeMiddle);
};
struct RightCenterBackRules : RowRules<RightCenterBackRules> {
    static constexpr StandRule Stand = OuterCentreBackFunnel(StandLeftOrRight::Right);
    static constexpr ResetRow Reset =
        ResetRow::FlankByPhase(StandLeftOrRight::Right, GameRegion::centerBackStandEdgeMiddle);
};
struct LeftBackRules : RowRules<LeftBackRules> {
    static constexpr StandRule Stand = FullBackFunnel(StandLeftOrRight::Left);
    static constexpr ResetRow Reset = ResetRow::FlankByPhase(StandLeftOrRight::Left, GameRegion::centerBackStandEdge);
};
struct RightBackRules : RowRules<RightBackRules> {
    static constexpr StandRule Stand = FullBackFunnel(StandLeftOrRight::Right);
    static constexpr ResetRow Reset = ResetRow::FlankByPhase(StandLeftOrRight::Right, GameRegion::centerBackStandEdge);
};

using CenterBack = OutfieldRole<CenterBackRules>;
using LeftCenterBack = OutfieldRole<LeftCenterBackRules>;
using RightCenterBack = OutfieldRole<RightCenterBackRules>;
using LeftBack = OutfieldRole<LeftBackRules>;
using RightBack = OutfieldRole<RightBackRules>;

namespace CenterBackStates {
using GameStartState = OutfieldRoleStates::GameStartState<CenterBack>;
}
namespace LeftCenterBackStates {
using GameStartState = OutfieldRoleStates::GameStartState<LeftCenterBack>;
}
namespace RightCenterBackStates {
using GameStartState = OutfieldRoleStates::GameStartState<RightCenterBack>;
}
namespace LeftBackStates {
using GameStartState = OutfieldRoleStates::GameStartState<LeftBack>;
}
namespace RightBackStates {
using GameStartState = OutfieldRoleStates::GameStartState<RightBack>;
}
