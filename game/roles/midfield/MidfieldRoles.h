#pragma once
// The midfield role classes.

#include "game/roles/template/OutfieldRole.h"

// A role on InterimRoleRules keeps the stand-in reset until its own row exists.

struct MidfielderRules : InterimRoleRules {};
struct LeftMidfielderRules : InterimRoleRules {};
struct RightMidfielderRules : InterimRoleRules {};
struct LeftCenterMidfielderRules : InterimRoleRules {};
struct RightCenterMidfielderRules : InterimRoleRules {};

using Midfielder = OutfieldRole<MidfielderRules>;
using LeftMidfielder = OutfieldRole<LeftMidfielderRules>;
using RightMidfielder = OutfieldRole<RightMidfielderRules>;
using LeftCenterMidfielder = OutfieldRole<LeftCenterMidfielderRules>;
using RightCenterMidfielder = OutfieldRole<RightCenterMidfielderRules>;

namespace MidfielderStates {
using GameStartState = OutfieldRoleStates::GameStartState<Midfielder>;
}
namespace LeftMidfielderStates {
using GameStartState = OutfieldRoleStates::GameStartState<LeftMidfielder>;
}
namespace RightMidfielderStates {
using GameStartState = OutfieldRoleStates::GameStartState<RightMidfielder>;
}
namespace LeftCenterMidfielderStates {
using GameStartState = OutfieldRoleStates::GameStartState<LeftCenterMidfielder>;
}
namespace RightCenterMidfielderStates {
using GameStartState = OutfieldRoleStates::GameStartState<RightCenterMidfielder>;
}
