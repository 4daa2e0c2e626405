#pragma once
// A referee's AI entity: the two assistants and the main referee, each with his own state machine
// over the referee states. For now a referee is built in his start state, which puts him at his
// start spot; his patrols and signals follow with the referee states.

#include <any>
#include <string>

#include "game/player/MyPlayerBase.h"
#include "game/player/RoleStateMachine.h"

class Referee : public MyPlayerBase {
public:
    // Built on line 0 with the base x in the middle; enters the start state at once.
    Referee(int playerID, SoccerTeam* home_team, State<Referee>* start_state, Player* player, PlayerRole role,
            int standIndex, StandLeftOrRight _standLeftOrRight, PlayerCustom playerCustom,
            PlayerFourPosition playerFourPosition, const std::string& CurrentStandPosName);

    bool HandleMessage(const Telegram& msg) override { return m_pStateMachine.HandleMessage(msg); }
    void Update() override { m_pStateMachine.Update(); }
    void SaveCurrentStateAndMachine(std::any& machine, std::any& currentState) override {
        m_pStateMachine.Save(machine, currentState);
    }
    void ReadCurrentStateAndMachine() override { m_pStateMachine.Read(m_dMyPlayerBaseData); }
    StateMachine<Referee>* GetFSM() const { return m_pStateMachine.Get(); }

    // The match controller, taken when the referee is built.
    SoccerPitch* pitch = nullptr;

private:
    RoleStateMachine<Referee> m_pStateMachine;
};
