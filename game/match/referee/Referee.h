#pragma once
// An official on the pitch: the top assistant patrols the touchline at x = -35 in the half z < 0,
// the bottom assistant the one at x = 35 in the half z > 0, and the main referee, hidden until a
// foul, runs to the fouler and shows the card. The role entity of a body made from
// "Prefab/referee"; the pitch states drive it by telegram, and it reports the end of the card
// sequence through the foul record's beginServeTag.

#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "game/match/framework/StateMachine.h"
#include "game/player/MyPlayerBase.h"

class SoccerPitch;

// The signal a referee holds up.
enum class ShowWhichTool : int { Null = 0, Flag = 1, YellowCard = 2, RedCard = 3 };

class Referee : public MyPlayerBase {
public:
    // Builds the entity on Z line 0 and enters start_state at once (RefereeStates::GameStartState
    // for every official).
    Referee(int playerID, SoccerTeam* home_team, State<Referee>* start_state, Player* player, PlayerRole role,
            int standIndex, PlayerFourPosition playerFourPosition, const std::string& CurrentStandPosName);
    ~Referee() override;

    bool HandleMessage(const Telegram& msg) override;
    // Runs the state machine: the global state, then the current one.
    void Update() override;
    StateMachine<Referee>* GetFSM() const { return m_pStateMachine.get(); }

    // The first footballer, blue side first and each side in list order, strictly within radius
    // of destination; none when nobody is that close.
    MyPlayerBase* HasClosetPlayer(float radius, const engine::Vector3& destination) const;
    // Shows one of the body's signals and hides the others (Null hides them all). The body has
    // no flag object, so Flag only hides the cards.
    void ShowWhichTools(ShowWhichTool showWhichCard);

    // The match controller, taken when the official is built.
    SoccerPitch* pitch = nullptr;

private:
    std::unique_ptr<StateMachine<Referee>> m_pStateMachine;
};
