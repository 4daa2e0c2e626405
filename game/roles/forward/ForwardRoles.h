#pragma once
// The forward role classes.

#include "game/roles/template/OutfieldRole.h"

struct CenterForwardRules {};
struct LeftCenterForwardRules {};
struct RightCenterForwardRules {};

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
