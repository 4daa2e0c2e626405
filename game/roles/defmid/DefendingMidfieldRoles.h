#pragma once
// The defensive-midfield role classes.

#include "game/roles/template/OutfieldRole.h"

// A role on InterimRoleRules keeps the stand-in reset until its own row exists.

struct DefendingMidfielderRules : CentreRoleRules {};
struct LeftDefendingMidfielderRules : InterimRoleRules {};
struct RightDefendingMidfielderRules : InterimRoleRules {};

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
