#pragma once
// The attacking role classes behind the forwards: the attacking midfielder and the wingers
// (LeftWinger and RightWinger also serve the wide attacking-midfield roles).

#include "game/roles/template/OutfieldRole.h"

// A role on InterimRoleRules keeps the stand-in reset until its own row exists.

struct AttackingMidfielderRules : InterimRoleRules {};
struct LeftWingerRules : InterimRoleRules {};
struct RightWingerRules : InterimRoleRules {};

using AttackingMidfielder = OutfieldRole<AttackingMidfielderRules>;
using LeftWinger = OutfieldRole<LeftWingerRules>;
using RightWinger = OutfieldRole<RightWingerRules>;

namespace AttackingMidfielderStates {
using GameStartState = OutfieldRoleStates::GameStartState<AttackingMidfielder>;
}
namespace LeftWingerStates {
using GameStartState = OutfieldRoleStates::GameStartState<LeftWinger>;
}
namespace RightWingerStates {
using GameStartState = OutfieldRoleStates::GameStartState<RightWinger>;
}
