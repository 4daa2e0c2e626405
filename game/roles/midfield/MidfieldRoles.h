#pragma once
// The midfield role classes, all on line 3. Midfielder stands 1.5 m to his side's left of the
// middle; the wide and the central midfielders reset to their flank, 1.5 m wider than their edge
// while their side attacks and 1.5 m narrower while it defends. The first three stand on the
// ground by the plain rule; the central pair follow the ball.

#include "game/roles/template/OutfieldRole.h"

constexpr ResetRow WideMidfielderRow(StandLeftOrRight flank) {
    return ResetRow::FlankByPhase(flank, GameRegion::midfielderStandEdge);
}
constexpr ResetRow CentralMidfielderRow(StandLeftOrRight flank) {
    return ResetRow::FlankByPhase(flank, GameRegion::midfielderStandEdgeMiddle);
}

struct MidfielderRules
    : MidfieldAndAttackRoleRules<StandRule::PlainOnTheGround(), ResetRow::OffTheMiddle(StandLeftOrRight::Left)> {};
struct LeftMidfielderRules
    : MidfieldAndAttackRoleRules<StandRule::PlainOnTheGround(), WideMidfielderRow(StandLeftOrRight::Left)> {};
struct RightMidfielderRules
    : MidfieldAndAttackRoleRules<StandRule::PlainOnTheGround(), WideMidfielderRow(StandLeftOrRight::Right)> {};
struct LeftCenterMidfielderRules : MidfieldAndAttackRoleRules<StandRule::FollowingTheBall(StandLeftOrRight::Left),
                                                              CentralMidfielderRow(StandLeftOrRight::Left)> {};
struct RightCenterMidfielderRules : MidfieldAndAttackRoleRules<StandRule::FollowingTheBall(StandLeftOrRight::Right),
                                                               CentralMidfielderRow(StandLeftOrRight::Right)> {};

using Midfielder = OutfieldRole<MidfielderRules>;
using LeftMidfielder = OutfieldRole<LeftMidfielderRules>;
using RightMidfielder = OutfieldRole<RightMidfielderRules>;
using LeftCenterMidfielder = OutfieldRole<LeftCenterMidfielderRules>;
using RightCenterMidfielder = OutfieldRole<RightCenterMidfielderRules>;

using MidfielderStates = OutfieldRoleStates::StatesOf<Midfielder>;
using LeftMidfielderStates = OutfieldRoleStates::StatesOf<LeftMidfielder>;
using RightMidfielderStates = OutfieldRoleStates::StatesOf<RightMidfielder>;
using LeftCenterMidfielderStates = OutfieldRoleStates::StatesOf<LeftCenterMidfielder>;
using RightCenterMidfielderStates = OutfieldRoleStates::StatesOf<RightCenterMidfielder>;
