/*
 * Turns the telegrams a side receives into changes of its state machine. A telegram first passes
 * the restart test, which may clear the team's pending pass and shot, and is then looked up in the
 * phase table to find the state it leads to. The restart test and the table are separate lists, so
 * a new restart telegram needs an entry in both.
 */
#include "game/team/SoccerTeamStates.h"

#include "game/behaviours/common/TelegramStateMap.h"
#include "game/match/framework/Telegram.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"

namespace SoccerTeamStates {

namespace {

using M = MessageType;
using E = SoccerTeamEntity;

// Rows hold the address of a function that supplies the state, not the state itself, which lets
// the table be a compile-time constant. Two telegrams lead to GameServe, so a keeper taking the
// ball and a serve end in the same state.
constexpr TelegramRow<E> kPhases[] = {
    {M::Msg_GameStart, &InstanceOf<GameStart, E>, false},
    {M::Msg_GameOver, &InstanceOf<GameOver, E>, false},
    {M::Msg_GameServe, &InstanceOf<GameServe, E>, false},
    {M::Msg_GoalKeeperGetTheBall, &InstanceOf<GameServe, E>, false},
    {M::Msg_HasKickedOff, &InstanceOf<GameHasKickOff, E>, false},
    {M::Msg_GameTutorial, &InstanceOf<GameTutorial, E>, false},
    {M::Msg_SlidingFouled, &InstanceOf<SlidingFouled, E>, false},
    {M::Msg_WinScores, &InstanceOf<WinScores, E>, true},
    {M::Msg_LoseScores, &InstanceOf<LoseScores, E>, true},
    {M::Msg_KickOut, &InstanceOf<KickOut, E>, true},
    {M::Msg_OppoentsKickOut, &InstanceOf<OpponentKickOut, E>, true},
    {M::Msg_GameMiddleReserve, &InstanceOf<GameMiddleReserve, E>, true},
    {M::Msg_GameEdgeReserve, &InstanceOf<GameEdgeReserve, E>, true},
    {M::Msg_GameCornerReserve, &InstanceOf<GameCornerReserve, E>, false},
    {M::Msg_GameGoalReserve, &InstanceOf<GameGoalReserve, E>, false},
    {M::Msg_GameIndirectFreeKick, &InstanceOf<GameIndirectFreeKick, E>, false},
    {M::Msg_GameDirectFreeKick, &InstanceOf<GameDirectFreeKick, E>, false},
    {M::Msg_GamePenalties, &InstanceOf<GamePenalties, E>, false},
    {M::Msg_GamePenaltyShootout, &InstanceOf<GamePenaltyShootout, E>, false},
    {M::Msg_HasOffside, &InstanceOf<OffsideShow, E>, false},
};

// Kick-outs, goals and an offside are not restarts here: they leave the pending pass and shot in
// place until the restart telegram that follows clears them.
bool IsRestart(MessageType msg) {
    switch (msg) {
        case M::Msg_GameMiddleReserve:
        case M::Msg_GameEdgeReserve:
        case M::Msg_GameCornerReserve:
        case M::Msg_GameGoalReserve:
        case M::Msg_GameIndirectFreeKick:
        case M::Msg_GameDirectFreeKick:
        case M::Msg_GamePenalties:
        case M::Msg_GamePenaltyShootout:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The pending play is cleared before the table is applied, so a restart state entered from it does
// not find the old pass or shot.
bool GlobalSoccerTeamState::OnMessage(SoccerTeamEntity* entity, const Telegram& telegram) {
    // Whatever pass or shot was pending belongs to the play that stopped.
    if (IsRestart(telegram.msg)) entity->Team().ForgetThePendingPassAndShot();
    // An empty result from the table counts as a telegram not handled.
    return ApplyTelegramMap(*entity->GetFSM(), kPhases, telegram.msg).value_or(false);
}

}  // namespace SoccerTeamStates
