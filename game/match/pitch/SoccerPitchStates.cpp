/*
 * Turns the telegrams that reach the pitch entity in any phase into phase changes, and finds the
 * state object that runs a given phase. The handler only names a pitch_state value to
 * SoccerPitch::ChangePitchState, while StateOf maps such a value to its singleton. Neither keeps
 * progress of its own.
 */
#include "game/match/pitch/SoccerPitchStates.h"

#include <array>

#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"

namespace SoccerPitchStates {

bool GlobalSoccerPitchState::OnMessage(SoccerPitchEntity* pitchEntity, const Telegram& telegram) {
    SoccerPitch* pitch = pitchEntity->m_dSoccerPitchEntityData.pitch;
    switch (telegram.msg) {
        case MessageType::Msg_GamePause:
            pitch->ChangePitchState(pitch_state::GamePause);
            return true;
        case MessageType::Msg_GamePlaying:
            pitch->ChangePitchState(pitch_state::GamePlaying);
            return true;
        case MessageType::Msg_HasKickedOff:
            // The tutorial takes the kick-off telegram as a step of its own, so here it is neither
            // passed on nor allowed to start open play. Otherwise the footballers are told before
            // the phase changes.
            if (pitch->m_dMatchState.pitch.pitchCurrentState != pitch_state::GameTutorial) {
                MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_Pitch, pitchEntity->ID(),
                                                              MessageType::Msg_HasKickedOff);
                pitch->ChangePitchState(pitch_state::GamePlaying);
            }
            return false;
        case MessageType::Msg_SlidingFouled:
            pitch->ChangePitchState(pitch_state::GameFouled);
            return false;
        case MessageType::Msg_HasOffside:
            pitch->ChangePitchState(pitch_state::GameOffside);
            return false;
        default:
            return false;
    }
}

State<SoccerPitchEntity>* StateOf(int pitchState) {
    // The position in the table is the phase's value, so the order has to match pitch_state and a
    // new phase needs its row at its own index. StateOf(2) gives GamePlaying; -1 and 17 give null.
    static const std::array<State<SoccerPitchEntity>*, 17> states{
        GameStartState::GetInstance(),       GameServe::GetInstance(),
        GamePlaying::GetInstance(),          GameBallKickOut::GetInstance(),
        GameEdgeReserve::GetInstance(),      GameMiddleReserve::GetInstance(),
        GameCornerReserve::GetInstance(),    GameGoalReserve::GetInstance(),
        GameIndirectFreeKick::GetInstance(), GameDirectFreeKick::GetInstance(),
        GamePenalties::GetInstance(),        GamePenaltyShootout::GetInstance(),
        GamePause::GetInstance(),            GameOver::GetInstance(),
        Offside::GetInstance(),              GameFouled::GetInstance(),
        GameTutorial::GetInstance(),
    };
    if (pitchState < 0 || pitchState >= static_cast<int>(states.size())) return nullptr;
    return states[static_cast<size_t>(pitchState)];
}

}  // namespace SoccerPitchStates
