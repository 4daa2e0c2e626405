#include "game/team/SoccerTeamStates.h"

#include "game/match/framework/Telegram.h"
#include "game/team/SoccerTeamEntity.h"

namespace SoccerTeamStates {

namespace {

struct TelegramPhase {
    MessageType msg;
    State<SoccerTeamEntity>* (*state)();
    bool handled;
};

template <class S>
State<SoccerTeamEntity>* InstanceOf() {
    return S::GetInstance();
}

constexpr TelegramPhase kPhases[] = {
    {MessageType::Msg_GameStart, &InstanceOf<GameStart>, false},
    {MessageType::Msg_GameOver, &InstanceOf<GameOver>, false},
    {MessageType::Msg_GameServe, &InstanceOf<GameServe>, false},
    {MessageType::Msg_GoalKeeperGetTheBall, &InstanceOf<GameServe>, false},
    {MessageType::Msg_HasKickedOff, &InstanceOf<GameHasKickOff>, false},
    {MessageType::Msg_GameTutorial, &InstanceOf<GameTutorial>, false},
    {MessageType::Msg_SlidingFouled, &InstanceOf<SlidingFouled>, false},
    {MessageType::Msg_WinScores, &InstanceOf<WinScores>, true},
    {MessageType::Msg_LoseScores, &InstanceOf<LoseScores>, true},
    {MessageType::Msg_KickOut, &InstanceOf<KickOut>, true},
    {MessageType::Msg_OppoentsKickOut, &InstanceOf<OpponentKickOut>, true},
    {MessageType::Msg_GameMiddleReserve, &InstanceOf<GameMiddleReserve>, true},
    {MessageType::Msg_GameEdgeReserve, &InstanceOf<GameEdgeReserve>, true},
    {MessageType::Msg_GameCornerReserve, &InstanceOf<GameCornerReserve>, false},
    {MessageType::Msg_GameGoalReserve, &InstanceOf<GameGoalReserve>, false},
    {MessageType::Msg_GameIndirectFreeKick, &InstanceOf<GameIndirectFreeKick>, false},
    {MessageType::Msg_GameDirectFreeKick, &InstanceOf<GameDirectFreeKick>, false},
    {MessageType::Msg_GamePenalties, &InstanceOf<GamePenalties>, false},
    {MessageType::Msg_GamePenaltyShootout, &InstanceOf<GamePenaltyShootout>, false},
    {MessageType::Msg_HasOffside, &InstanceOf<OffsideShow>, false},
};

}  // namespace

bool GlobalSoccerTeamState::OnMessage(SoccerTeamEntity* entity, const Telegram& telegram) {
    for (const TelegramPhase& phase : kPhases) {
        if (phase.msg != telegram.msg) continue;
        entity->GetFSM()->ChangeState(phase.state());
        return phase.handled;
    }
    return false;
}

}  // namespace SoccerTeamStates
