#pragma once
// The midfield role classes.

#include "game/roles/template/OutfieldRole.h"

struct MidfielderRules {};
struct LeftMidfielderRules {};
struct RightMidfielderRules {};
struct LeftCenterMidfielderRules {};
struct RightCenterMidfielderRules {};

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
