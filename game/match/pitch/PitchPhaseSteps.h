#pragma once
// The match-side steps the phases share: telegrams to the sides and the officials, placing the
// ball, a new replay snapshot, the input entity's state, handing the user a footballer, the side
// in control and the ball-out test.

#include "engine/core/Vector3.h"
#include "game/match/framework/MessageType.h"
#include "game/match/framework/State.h"
#include "game/team/TeamColor.h"

class InputEntity;
class MyControlPlayer;
class MyPlayerBase;
class Player;
class SoccerPitch;
class SoccerPitchEntity;
class SoccerTeam;

class PitchPhaseSteps {
public:
    static SoccerPitch& PitchOf(SoccerPitchEntity* entity);

    // Sender 0, to the side's entity or to an official's.
    static void TellTeam(const SoccerTeam* team, MessageType msg);
    static void TellReferee(const Player* referee, MessageType msg);
    // The restart telegram to the serving side, then to the other.
    static void TellServingSideFirst(const SoccerPitch& pitch, MessageType msg);

    // The kick-off spot: the centre spot's ball place with the kick-off clip's ball offset.
    static engine::Vector3 KickOffSpot();
    static void PlaceBall(SoccerPitch& pitch, const engine::Vector3& spot);
    // The kept snapshots go and a new one is taken at the next step, so a replay never goes back
    // past a restart.
    static void NewSnapshot(SoccerPitch& pitch);
    // The input entity goes to that state unless it is in it already.
    static void UseInput(const SoccerPitch& pitch, State<InputEntity>* state);

    static bool BlueServes(const SoccerPitch& pitch);
    // The side in control and the last to touch the ball become the serving side.
    static void GiveControlToServingSide(SoccerPitch& pitch);
    // The user takes the blue taker in takerState, standing still when asked; when red serves, the
    // blue outfield footballer nearest the ball (found afresh) in waitingState, or the last of the
    // blue list when there is none. Nothing while the computer drives the blue side.
    static void HandOver(SoccerPitch& pitch, State<MyControlPlayer>* takerState, bool takerStandsStill,
                         State<MyControlPlayer>* waitingState);
    // The user takes the body in that state, standing still; nothing while the computer drives the
    // blue side.
    static void ControlStandingStill(SoccerPitch& pitch, Player* body, State<MyControlPlayer>* state);

    // True when the ball has left the playing area; then its out position and its last position in
    // play are kept.
    static bool BallLeftPlay(SoccerPitch& pitch);
    // The side of the goal the ball lies in, if it lies in one.
    static bool BallInGoalOf(const SoccerPitch& pitch, team_color& defender);

    // Reports the restart and the serving side's taker to the match's event log.
    static void ReportRestart(const SoccerPitch& pitch, const char* restart);
};
