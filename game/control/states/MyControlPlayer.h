#pragma once
// The user-control entity: holds the footballer the user steers and its control state machine.
// Made with no footballer, it has no machine until control is first handed over. The input
// entity's joystick calls write the match's stick record (MatchState's rockPara), which the body's
// steering reads; the buttons arrive as telegrams.

#include "engine/core/Vector3.h"
#include "game/control/states/MyControlePlayerData.h"
#include "game/match/framework/MyBaseGameEntity.h"

class SoccerPitch;
struct MatchState;

class MyControlPlayer : public MyBaseGameEntity {
public:
    MyControlPlayer(Player* controlPlayer, State<MyControlPlayer>* startState, PlayingControlObject* playingControl);

    // One logic step: runs the control state machine when there is one.
    void MyUpdate();
    bool HandleMessage(const Telegram& msg) override;
    // Hands control to a footballer in the given state. The footballer already controlled is
    // marked again and changes state when the state differs; another one is taken over from the
    // previous one and enters the state without the old state's Exit, and its name is shown.
    void SetControlPlayer(Player* player, State<MyControlPlayer>* state);
    // Forgets the controlled footballer and the machine (no Exit runs).
    void SetUncontrolPlayer();
    StateMachine<MyControlPlayer>* GetFSM() const { return m_dMyControlePlayerData.m_pStateMachine.get(); }
    Player* ControlledPlayer() const { return m_dMyControlePlayerData.controlPlayer; }
    // The controlled footballer's pitch, or the running one while nobody is controlled.
    SoccerPitch* Pitch() const;
    // The match's record, through the controlled footballer: his pitch's, or the process-wide one
    // while nobody is controlled.
    MatchState& Match() const;

    // The joystick of one logic step: a touch began (Msg_FirstTouchRock to this entity), the
    // finger at a screen angle (degrees clockwise from screen-up) and offset, the touch ended
    // (Msg_EndTouchRock). The stick's world angle is (270 + screen angle) mod 360.
    void SetFirstTouchTheRock();
    void MoveTouchTheRock(float screenAngle, engine::Vector2 realDistance, bool rockOut, bool rockSentive);
    void EndTouchTheRock();

    MyControlePlayerData m_dMyControlePlayerData;

private:
    // Sets up a machine with the control states' global state and `state` entered as its current one.
    void StartMachine(State<MyControlPlayer>* state);
    void TellItself(MessageType msg);
};
