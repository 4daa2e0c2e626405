#pragma once
// The back-line role classes: the centre-backs and the full-backs (LeftBack and RightBack also
// serve the wing-back roles).

#include "game/roles/template/OutfieldRole.h"

// A role on InterimRoleRules keeps the stand-in reset until its own row exists.

struct CenterBackRules : CentreRoleRules {};
struct LeftCenterBackRules : InterimRoleRules {};
struct RightCenterBackRules : InterimRoleRules {};
struct LeftBackRules : InterimRoleRules {};
struct RightBackRules : InterimRoleRules {};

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
