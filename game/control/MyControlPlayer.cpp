/*
 * Ties the user's control to one footballer at a time through a state machine that is started at
 * the handover and dropped on release. Without a machine, updates do nothing and messages count as
 * unhandled.
 */
#include "game/control/MyControlPlayer.h"

#include "game/control/MyControlPlayerStates.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/player/Player.h"

MyControlPlayer::MyControlPlayer(Player* controlPlayer, State<MyControlPlayer>* startState,
                                 PlayingControlObject* playingControl) {
    m_dMyControlePlayerData.controlPlayer = controlPlayer;
    m_dMyControlePlayerData.playingControl = playingControl;
    if (controlPlayer != nullptr && startState != nullptr) StartMachine(startState);
}

// Reuses an existing machine, so record copies sharing it see the new state too; the state it
// replaces gets no Exit call here.
void MyControlPlayer::StartMachine(State<MyControlPlayer>* state) {
    if (!m_dMyControlePlayerData.m_pStateMachine) {
        m_dMyControlePlayerData.m_pStateMachine = std::make_shared<StateMachine<MyControlPlayer>>(this);
    }
    StateMachine<MyControlPlayer>& machine = *m_dMyControlePlayerData.m_pStateMachine;
    machine.SetGlobalState(MyControlPlayerStates::GlobalPlayerState::GetInstance());
    machine.SetCurrentState(state);
    if (state != nullptr) state->Enter(this);
}

void MyControlPlayer::MyUpdate() {
    if (GetFSM() != nullptr) GetFSM()->Update();
}

bool MyControlPlayer::HandleMessage(const Telegram& msg) { return GetFSM() != nullptr && GetFSM()->HandleMessage(msg); }

void MyControlPlayer::SetControlPlayer(Player* player, State<MyControlPlayer>* state) {
    MyControlePlayerData& data = m_dMyControlePlayerData;
    if (player == nullptr) return;
    // The same footballer keeps his running machine, and a repeated request for its current state
    // does not enter that state again.
    if (player == data.controlPlayer && GetFSM() != nullptr) {
        player->SetIsControlled();
        if (!GetFSM()->IsInState(state)) GetFSM()->ChangeState(state);
        return;
    }
    // Release comes before marking: if the same footballer returns without a machine, he still
    // ends up controlled.
    if (data.controlPlayer != nullptr) data.controlPlayer->SetUnControlled();
    data.controlPlayer = player;
    player->SetIsControlled();
    StartMachine(state);
    if (data.playingControl != nullptr) data.playingControl->ShowPlayerName(player);
}

void MyControlPlayer::SetUncontrolPlayer() {
    if (!m_dMyControlePlayerData.m_pStateMachine) return;
    m_dMyControlePlayerData.controlPlayer = nullptr;
    // Gives up only this record's share; a snapshot holding a copy keeps the machine alive.
    m_dMyControlePlayerData.m_pStateMachine.reset();
}
