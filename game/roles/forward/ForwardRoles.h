#pragma once
// The forward role classes.

#include "game/roles/template/OutfieldRole.h"

// A role on InterimRoleRules keeps the stand-in reset until its own row exists.

struct CenterForwardRules : InterimRoleRules {};
struct LeftCenterForwardRules : InterimRoleRules {};
struct RightCenterForwardRules : InterimRoleRules {};

using CenterForward = OutfieldRole<CenterForwardRules>;
using LeftCenterForward = OutfieldRole<LeftCenterForwardRules>;
using RightCenterForward = OutfieldRole<RightCenterForwardRules>;

namespace CenterForwardStates {
using GameStartState = OutfieldRoleStates::GameStartState<CenterForward>;
}
namespace LeftCenterForwardStates {
using GameStartState = OutfieldRoleStates::GameStartState<LeftCenterForward>;
}
namespace RightCenterForwardStates {
using GameStartState = OutfieldRoleStates::GameStartState<RightCenterForward>;
}
