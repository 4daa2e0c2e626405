#pragma once
// The shape every outfield role class shares: the MyPlayerBase part, its own state machine over
// the role's state family, and the replay hooks. Each role class is this template with the role's
// own rules as its parameter (CenterBack is OutfieldRole<CenterBackRules>), so every role class
// is a type of its own with state singletons of its own; the rules types are where each role's
// stand points and x-base reset belong.

#include <any>
#include <string>

#include "game/player/MyPlayerBase.h"
#include "game/player/RoleStateMachine.h"
#include "game/roles/template/OutfieldRoleStates.h"

template <class Rules>
class OutfieldRole final : public MyPlayerBase {
public:
    // The MyPlayerBase part from the arguments, then the machine in the start state under the
    // family's global state; the start state is entered at once.
    OutfieldRole(int playerID, SoccerTeam* home_team, State<OutfieldRole>* start_state, Player* player, PlayerRole role,
                 int standIndex, int whichZLineIndex, float xBaseStandPos, StandLeftOrRight _standLeftOrRight,
                 PlayerCustom playerCustom, PlayerFourPosition playerFourPosition,
                 const std::string& CurrentStandPosName)
        : MyPlayerBase(playerID, player, home_team, role, standIndex, whichZLineIndex, xBaseStandPos, _standLeftOrRight,
                       playerCustom, playerFourPosition, CurrentStandPosName),
          m_pStateMachine(this, start_state, OutfieldRoleStates::GlobalPlayerState<OutfieldRole>::GetInstance()) {
        m_dMyPlayerBaseData.m_pPlayer = player;
        m_dMyPlayerBaseData.m_PlayerRole = role;
        m_pStateMachine.EnterCurrentState(this);
    }

    bool HandleMessage(const Telegram& msg) override { return m_pStateMachine.HandleMessage(msg); }
    void Update() override { m_pStateMachine.Update(); }
    void SaveCurrentStateAndMachine(std::any& machine, std::any& currentState) override {
        m_pStateMachine.Save(machine, currentState);
    }
    void ReadCurrentStateAndMachine() override { m_pStateMachine.Read(m_dMyPlayerBaseData); }
    StateMachine<OutfieldRole>* GetFSM() const { return m_pStateMachine.Get(); }

private:
    RoleStateMachine<OutfieldRole> m_pStateMachine;
};
