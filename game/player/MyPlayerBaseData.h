#pragma once
// The changing state of a footballer's or referee's AI entity, a copyable value: his role, body,
// identity, team, attributes and capacities, stand parameters, restart marks, match statistics,
// marking and ball-carrier records, and the per-footballer progress of the behaviour and keeper
// states (phases, clip timers and timings, working points). References to other actors are
// non-owning; the sub state machine that hosts the behaviour states is shared by every copy.
//
// A replay snapshot (Snapshot) also remembers the sub machine's current state and the role's own
// machine with its current state; ResumeStateAndStaticData puts both back without Exit or Enter.

#include <any>
#include <memory>

#include "engine/core/Vector3.h"
#include "game/match/framework/FlexibleTimeController.h"
#include "game/match/framework/State.h"
#include "game/match/framework/StateMachine.h"
#include "game/match/referee/RefereePlayAniStates.h"
#include "game/match/tables/PlayerRole.h"
#include "game/player/AboutStandPositionParameter.h"
#include "game/player/BehaviourPhases.h"
#include "game/player/DefendedPlayerStandArea.h"
#include "game/player/PlayerCapacity.h"
#include "game/player/PlayerCustom.h"
#include "game/player/PlayerDataStatistics.h"
#include "game/player/PlayerDefendPara.h"
#include "game/player/PlayerDribblePara.h"
#include "game/player/PlayerInfo.h"
#include "game/player/PlayerProperty.h"
#include "game/player/SlidingBallStates.h"
#include "game/player/WitchSide.h"

class MyPlayerBase;
class Player;
class SoccerBall;
class SoccerTeam;

namespace engine {
class Object;
}

// The clip kinds of the animation controller.
enum class animation_type;

class MyPlayerBaseData {
public:
    // A copy for a replay snapshot: the sub machine's current state is remembered, and the role
    // hands over its own machine and that machine's current state.
    MyPlayerBaseData Snapshot() const;
    // Completes the restore of a snapshot installed as the entity's record: puts the remembered
    // sub machine state back, then lets the role take its saved machine and state back, all
    // without Exit or Enter.
    void ResumeStateAndStaticData() const;

