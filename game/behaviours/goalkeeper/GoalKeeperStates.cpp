#include "game/behaviours/goalkeeper/GoalKeeperStates.h"

#include "game/behaviours/common/TelegramStateMap.h"
#include "game/player/Player.h"

namespace GoalKeeperStates {

void GameMiddleReserve::Enter(GoalKeeper* keeper) {
    keeper->HostSharedState(TakerOrOther<CommonGameMiddleReserve, CommonGameMiddleNotReserve>(*keeper));
}

void HasOffside::Enter(GoalKeeper* keeper) { keeper->Body()->SetVelocity(engine::Vector3::zero()); }

namespace {

using M = MessageType;

constexpr TelegramRow<GoalKeeper> kRows[] = {
    {M::Msg_GameOver, &InstanceOf<GameOver, GoalKeeper>, false},
    {M::Msg_ReturnToKickOffPosition, &InstanceOf<ReturnToKickOffPlace, GoalKeeper>, true},
    {M::Msg_Defending, &InstanceOf<TeamDefending, GoalKeeper>, true},
    {M::Msg_Attacking, &InstanceOf<TeamAttack, GoalKeeper>, true},
    {M::Msg_Wait, &InstanceOf<Wait, GoalKeeper>, true},
    {M::Msg_ReceiveBall, &InstanceOf<RunToReceiceBall, GoalKeeper>, true},
    {M::Msg_Dribble, &InstanceOf<ReadyToPass, GoalKeeper>, true},
    {M::Msg_WinScores, &InstanceOf<WinScores, GoalKeeper>, true},
    {M::Msg_LoseScores, &InstanceOf<LoseScores, GoalKeeper>, true},
    {M::Msg_KickOut, &InstanceOf<KickOut, GoalKeeper>, true},
    {M::Msg_OppoentsKickOut, &InstanceOf<OppoentKickOut, GoalKeeper>, true},
    {M::Msg_GameMiddleReserve, &InstanceOf<GameMiddleReserve, GoalKeeper>, true},
    {M::Msg_GameEdgeReserve, &InstanceOf<GameEdgeReserve, GoalKeeper>, true},
    {M::Msg_HasOffside, &InstanceOf<HasOffside, GoalKeeper>, false},
};

}  // namespace

bool GlobalPlayerState::OnMessage(GoalKeeper* keeper, const Telegram& telegram) {
    return ApplyTelegramMap(*keeper->GetFSM(), kRows, telegram.msg).value_or(false);
}

}  // namespace GoalKeeperStates
