#pragma once
// STAND-IN until the user's corners, free kicks and penalties exist: the user's side's scripted
// taker. After the delays of the computer's taker for the restart it plays the ball into its own
// side's half, so that the half can be whistled off, and reports the restart
// taken with Msg_HasKickedOff. A penalty is shot at the goal, aimed by a recorded draw that
// sometimes misses, and reported with Msg_GamePenaltiesHasShoot.

#include "game/match/framework/FlexibleTimeController.h"

class SoccerTeamEntity;

class StandInTaker {
public:
    enum class Restart : int { Corner = 0, FreeKick = 1, Penalty = 2 };

    // The taker's progress, kept in the team entity's record.
    struct Data {
        Restart restart = Restart::Corner;
        // The wait in progress; the kick has been made once it reaches the restart's wait count;
        // -1 while no restart is being taken.
        int step = -1;
        FlexibleTimeController timer;
    };

    static void Start(SoccerTeamEntity& entity, Restart restart);
    // One logic step of the restart being taken.
    static void Step(SoccerTeamEntity& entity);
    static void Stop(SoccerTeamEntity& entity);
};