    PlayerRole m_PlayerRole = PlayerRole::center_forward;
    Player* m_pPlayer = nullptr;
    PlayerInfo m_PlayerInfo;
    // The footballer's team; for a referee the blue team.
    SoccerTeam* m_pTeam = nullptr;
    PlayerProperty m_pPlayerProperty;
    PlayerCapacity m_pPlayerCapacity;
    PlayerCustom m_pPlayerCustom;
    AboutStandPositionParameter m_pStandPositionParameter;
    // Hosts the behaviour states; none until a role state first hosts one.
    std::shared_ptr<StateMachine<MyPlayerBase>> m_pSubMathchine;
    // Filled only in snapshots: the sub machine's current state, the role's own machine (a
    // std::shared_ptr of the role's machine type) and that machine's current state (a pointer to
    // a state of the role).
    State<MyPlayerBase>* m_dSubCurrentState = nullptr;
    std::any m_pStateMachine;
    std::any m_dCurrentState;
    GK_CurrentMoveState GK_CurrentState = GK_CurrentMoveState::Idle;
    // The taker and the chosen receiver of the current restart.
    bool isServer = false;
    bool isServeReceiver = false;
    PlayerDataStatistics m_dPlayerDataStatistics;
    PlayerDefendPara m_dPlayerDefendPara;
    PlayerDribblePara m_dPlayerDribblePara;
    SoccerBall* ball = nullptr;
    // The receiver chosen by a set-piece taker or a keeper.
    MyPlayerBase* receiver = nullptr;
    engine::Object* HeadPoint = nullptr;
    engine::Object* tempFootTransform = nullptr;
    // The main referee to face after a foul, and the footballer who committed it.
    Player* MainReferee = nullptr;
    Player* foulPlayer = nullptr;
    // The side an assistant referee follows.
    SoccerTeam* FollowTeam = nullptr;
    engine::Vector3 pathFollowingTarget;
    engine::Vector3 toTarget;
    // The aim of the coming shot, and the ball velocity of the coming pass or shot.
    engine::Vector3 shootTarget;
    engine::Vector3 shootSpeed;
    engine::Vector3 tempBallPos;
    engine::Vector3 standPos;
    engine::Vector3 endPos;
    engine::Vector3 ballOffset;
    engine::Vector3 moveSpeed;
    engine::Vector3 decelerate;
    engine::Vector3 runVelocity;
    engine::Vector3 runOffset;
    engine::Vector3 ballReachPosition;
    engine::Vector3 runToDestination;
    engine::Vector3 AniOffset;
    engine::Vector3 ballReachPos;
    engine::Vector3 ballReachVel;
    engine::Vector3 ReceiveHeading;
    // A pressing keeper's guard points on his small and far circles, kept while a crossing fails.
    engine::Vector3 intersectionSmall;
    engine::Vector3 intersectionBig;
    FlexibleTimeController timeRegulatorCommonStates;
    FlexibleTimeController updateTimeCommonState;
    FlexibleTimeController animationSumTimeReg;
    FlexibleTimeController animationReachKickTimeReg;
    FlexibleTimeController animationMoveBeginTimeReg;
    FlexibleTimeController animationMoveEndTimeReg;
    FlexibleTimeController animationTurnBeginTimeReg;
    FlexibleTimeController animationTurnEndTimeReg;
    FlexibleTimeController animationFinshTimeRed;
    CommonGameCornerNotServeState gameCornerNotServeCurrentState = CommonGameCornerNotServeState::WaitTime;
    TurnType turnType = TurnType::turnLeft;
    DribbleTurnStates dribbleTurnCurrentState = DribbleTurnStates::InitState;
    ThreeStates dribbleTurnMoveState = ThreeStates::BeginState;
    ThreeStates dribbleTurnTurnState = ThreeStates::BeginState;
    ServeState ServeStateCurrentState = ServeState::initServe;
    animation_type aniType{};
    GameIndirectFreeKickStates indirectFreeKickCurrentState = GameIndirectFreeKickStates::InitState;
    MiddleServeState middleServeCurrentState = MiddleServeState::Wait;
    ShootType shootType = ShootType::RunShootFront;
    ShootStates currentShootState = ShootStates::InitState;
    UseWitchAnimation useWitchAnimation = UseWitchAnimation::Null;
    ReceiveBallStates currentReceiveState = ReceiveBallStates::Init;
    ReceiveBallStopBallStates currentStopBallState = ReceiveBallStopBallStates::Init;
    PlayDropDownAnimaition currentDropDownState = PlayDropDownAnimaition::InitState;
    SlidingState slidingState = SlidingState::SlidingBefore;
    RefereePlayAniStates refereePlayAniStates = RefereePlayAniStates::Running;
    CatchBallCommonStates catchBallCommonStatesCurrentState = CatchBallCommonStates::initState;
    WitchSide useWitchSide = WitchSide::left;
    PushBallType pushBallType = PushBallType::NotTouchBall;
    PickBallTypes pickBallType = PickBallTypes::PickUpLowBall;
    UseWitchThrowBallAnimation useWitchThrowBallAnimation = UseWitchThrowBallAnimation::ThrowBallLow;
    ThrowBallStates currentThrowBallState = ThrowBallStates::ReactionTime;
    GK_PushOrPickBallStates currentPushOrPickBallState = GK_PushOrPickBallStates::InitState;
    goalReserveState currentServeState = goalReserveState::beforeShoot;
    WalkState currentWalkState = WalkState::WalkToPosition1;
    DefendedPlayerStandArea currentDefendedPlayerStandArea = DefendedPlayerStandArea::forwardArea;
    StealBallStates currentStealStates = StealBallStates::InitState;
    SlidingBallStates currentSlidingBallStates = SlidingBallStates::TouchNothing;
    BeStealState currentBeStealedState = BeStealState::InitState;
    // 0 easy, 1 normal, 2 hard; read by the marking and tackling states on entry.
    int gameDifficulty = 0;
    // Clip timing points (s).
    float animationSumTime = 0.0f;
    float animationReachKickTime = 0.0f;
    float animationMoveBeginTime = 0.0f;
    float animationMoveEndTime = 0.0f;
    float animationTurnBeginTime = 0.0f;
    float animationTurnEndTime = 0.0f;
    float animationFinshTime = 0.0f;
    float moveTime = 0.0f;
    float waitTime = 0.0f;
    float turnSpeed = 0.0f;
    float turnAngle = 0.0f;
    float endAngle = 0.0f;
    float tempAngle = 0.0f;
    float ballReachTime = 0.0f;
    // A keeper's reach limits.
    float MaxXZoffset = 0.0f;
    float MinYoffset = 0.0f;
    float MaxYoffset = 0.0f;
    float runSpeed = 0.0f;
    float distanceSqr = 0.0f;
    float oppDistanceSqr = 0.0f;
    float ReachBallAniTime = 0.0f;
    float AfterBallAniTime = 0.0f;
    float runTime = 0.0f;
    // The tackling probability of the current marking.
    float probability = 0.0f;
    bool CanReachPlayer = false;
    bool hasKickBall = false;
    bool isPlayingLeftAni = false;
    bool CanReachHighest = false;
    bool isLongPass = false;
    bool hasCatchTheBall = false;
    bool MustCanGetBall = false;
    bool SlidingTouchedBall = false;
    bool CanShoot = false;
    bool PushLeft = false;
    bool GoalKeeperPress = false;
    // A keeper's save band, how far short of the meeting point he stops, and how near a hand must
    // come to the ball (squared).
    float MaxHigh = 0.0f;
    float MinHigh = 0.0f;
    float BestReceiveXZDis = 0.0f;
    float CatchBallRangeSqr = 0.0f;
    // Kept and copied; no behaviour reads them.
    float MaxWidth = 0.0f;
    float MaxWidthSqr = 0.0f;
};
