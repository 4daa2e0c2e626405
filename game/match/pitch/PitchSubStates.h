#pragma once
// The sub-steps of the pitch phases, kept in the pitch entity's record so that a restored snapshot
// resumes a phase mid-way.

// The restart GameServe opens next.
enum class ServeType : int { MiddleServe = 0, EdgeServe = 1, CornerServe = 2, GoalServe = 3 };

// The walk-on.
enum class PitchStartState : int {
    wait = 0,
    walk = 1,
    walkShow = 2,
    BeforeShowMyTeamTime = 3,
    ShowMyTeam = 4,
    BeforeOpponentsTeamTime = 5,
    ShowOpponentsTeam = 6,
};

// Ball out of play and goals.
enum class GameBallOutSubStates : int { wait = 0, playAnimation = 1, GoToServe = 2, PlayBack = 3 };

enum class GameFouledStates : int {
    InitState = 0,
    LetJudgeRunToArroundShowCard = 1,
    WaitingSomeTime = 2,
    FinishedFouled = 3,
};

enum class OffsideStates : int {
    SetPlayerToOffsidePos = 0,
    MoveCameraAndShowBackGround = 1,
    WaitToDrawLine = 2,
    FinishedOffside = 3,
};

enum class GamePenaltyShootoutStates : int {
    InitState = 0,
    ResetPenaltyParameter = 1,
    PenaltyServing = 2,
    ServingOver = 3,
    PenaltyOver = 4,
};

// The tutorial match.
enum class GameTutorialSubStates : int {
    StepOne_InitState = 0,
    StepTwo_WaitingServe = 1,
    StepThree_HasServe = 2,
    StepFour_ShowingDragRock = 3,
    StepFour_HasTouchRock = 4,
    StepFive_WaitingTouchPassButton = 5,
    StepSix_WaitingTouchShootButton = 6,
    StepSix_AfterShootingLetSoccerFly = 7,
    StepSeven_WaitingOppsServe = 8,
    StepSeven_OppsHasGetBall = 9,
    StepEight_WaitingPlayerReach = 10,
    StepEight_WaitingTouchSwitchButton = 11,
    StepNine_WaitingTouchSlidingButton = 12,
    StepNine_WaitingSliding = 13,
    StepTen_ShowHello = 14,
    StepTen_FinishTutorial = 15,
};
