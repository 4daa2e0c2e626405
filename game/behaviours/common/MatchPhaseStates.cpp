/*
 * Halts a footballer on entry by giving his body a new run mode; the offside state also sets the
 * velocity itself to zero.
 */
#include "game/behaviours/common/MatchPhaseStates.h"

#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

void StandWhereHeIs(MyPlayerBase& player) {
    player.Body()->SetCurrentRunMode(run_mode::Idle, engine::Vector3::zero());
}

void CommonHasOffside::Enter(MyPlayerBase* player) {
    Player* body = player->Body();
    body->SetCurrentRunMode(run_mode::AppointVel, engine::Vector3::zero());
    body->SetVelocity(engine::Vector3::zero());
}
