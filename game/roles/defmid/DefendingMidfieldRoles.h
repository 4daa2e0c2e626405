#pragma once
// The defensive-midfield role classes.

#include "game/roles/template/OutfieldRole.h"

struct DefendingMidfielderRules {};
struct LeftDefendingMidfielderRules {};
struct RightDefendingMidfielderRules {};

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
