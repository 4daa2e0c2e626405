/*
 * Sends the player towards its stored runDestination on each Execute, leaving the running itself
 * to the shared rule.
 */
#include "game/behaviours/common/CommonAttackSubStates.h"

#include "game/behaviours/common/SharedStateRules.h"
#include "game/player/MyPlayerBase.h"

namespace CommonAttackSubStates {

void ArriveToDestination::Execute(MyPlayerBase* player) {
    SharedStateRules::RunTowardsBallTo(*player, player->m_dMyPlayerBaseData.m_pStandPositionParameter.runDestination);
}

}  // namespace CommonAttackSubStates
