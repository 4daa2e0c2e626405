#pragma once
// The phase of a match: the current state of the pitch entity's state machine. The class of
// GameOffside is named Offside.

enum class pitch_state : int {
    GameStartState = 0,
    GameServe = 1,
    GamePlaying = 2,
    GameBallKickOut = 3,
    GameEdgeReserve = 4,
    GameMiddleReserve = 5,
    GameCornerReserve = 6,
    GameGoalReserve = 7,
    GameIndirectFreeKick = 8,
    GameDirectFreeKick = 9,
    GamePenalties = 10,
    GamePenaltyShootout = 11,
    GamePause = 12,
    GameOver = 13,
    GameOffside = 14,
    GameFouled = 15,
    GameTutorial = 16,
};

// The phase's name as the enumeration spells it ("GameServe"); "unknown" for a value outside it.
const char* PitchStateName(pitch_state state);
