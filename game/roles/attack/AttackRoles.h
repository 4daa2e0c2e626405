#pragma once
// The attacking role classes behind the forwards: the attacking midfielder and the wingers
// (LeftWinger and RightWinger also serve the wide attacking-midfield roles).

#include "game/roles/template/OutfieldRole.h"

struct AttackingMidfielderRules {};
struct LeftWingerRules {};
struct RightWingerRules {};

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
