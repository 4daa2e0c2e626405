/*
 * Gives the states a fixed set of small integers for recording how far a footballer has got, or
 * which variant of an action was chosen for him. They are scoped enumerations over int, so a value
 * of one cannot be assigned to another or used as a plain number without a cast. Each numbers its
 * values from 0 without gaps, so a value-initialised field reads as the first name in its list.
 * Inserting or reordering names changes what a zeroed field means.
 */
#pragma once
// The phases the behaviour and keeper states keep for each footballer in his record: the states
// themselves are shared by every footballer, so a footballer's progress through a state lives here.

enum class GK_CurrentMoveState : int { Idle = 0, MoveLeft = 1, MoveRight = 2, MoveForward = 3, MoveBack = 4, Run = 5 };
enum class CommonGameCornerNotServeState : int {
    WaitTime = 0,
    NotifyAttackPlayerRun = 1,
    NotifyDefendPlayerRun = 2,
    AfterRun = 3,
};
// Zero is a real turn here, not an unset mark: a value-initialised field already reads as
// turnLeft, so it says nothing until a turn has been chosen.
enum class TurnType : int { turnLeft = 0, turnRight = 1, turnBack = 2 };
enum class DribbleTurnStates : int { InitState = 0, PlayAnimation = 1, AfterTurn = 2 };
// Holds four values, 0 to 3, so a table or range check over it needs room for EndState as well.
enum class ThreeStates : int { BeginState = 0, RunningState = 1, DecelerateState = 2, EndState = 3 };
enum class ServeState : int {
    initServe = 0,
    beforeServe = 1,
    beginServe = 2,
    reachBallServe = 3,
    aniReturnServe = 4,
    overServe = 5,
};
enum class GameIndirectFreeKickStates : int { InitState = 0, Waiting = 1, PlayShootAnimation = 2, Finish = 3 };
enum class MiddleServeState : int { Wait = 0, PlayKickOffAni = 1, HitBall = 2, KickOffOver = 3 };
enum class ShootType : int {
    RunShootFront = 0,
    RunShootBack = 1,
    IdleShootFront = 2,
    IdleShootBack = 3,
    PassFrontSlowSpeed = 4,
};
enum class ShootStates : int { InitState = 0, PlayAnimation = 1, EndState = 2 };
// Unlike TurnType, this list keeps 0 for no choice, so a value-initialised field can be told apart
// from a chosen stop.
enum class UseWitchAnimation : int { Null = 0, LowStopBall = 1, HighStopBall = 2, ChestStopBall = 3 };
enum class ReceiveBallStates : int {
    Init = 0,
    RunTodestination = 1,
    StopBall = 2,
    ChaseBall = 3,
    Wait = 4,
    FinishReceive = 5,
};
// Shares the names Init and Wait with ReceiveBallStates under other numbers: 2 is Wait here but
// StopBall there, where Wait is 4. A cast through int between the two would change the phase.
enum class ReceiveBallStopBallStates : int {
    Init = 0,
    RunToBall = 1,
    Wait = 2,
    PlayReachAni = 3,
    PlayReachAniEnd = 4,
    PlayAfterAni = 5,
};
enum class PlayDropDownAnimaition : int {
    InitState = 0,
    PlayDownAimation = 1,
    PlayUpAnimaition = 2,
    BeStealed = 3,
    NotBeStealed = 4,
    foulled = 5,
};
enum class SlidingState : int { SlidingBefore = 0, SlidingDown = 1, SlidingUp = 2, SlidingOver = 3 };
enum class CatchBallCommonStates : int {
    initState = 0,
    runToDestination = 1,
    waitBallArrive = 2,
    playAnimaition = 3,
    reachTouchBall = 4,
    playRestAnimation = 5,
    finishCatchBall = 6,
};
// A value-initialised field reads as CatchedBall, so the outcome has to be written before it is
// read.
enum class PushBallType : int { CatchedBall = 0, PushedBall = 1, NotTouchBall = 2 };
enum class PickBallTypes : int {
    PickUpLowBall = 0,
    PickUpMiddleBall = 1,
    PickUpHighBall = 2,
    PushHighBall = 3,
    PushLeftDownBall = 4,
    PushLeftUpBall = 5,
    PushRightDownBall = 6,
    PushRightUpBall = 7,
};
enum class UseWitchThrowBallAnimation : int { ThrowBallLow = 0, ThrowBallHigh = 1, ThrowBallKick = 2 };
enum class ThrowBallStates : int {
    ReactionTime = 0,
    RunToDestination = 1,
    ReadyToThrowBall = 2,
    IsThrowingAni = 3,
    AfterThrowingAni = 4,
    FinishThrowingAni = 5,
};
// The computer keeper's goal kick; the keeper does not use reachShootPos.
enum class goalReserveState : int { beforeShoot = 0, wait = 1, isRunning = 2, reachShootPos = 3, afterHit = 4 };
enum class GK_PushOrPickBallStates : int {
    InitState = 0,
    RunTodestination = 1,
    PlayReachAnimation = 2,
    WhenReachBall = 3,
    PlayAfterAnimation = 4,
    FinishAnimaition = 5,
};
enum class WalkState : int { WalkToPosition1 = 0, WalkToPosition2 = 1, ArriveDesIdle = 2 };
enum class StealBallStates : int { InitState = 0, GoToStealBall = 1, FollowDribblerClosest = 2 };
enum class BeStealState : int {
    InitState = 0,
    PlayAnimationBeStealed = 1,
    NotPlayAnimationDecTime = 2,
    AfterAnimaitionWaitingTime = 3,
    FinshedBeStealedState = 4,
};
