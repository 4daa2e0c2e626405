/*
 * Steers a defender either to its stand point or after an attacker. DefendInitState only
 * dispatches: on entry it reads defendState and switches the sub state machine to the matching
 * state, whose Execute then moves the player. The marking state works on fields of the player's
 * data, since the state objects are shared instances.
 */
#include "game/behaviours/common/CommonDefendSubStates.h"

#include "game/behaviours/common/SharedStateRules.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace CommonDefendSubStates {

void DefendInitState::Enter(MyPlayerBase* player) {
    StateMachine<MyPlayerBase>& sub = *player->m_dMyPlayerBaseData.m_pSubMathchine;
    switch (player->m_dMyPlayerBaseData.m_dPlayerDefendPara.defendState) {
        case DefendStates::MantomanDefend:
            sub.ChangeState(MantomanDefend::GetInstance());
            return;
        case DefendStates::ArriveToDestination:
            sub.ChangeState(ArriveToDestination::GetInstance());
            return;
    }
}

void ArriveToDestination::Execute(MyPlayerBase* player) {
    const engine::Vector3 stand = player->m_dMyPlayerBaseData.m_pStandPositionParameter.runDestination;
    if (SharedStateRules::RunTowardsBallTo(*player, stand)) player->Body()->RotateToBall();
}

void MantomanDefend::Enter(MyPlayerBase* player) {
    // Execute reads this copy, so the difficulty is looked up on entry and not on each run.
    player->m_dMyPlayerBaseData.gameDifficulty = player->Match().team.GameDifficulty;
}

void MantomanDefend::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    const MyPlayerBase* attacker = d.m_dPlayerDefendPara.MantomanAttacker;
    // Without an attacker to mark, this call gives no run order.
    if (attacker == nullptr) return;
    // The target is worked out anew from the attacker's present position on each run, so the
    // marker follows him.
    d.standPos = attacker->Pos();
    d.currentDefendedPlayerStandArea = player->GetDefendedPlayerStandArea(d.standPos);
    d.runToDestination =
        player->GetNormalDefendPlayerStandPosition(d.currentDefendedPlayerStandArea, d.gameDifficulty, d.standPos);
    if (SharedStateRules::RunTowardsBallTo(*player, d.runToDestination)) player->Body()->SetRotationToBall();
}

}  // namespace CommonDefendSubStates
