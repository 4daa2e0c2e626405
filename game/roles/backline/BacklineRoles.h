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
constexpr ResetRow OuterCentreBackRow(StandLeftOrRight flank) {
    return ResetRow::FlankByPhase(flank, GameRegion::centerBackStandEdgeMiddle);
}
constexpr ResetRow FullBackRow(StandLeftOrRight flank) {
    return ResetRow::FlankByPhase(flank, GameRegion::centerBackStandEdge);
}

struct CenterBackRules : CentreRoleRules {};
struct LeftCenterBackRules
    : DefensiveRoleRules<OuterCentreBackFunnel(StandLeftOrRight::Left), OuterCentreBackRow(StandLeftOrRight::Left)> {};
struct RightCenterBackRules
    : DefensiveRoleRules<OuterCentreBackFunnel(StandLeftOrRight::Right), OuterCentreBackRow(StandLeftOrRight::Right)> {
};
struct LeftBackRules : DefensiveRoleRules<FullBackFunnel(StandLeftOrRight::Left), FullBackRow(StandLeftOrRight::Left)> {};
struct RightBackRules
    : DefensiveRoleRules<FullBackFunnel(StandLeftOrRight::Right), FullBackRow(StandLeftOrRight::Right)> {};

using CenterBack = OutfieldRole<CenterBackRules>;
using LeftCenterBack = OutfieldRole<LeftCenterBackRules>;
using RightCenterBack = OutfieldRole<RightCenterBackRules>;
using LeftBack = OutfieldRole<LeftBackRules>;
using RightBack = OutfieldRole<RightBackRules>;

using CenterBackStates = OutfieldRoleStates::StatesOf<CenterBack>;
using LeftCenterBackStates = OutfieldRoleStates::StatesOf<LeftCenterBack>;
using RightCenterBackStates = OutfieldRoleStates::StatesOf<RightCenterBack>;
using LeftBackStates = OutfieldRoleStates::StatesOf<LeftBack>;
using RightBackStates = OutfieldRoleStates::StatesOf<RightBack>;
