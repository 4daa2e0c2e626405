// The global state and the states that put an official at his start spot.
#include "game/match/referee/RefereeStates.h"

#include "game/match/framework/Telegram.h"
#include "game/match/referee/Referee.h"
#include "game/match/referee/RefereeStartSpot.h"
#include "game/player/Player.h"

namespace RefereeStates {

namespace {

// The role picks the spot, so one call serves all three officials. Of the stored Euler angles only
// y is passed on, which turns him about the vertical axis. Without a body nothing is placed and no
// clip starts.
void StandAtStartSpot(Referee* referee) {
    const RefereeStartSpot spot = RefereeStartSpot::Of(referee->Role());
    Player* body = referee->Body();
    if (body == nullptr) return;
    body->SetPosition(spot.position);
    body->SetRotation(spot.rotation.y);
    referee->PlayAnimation(animation_type::Run_idle);
}

}  // namespace

// The result is true only for the walk-on and for a serve that moves an assistant. The four signal
// telegrams also change the state but return false, so false does not mean that nothing happened.
bool GlobalPlayerState::OnMessage(Referee* referee, const Telegram& telegram) {
    StateMachine<Referee>& machine = *referee->GetFSM();
    switch (telegram.msg) {
        case MessageType::Msg_GameServe:
            if (referee->Role() == PlayerRole::top_referee) {
                machine.ChangeState(TopLeftRefereeMoves::GetInstance());
                return true;
            }
            if (referee->Role() == PlayerRole::down_referee) {
                machine.ChangeState(DownRefereeMoves::GetInstance());
                return true;
            }
            // The main referee has no running state for a serve: he keeps the state he is in.
            return false;
        case MessageType::Msg_WalkToPitch:
            machine.ChangeState(WalkToPitch::GetInstance());
            return true;
        // From here on the role is not checked, so whichever official receives one of these
        // telegrams enters its state.
        case MessageType::Msg_HasOffside:
            machine.ChangeState(Offside::GetInstance());
            return false;
        case MessageType::Msg_RefereeOutOfBounds:
            machine.ChangeState(OutOfBounds::GetInstance());
            return false;
        case MessageType::Msg_RefereeCornerBall:
            machine.ChangeState(CornerBall::GetInstance());
            return false;
        case MessageType::Msg_RefereeUpCard:
            machine.ChangeState(UpCard::GetInstance());
            return false;
        default:
            return false;
    }
}

void GameStartState::Enter(Referee* referee) { StandAtStartSpot(referee); }

void WalkToPitch::Enter(Referee* referee) { StandAtStartSpot(referee); }

}  // namespace RefereeStates
