#pragma once
// The step every moving movement state makes: take the steering's velocity as the body's, face
// along it when asked, move onto the ground and pick the run clip by speed.

#include "engine/core/Vector3.h"

class Player;

void MoveStep(Player& player, const engine::Vector3& velocity, bool face);
