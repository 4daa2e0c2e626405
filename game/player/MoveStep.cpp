/*
 * Stores the velocity first, since the move and clip choice are passed none.
 */
#include "game/player/MoveStep.h"

#include "game/player/Player.h"

void MoveStep(Player& player, const engine::Vector3& velocity, bool face) {
    player.SetVelocity(velocity);
    if (face) player.SetRotation(velocity);
    player.Translate(true);
    player.DealWithRunAnimation();
}
