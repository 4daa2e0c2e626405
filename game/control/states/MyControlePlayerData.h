#pragma once
// The user-control entity's record, a copyable value: the controlled body (none when released),
// the scene's marker front, the control state machine (shared by the copies), and what every
// control state keeps per footballer: scratch points and velocities, the clip times with their
// nine timers, the phases and flags. Copies have timers of their own. A replay snapshot
// (Snapshot) also remembers the machine's current state, which ResumeStateAndStaticData puts
// back; a snapshot taken while no footballer was controlled has no machine to put back.

#include <memory>

#include "engine/core/Vector3.h"
#include "game/control/states/MyControlPlayerPhases.h"
#include "game/match/framework/FlexibleTimeController.h"
#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"
#include "game/player/AnimationType.h"

namespace engine {
class Object;
}
class MyControlPlayer;
class MyPlayerBase;
class Player;
class PlayingControlObject;
class SoccerBall;

struct MyControlePlayerData {
    // A copy for a replay snapshot: the same machine, its current state remembered.
    MyControlePlayerData Snapshot() const;
    // Puts the remembered state back into the machine, without Exit or Enter.
    void ResumeStateAndStaticData() const;

    std::shared_ptr<StateMachine<MyControlPlayer>> m_pStateMachine;
    // Filled only in snapshots.
    State<MyControlPlayer>* m_dCurrentState = nullptr;
    PlayingControlObject* playingControl = nullptr;
    Player* controlPlayer = nullptr;

    // Pitch-plane vectors (metres, metres per second).
    engine::Vector3 goalFacing;
    engine::Vector3 subSpeed;
    engine::Vector3 ballTempPos;
    engine::Vector3 ballOffset;
    engine::Vector3 moveSpeed;
    engine::Vector3 decelerate;
    engine::Vector3 speed;
    engine::Vector3 hitDir;
    engine::Vector3 runToDesination;
    engine::Vector3 ballReachPos;
    engine::Vector3 ballReachVel;
    engine::Vector3 standPos;
    engine::Vector3 endPos;
    engine::Vector3 AniOffset;

    SoccerBall* ball = nullptr;
    engine::Object* HeadPoint = nullptr;
    MyPlayerBase* receiver = nullptr;
    MyPlayerBase* beforeReceiver = nullptr;

    FlexibleTimeController commonTimeRegulator;
    FlexibleTimeController commonUpdateTimeRegulator;
    FlexibleTimeController animationSumTimeReg;
    FlexibleTimeController animationReachKickTimeReg;
    FlexibleTimeController animationMoveBeginTimeReg;
    FlexibleTimeController animationMoveEndTimeReg;
    FlexibleTimeController animationTurnBeginTimeReg;
    FlexibleTimeController animationTurnEndTimeReg;
    FlexibleTimeController animationFinshTimeRed;

    SlidingState slidingState = SlidingState::SlidingBefore;
    TurnType turnType = TurnType::turnLeft;
    DribbleTurnStates currentDribbleTurnState = DribbleTurnStates::InitState;
    ThreeStates moveState = ThreeStates::BeginState;
    ThreeStates turnState = ThreeStates::BeginState;
    animation_type aniType{};
    DribbleStopBallStates currentDribbleStopBallState = DribbleStopBallStates::InitState;
    ShootType shootType = ShootType::RunShootFront;
    ShootStates currentShootStates = ShootStates::InitState;
    UseWitchAnimation useWitchAnimation = UseWitchAnimation::Null;
    ReceiveBallStates currentReceiveState = ReceiveBallStates::Init;
    ReceiveBallStopBallStates currentStopBallState = ReceiveBallStopBallStates::Init;
    MiddleServeState currentKickOffState = MiddleServeState::Wait;
    EdgeKickOffState currentEdgeKickOffState = EdgeKickOffState::WaitKickOff;
    goalReserveState currentServeState = goalReserveState::beforeShoot;
    WitchSide useWitchSide = WitchSide::left;
    CatchBallCommonStates currentCatchBallCommonStates = CatchBallCommonStates::initState;
    GameIndirectFreeKickStates currentGameIndirectFreeKickState = GameIndirectFreeKickStates::InitState;
    SlidingBallStates currentSlidingBallStates = SlidingBallStates::TouchNothing;
    BeStealState currentBeStealedState = BeStealState::InitState;

    bool SlidingTouchedBall = false;
    bool changerPlayer = false;
    bool hasKickBall = false;
    bool CanReachPlayer = false;
    bool isLeft = false;
    bool clickedAorB = false;
    bool isServer = false;
    bool CanReachHighest = false;

    // Seconds of logic time; angles in degrees of the stick's world compass.
    float runTime = 0.0f;
    float ballReachTime = 0.0f;
    float animationSumTime = 0.0f;
    float animationReachKickTime = 0.0f;
    float animationMoveBeginTime = 0.0f;
    float animationMoveEndTime = 0.0f;
    float animationTurnBeginTime = 0.0f;
    float animationTurnEndTime = 0.0f;
    float animationFinshTime = 0.0f;
    float desAngle = 0.0f;
    float turnSpeed = 0.0f;
    float turnAngle = 0.0f;
    float endAngle = 0.0f;
    float animationReachTime = 0.0f;
    float animationAfterTime = 0.0f;
    // The header's wait before his clip starts.
    float waitTime = 0.0f;
    // Never set: the receive clip's corrections stay 0.
    float MaxXZoffset = 0.0f;
    float MinYoffset = 0.0f;
    float MaxYoffset = 0.0f;
    int rearguardNumber = 0;
};
