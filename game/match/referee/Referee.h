#pragma once
// An official on the pitch: the top assistant patrols the touchline at x = -35 in the half z < 0,
// the bottom assistant the one at x = 35 in the half z > 0, and the main referee, hidden until a
// foul, runs to the fouler and shows the card. The role entity InitPlayer builds for a body made
// from "Prefab/referee"; the pitch states drive it by telegram, and it reports the end of the
// card sequence through the foul record's beginServeTag.

#include <string>

#include "engine/core/Vector3.h"
#include "game/match/referee/UpCardStates.h"
#include "game/player/AnimationType.h"
#include "game/player/RoleEntity.h"

// The signal a referee holds up.
enum class ShowWhichTool : int { Null = 0, Flag = 1, YellowCard = 2, RedCard = 3 };

class Referee : public RoleEntity<Referee> {
public:
    // Built on line 0 with the base x in the middle; enters the start state at once
    // (RefereeStates::GameStartState for every official).
    Referee(int playerID, SoccerTeam* home_team, State<Referee>* start_state, Player* player, PlayerRole role,
            int standIndex, StandLeftOrRight _standLeftOrRight, PlayerCustom playerCustom,
            PlayerFourPosition playerFourPosition, const std::string& CurrentStandPosName);

    // The first footballer, blue side first and each side in list order, strictly within radius
    // of destination; none when nobody is that close.
    MyPlayerBase* HasClosetPlayer(float radius, const engine::Vector3& destination) const;
    // Shows one of the body's signals, the flag or a card, and hides the others; Null hides all.
    void ShowWhichTools(ShowWhichTool showWhichCard);
    // Plays the kind on the body's animation controller (nothing on a body without one).
    void PlayAnimation(animation_type type);

    // The match controller, taken through the official's side when he is built.
    SoccerPitch* pitch = nullptr;
    // The step of the main referee's card sequence; not part of a snapshot, so a replay does not
    // take a card sequence back.
    UpCardStates currentUpCardState = UpCardStates::InitState;
};
