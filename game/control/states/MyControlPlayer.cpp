/*
 * Keeps one footballer under the user's control and runs the state machine that acts for him.
 * Control passes through SetControlPlayer, which either changes state on the same footballer or
 * swaps him and starts the machine afresh in the given state. Logic steps and telegrams go to that
 * machine and are dropped while there is none. Joystick calls write the match's stick record, tell
 * the machine when a touch begins or ends, and drive the on-screen markers.
 */
#include "game/control/states/MyControlPlayer.h"

#include <cmath>

#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerRotatePara.h"

MyControlPlayer::MyControlPlayer(Player* controlPlayer, State<MyControlPlayer>* startState,
                                 PlayingControlObject* playingControl) {
    m_dMyControlePlayerData.controlPlayer = controlPlayer;
    m_dMyControlePlayerData.playingControl = playingControl;
    if (controlPlayer != nullptr && startState != nullptr) StartMachine(startState);
    if (const SoccerPitch* pitch = Pitch()) m_dMyControlePlayerData.ball = pitch->Ball();
}

SoccerPitch* MyControlPlayer::Pitch() const {
    const Player* body = ControlledPlayer();
    // A body without its m_player also falls back to the running pitch.
    return body != nullptr && body->m_player != nullptr ? body->m_player->Pitch() : SoccerPitch::GetInstance();
}

MatchState& MyControlPlayer::Match() const {
    return ControlledPlayer() != nullptr ? ControlledPlayer()->Match() : MatchState::Current();
}

void MyControlPlayer::StartMachine(State<MyControlPlayer>* state) {
    // One machine serves successive hand-overs; a new one is built only at first or after
    // SetUncontrolPlayer dropped it.
    if (!m_dMyControlePlayerData.m_pStateMachine) {
        m_dMyControlePlayerData.m_pStateMachine = std::make_shared<StateMachine<MyControlPlayer>>(this);
    }
    StateMachine<MyControlPlayer>& machine = *m_dMyControlePlayerData.m_pStateMachine;
    machine.SetGlobalState(MyControlPlayerStates::GlobalPlayerState::GetInstance());
    machine.SetCurrentState(state);
    if (state != nullptr) state->Enter(this);
}

// A state may drop control while it runs: the step keeps its machine alive until it returns.
void MyControlPlayer::MyUpdate() {
    if (const std::shared_ptr<StateMachine<MyControlPlayer>> running = m_dMyControlePlayerData.m_pStateMachine) running->Update();
}

bool MyControlPlayer::HandleMessage(const Telegram& msg) {
    // The local copy keeps the machine alive if handling the message drops control.
    const std::shared_ptr<StateMachine<MyControlPlayer>> running = m_dMyControlePlayerData.m_pStateMachine;
    return running && running->HandleMessage(msg);
}

void MyControlPlayer::SetControlPlayer(Player* player, State<MyControlPlayer>* state) {
    MyControlePlayerData& data = m_dMyControlePlayerData;
    if (player == nullptr) return;
    // The same footballer without a machine falls through: he is unmarked, marked again and given
    // a machine, and that order leaves him marked.
    if (player == data.controlPlayer && GetFSM() != nullptr) {
        player->SetIsControlled();
        // Handing him the state he is already in does not restart it.
        if (!GetFSM()->IsInState(state)) GetFSM()->ChangeState(state);
        return;
    }
    if (data.controlPlayer != nullptr) data.controlPlayer->SetUnControlled();
    // Set before StartMachine, because a state's Enter works on data.controlPlayer at once.
    data.controlPlayer = player;
    player->SetIsControlled();
    StartMachine(state);
    if (data.playingControl != nullptr) data.playingControl->ShowPlayerName(player);
}

void MyControlPlayer::SetUncontrolPlayer() {
    if (!m_dMyControlePlayerData.m_pStateMachine) return;
    m_dMyControlePlayerData.controlPlayer = nullptr;
    m_dMyControlePlayerData.m_pStateMachine.reset();
}

void MyControlPlayer::TellItself(MessageType msg) {
    // Goes straight to the machine, so the state has reacted before the caller's next line.
    HandleMessage(Telegram(MessageDispatcher::SEND_MSG_IMMEDIATELY, ID(), ID(), msg));
}

void MyControlPlayer::SetFirstTouchTheRock() {
    // The state gets the message while the stick record still holds its earlier values.
    TellItself(MessageType::Msg_FirstTouchRock);
    RockMovePara& rock = Match().player.rockPara;
    rock.isRocking = true;
    rock.rockSentive = false;
}

void MyControlPlayer::MoveTouchTheRock(float screenAngle, engine::Vector2, bool rockOut, bool rockSentive) {
    RockMovePara& rock = Match().player.rockPara;
    rock.isRocking = true;
    rock.rockOut = rockOut;
    rock.rockSentive = rockSentive;
    // With the fixed 270 degrees, a screen angle of 135 gives 405, which wraps to 45.
    rock.angle = std::fmod(PlayerRotatePara::fixRotation + screenAngle, 360.0f);
    Player* body = m_dMyControlePlayerData.controlPlayer;
    PlayingControlObject* markers = m_dMyControlePlayerData.playingControl;
    // The stick record is already written, so steering does not depend on the markers.
    if (body == nullptr || markers == nullptr) return;
    const bool sprint = rockOut && body->m_dPlayerData.m_pTimeController && body->m_dPlayerData.m_pTimeController->CanMaxRunning();
    markers->MoveTheRock(rock.angle, sprint);
}

void MyControlPlayer::EndTouchTheRock() {
    if (m_dMyControlePlayerData.playingControl != nullptr) m_dMyControlePlayerData.playingControl->InVisiableArrow();
    TellItself(MessageType::Msg_EndTouchRock);
    // Only the two flags are cleared; angle and rockOut keep their last values.
    RockMovePara& rock = Match().player.rockPara;
    rock.isRocking = false;
    rock.rockSentive = false;
}
