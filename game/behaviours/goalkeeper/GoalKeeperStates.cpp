// The keeper's global state, his return to the side's phase, the offside and the kick-off.
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"

#include "game/behaviours/common/TelegramStateMap.h"
#include "game/match/framework/Telegram.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace GoalKeeperStates {

// Only the side's phase is looked at here; which half he defends is settled by the ByHalf types. A
// keeper of the left half whose side is defending ends in DefendLeft, and in AttackRight once it
// attacks. Each case returns right after the change, so nothing more is done for a state he has
// already left.
void DueToTeamStateDecideState::Enter(GoalKeeper* keeper) {
    StateMachine<GoalKeeper>& machine = *keeper->GetFSM();
    switch (keeper->Team()->m_dSoccerTeamData.m_pCurrentTeamState) {
        case team_state::defending:
        case team_state::defendKickOff:
            machine.ChangeState(TeamDefending::GetInstance());
            return;
        case team_state::attacking:
        case team_state::attackKickOff:
            machine.ChangeState(TeamAttack::GetInstance());
            return;
        default:
            // This also catches a phase added later. The state has no step of its own, so without
            // a change here he would be stuck in it until a telegram came.
            machine.ChangeState(Wait::GetInstance());
            return;
    }
}

// The velocity is cleared once, on entry, and not held at zero afterwards.
void HasOffside::Enter(GoalKeeper* keeper) { keeper->Body()->SetVelocity(engine::Vector3::zero()); }

void GameMiddleReserve::Enter(GoalKeeper* keeper) {
    // The choice between the two behaviours is made from the keeper at each entry and is not
    // stored in this state, which is a single shared object.
    keeper->HostSharedState(TakerOrOther<CommonGameMiddleReserve, CommonGameMiddleNotReserve>(*keeper));
}

namespace {

using M = MessageType;

// The rows hold functions that return the states, not the states themselves, so the table can be a
// compile-time constant. Msg_RunToPursitBall and Msg_ReadyToShoot have no row because OnMessage
// answers them before it looks here; a row for either would never be reached. Both penalty
// messages lead to the one state GamePenalties.
constexpr TelegramRow<GoalKeeper> kRows[] = {
    {M::Msg_GameOver, &InstanceOf<GameOver, GoalKeeper>, false},
    {M::Msg_ReturnToKickOffPosition, &InstanceOf<ReturnToKickOffPlace, GoalKeeper>, true},
    {M::Msg_Defending, &InstanceOf<TeamDefending, GoalKeeper>, true},
    {M::Msg_Attacking, &InstanceOf<TeamAttack, GoalKeeper>, true},
    {M::Msg_ReceiveBall, &InstanceOf<RunToReceiceBall, GoalKeeper>, true},
    {M::Msg_Wait, &InstanceOf<Wait, GoalKeeper>, true},
    {M::Msg_Dribble, &InstanceOf<Dribble, GoalKeeper>, true},
    {M::Msg_DribbleToTurn, &InstanceOf<DribbleToTurn, GoalKeeper>, true},
    {M::Msg_HasShoot, &InstanceOf<GK_CommonPushOrPickBall, GoalKeeper>, true},
    {M::Msg_ReadyToPass, &InstanceOf<ReadyToPass, GoalKeeper>, true},
    {M::Msg_BeControlled, &InstanceOf<BeControlled, GoalKeeper>, true},
    {M::Msg_ReturnCommonState, &InstanceOf<DueToTeamStateDecideState, GoalKeeper>, true},
    {M::Msg_SlidingBallDropDown, &InstanceOf<SlidingBallDropDown, GoalKeeper>, false},
    {M::Msg_WinScores, &InstanceOf<WinScores, GoalKeeper>, true},
    {M::Msg_LoseScores, &InstanceOf<LoseScores, GoalKeeper>, true},
    {M::Msg_KickOut, &InstanceOf<KickOut, GoalKeeper>, true},
    {M::Msg_OppoentsKickOut, &InstanceOf<OppoentKickOut, GoalKeeper>, true},
    {M::Msg_GameMiddleReserve, &InstanceOf<GameMiddleReserve, GoalKeeper>, true},
    {M::Msg_GameEdgeReserve, &InstanceOf<GameEdgeReserve, GoalKeeper>, true},
    {M::Msg_GameCornerReserve, &InstanceOf<GameCornerReserve, GoalKeeper>, true},
    {M::Msg_GameGoalReserve, &InstanceOf<GameGoalReserve, GoalKeeper>, true},
    {M::Msg_GameIndirectFreeKick, &InstanceOf<GameIndirectFreeKick, GoalKeeper>, false},
    {M::Msg_GameDirectFreeKick, &InstanceOf<GameDirectFreeKick, GoalKeeper>, false},
    {M::Msg_GamePenalties, &InstanceOf<GamePenalties, GoalKeeper>, false},
    {M::Msg_GamePenaltyShootout, &InstanceOf<GamePenalties, GoalKeeper>, false},
    {M::Msg_HasOffside, &InstanceOf<HasOffside, GoalKeeper>, false},
};

}  // namespace

// The two messages that need more than a lookup are handled in the switch and the others go
// through kRows. Msg_ReturnCommonState, for example, passes through DueToTeamStateDecideState and
// ends in TeamAttack while his side is attacking.
bool GlobalPlayerState::OnMessage(GoalKeeper* keeper, const Telegram& telegram) {
    StateMachine<GoalKeeper>& machine = *keeper->GetFSM();
    switch (telegram.msg) {
        case M::Msg_RunToPursitBall:
            // A steal under way is not started again.
            if (machine.GetCurrentState() != StealBall::GetInstance()) machine.ChangeState(StealBall::GetInstance());
            // The answer is the same whether the steal has just begun or was already under way.
            return true;
        case M::Msg_ReadyToShoot:
            // He does not shoot: he plays it long instead.
            keeper->GetGKIsLongPass(keeper->m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver);
            // The receiver is passed on before the change of state, so that it has taken effect by
            // the time ReadyToPass is entered.
            machine.ChangeState(ReadyToPass::GetInstance());
            return true;
        default:
            // When the map has no answer for the message its result is empty, and value_or turns
            // that into false.
            return ApplyTelegramMap(machine, kRows, telegram.msg).value_or(false);
    }
}

}  // namespace GoalKeeperStates
