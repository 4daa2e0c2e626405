// The control states around open play: the global state, the offside stop and the state without
// a footballer to move.
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/MessageSendTarget.h"
#include "game/match/framework/Telegram.h"
#include "game/team/SoccerTeam.h"

namespace MyControlPlayerStates {

bool GlobalPlayerState::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    switch (msg.msg) {
        case MessageType::Msg_HasKickedOff: {
            // With no controlled footballer TeamOf gives null, and that counts as not in
            // possession, so the user then goes to RunWithoutBall.
            const SoccerTeam* team = ControlStateSupport::TeamOf(owner);
            const bool inPossession = team != nullptr && team->InControl();
            // The cast gives both arms of the conditional one pointer type; without it two
            // singletons of different classes would not compile here.
            owner->GetFSM()->ChangeState(inPossession ? static_cast<ControlState*>(RunToReceiveBall::GetInstance())
                                                      : RunWithoutBall::GetInstance());
            return true;
        }
        case MessageType::Msg_GoalKeeperGetTheBall:
            owner->GetFSM()->ChangeState(UnControlledState::GetInstance());
            return true;
        default:
            return false;
    }
}

void HasOffside::Enter(MyControlPlayer* owner) {
    // StandStill uses the footballer without a check of its own, so this test has to come before
    // it.
    if (owner->ControlledPlayer() != nullptr) ControlStateSupport::StandStill(owner);
}

bool UnControlledState::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    // The click goes on to the blue team with this owner as its sender. The result stays false for
    // a forwarded click too, so the state never reports a telegram as handled.
    if (msg.msg == MessageType::Msg_ClickedA || msg.msg == MessageType::Msg_ClickedB)
        MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_BlueTeam, owner->ID(), msg.msg);
    return false;
}

}  // namespace MyControlPlayerStates
