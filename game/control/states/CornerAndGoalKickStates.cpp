// The user's corners and goal kicks, the header after his corner, and his waiting while red takes
// them. The aim is the camera's: the direction from the camera to the ball.
#include "engine/core/Object.h"
#include "game/control/states/ControlKickClip.h"
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/MainCamera.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/match/tables/TeamFormation.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/player/PlayerData.h"
#include "game/team/SoccerTeam.h"

namespace MyControlPlayerStates {

namespace {

using engine::Vector3;
using A = AnimationPara;
using R = GameRegion;
using Catch = CatchBallCommonStates;
using Serve = goalReserveState;
namespace Support = ControlStateSupport;

constexpr int kXZPlane = 2;
// The taker may wait this long (s) before the kick is taken for him.
constexpr float kLongestWait = 7.0f;
// The camera's change, with a fade, after the decision.
constexpr float kCameraChange = 1.0f;
// The goal-kick receiver follows the camera this often (s); the header re-predicts as often.
constexpr float kReChoose = 0.5f;
// The header's wait is cut this much short (s) while running and while waiting.
constexpr float kRunMargin = 0.1f;
constexpr float kWaitMargin = 0.04f;
// After the header the body falls back at this vertical speed (m/s).
constexpr float kDropSpeed = -5.0f;

// The restart is at the end where the ball went out: a right-region side takes its corners at the
// z < 0 end and its goal kicks at the z > 0 end, a left-region side the reverse; x < 0 is the
// "top" corner.
bool RightRegion(const SoccerTeam& team) { return team.m_dSoccerTeamData.m_pTeamRegion == team_region::right; }
bool OutAtTop() { return SoccerBallData::m_vOutPos.x < 0.0f; }

CameraState CornerCamera(const SoccerTeam& team) {
    if (RightRegion(team)) return OutAtTop() ? CameraState::corner_serve_left_top : CameraState::corner_serve_left_down;
    return OutAtTop() ? CameraState::corner_serve_right_top : CameraState::corner_serve_right_down;
}

CameraState GoalKickCamera(const SoccerTeam& team) {
    if (RightRegion(team)) return OutAtTop() ? CameraState::goal_serve_right_top : CameraState::goal_serve_right_down;
    return OutAtTop() ? CameraState::goal_serve_left_top : CameraState::goal_serve_left_down;
}

void CornerSpots(const SoccerTeam& team, bool leftFoot, Vector3& ballSpot, Vector3& start) {
    const bool top = OutAtTop();
    if (RightRegion(team)) {
        ballSpot = top ? R::cornerServeBallPosLeftTop : R::cornerServeBallPosLeftDown;
        start = leftFoot ? (top ? R::cornerServeLPlayerLeftTop_StartPos : R::cornerServeLPlayerLeftDown_StartPos)
                         : (top ? R::cornerServeRPlayerLeftTop_StartPos : R::cornerServeRPlayerLeftDown_StartPos);
    } else {
        ballSpot = top ? R::cornerServeBallPosRightTop : R::cornerServeBallPosRightDown;
        start = leftFoot ? (top ? R::cornerServeLPlayerRightTop_StartPos : R::cornerServeLPlayerRightDown_StartPos)
                         : (top ? R::cornerServeRPlayerRightTop_StartPos : R::cornerServeRPlayerRightDown_StartPos);
    }
}

void GoalKickSpots(const SoccerTeam& team, Vector3& ballSpot, Vector3& start) {
    const bool top = OutAtTop();
    if (RightRegion(team)) {
        ballSpot = top ? R::goalServeBallPosRightTop : R::goalServeBallPosRightDown;
        start = top ? R::goalServePlayerRightTop_StartPos : R::goalServePlayerRightDown_StartPos;
    } else {
        ballSpot = top ? R::goalServeBallPosLeftTop : R::goalServeBallPosLeftDown;
        start = top ? R::goalServePlayerLeftTop_StartPos : R::goalServePlayerLeftDown_StartPos;
    }
}

// The user's aim on the ground: from the camera to the ball; with no camera in the scene, from
// the taker to the ball.
Vector3 CameraToBall(const Player& taker) {
    MainCamera* camera = MainCamera::GetInstance();
    const Vector3 from = camera != nullptr ? camera->GetTransform().Position() : taker.Pos();
    Vector3 aim = SoccerBall::Pos() - from;
    aim.y = 0.0f;
    return aim;
}

// The ball on its spot, the taker on his start facing it; the point from which his foot meets
// the ball.
void PlaceTheTaker(MyControlePlayerData& d, const Vector3& kickOffset) {
    Player& body = *d.controlPlayer;
    if (d.ball != nullptr) {
        d.ball->SetPosition(d.ballTempPos);
        d.ball->StopBall();
    }
    body.SetPosition(d.standPos);
    body.SetRotationToBall();
    d.endPos = (d.ballTempPos - VectorCal::TurnVec3WithAngle(kickOffset, body.Angle(), kXZPlane)).Flat();
    d.currentServeState = Serve::beforeShoot;
    d.commonTimeRegulator.ResetPeriodTime(kLongestWait);
    d.clickedAorB = false;
}

// The decision is made: the camera follows the ball again behind a fade.
void FollowTheBallAgain(MyControlePlayerData& d) {
    PitchPresentation::Camera(CameraState::follow_ball);
    PitchPresentation::Fade(kCameraChange);
    d.commonTimeRegulator.ResetPeriodTime(kCameraChange);
    d.currentServeState = Serve::wait;
}

// The run-up to the ball over the clip's reach time.
void RunUp(MyControlPlayer* owner, animation_type clip, float reachTime) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Support::PlayClip(*d.controlPlayer, clip);
    d.commonTimeRegulator.ResetPeriodTime(reachTime);
    d.speed = (d.endPos - d.standPos) / reachTime;
    Support::MoveAt(owner, d.speed);
    d.currentServeState = Serve::isRunning;
}

bool ButtonMessage(MyControlePlayerData& d, const Telegram& msg) {
    if (msg.msg != MessageType::Msg_ClickedA && msg.msg != MessageType::Msg_ClickedB) return false;
    d.clickedAorB = true;
    return true;
}

// The taker's part is over: play starts and the receiver is the user's, in `state`.
void HandOverTo(MyControlPlayer* owner, State<MyControlPlayer>* state) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* taker = Support::EntityOf(owner);
    Support::PlayClip(*d.controlPlayer, animation_type::Run_idle);
    Support::TellThePitchPlayStarts(*taker);
    if (d.receiver == nullptr) {
        owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
        return;
    }
    owner->SetControlPlayer(d.receiver->Body(), state);
    taker->Team()->SetControllingPlayer(d.receiver);
}

float CornerReachTime(const MyControlePlayerData& d) { return d.isLeft ? A::CornerBallLReachTime : A::CornerBallRReachTime; }
float CornerOverTime(const MyControlePlayerData& d) { return d.isLeft ? A::CornerBallLOverTime : A::CornerBallROverTime; }

// The cross at the clip's reach: the receiver by the aim, the ball at his head.
void Cross(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* taker = Support::EntityOf(owner);
    SoccerTeam& team = *taker->Team();
    Support::StandStill(owner);
    d.currentServeState = Serve::afterHit;
    d.receiver = team.GetReceiverWhenControlledCornerServe(taker, d.hitDir);
    if (d.receiver != nullptr) {
        const Vector3 target = d.receiver->Pos() + d.ballOffset;
        d.controlPlayer->HitBall(SoccerTeam::GetSpeedToReceiverWhenCornerServe(SoccerBall::Pos(), target, taker));
    }
    ControlKickClip::PlayShotSound();
    d.commonTimeRegulator.ResetPeriodTime(CornerOverTime(d));
    team.SetReceiver(d.receiver);
    if (d.receiver != nullptr) {
        MessageDispatcher::GetInstance()->DispatchMsg(owner->ID(), d.receiver->ID(), MessageType::Msg_GameCorenerReceiveBall);
    }
}

// --- The header ---

// Where and when the ball's flight comes down through the head's height; the wait before the
// clip starts, cut `margin` short. False when the flight never gets that high.
bool Predict(MyControlePlayerData& d, float margin) {
    d.CanReachHighest = d.ball != nullptr && d.ball->getBallFlyingPosition(d.AniOffset.y, false, d.ballReachPos, d.ballReachTime);
    if (d.CanReachHighest) d.waitTime = d.ballReachTime - d.animationReachTime - margin;
    return d.CanReachHighest;
}

void FaceTheCross(MyControlPlayer* owner) {
    Player& body = *owner->ControlledPlayer();
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    body.SetRotation(owner->m_dMyControlePlayerData.desAngle);
}

void StartTheHeader(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    if (d.ball != nullptr) d.ballReachPos = d.ball->GetBallFuturePosition(d.animationReachTime);
    Support::PlayClip(*d.controlPlayer, d.aniType);
    Support::StandStill(owner);
    d.commonTimeRegulator.ResetPeriodTime(d.animationReachTime);
    d.currentCatchBallCommonStates = Catch::playAnimaition;
}

// The touch: live, the head within 1 m of the ball, recorded; in a replay, as recorded.
bool HeaderMade(const MyControlPlayer* owner) {
    if (SoccerPitch::isPlayingBack) return SaveDataRelativeToBody::GetBoolDataRelativeToBody();
    const MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    const Vector3 head = d.HeadPoint != nullptr ? d.HeadPoint->GetTransform().Position() : Support::TurnedOffset(owner, d.AniOffset);
    const bool made = Vector3::SqrDistance(head, SoccerBall::Pos()) < ParamLoader::TouQiuWithHeadSqr;
    SaveDataRelativeToBody::AddBoolDataRelativeToBody(made);
    return made;
}

void Head(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* header = Support::EntityOf(owner);
    if (HeaderMade(owner) && d.ball != nullptr) {
        d.controlPlayer->HitBall(
            PlayerCapacitySteeringClass::GetHeadHitSpeed(header, d.ball->GetPosition(), d.ball->GetVelocity()));
        if (SoccerPitch* pitch = SoccerPitch::GetInstance()) pitch->SetControlTeam(header->Team()->Color(), header);
        MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_AllPlayers, header->ID(), MessageType::Msg_HasShoot);
    }
    d.ballOffset.x = 0.0f;
    d.ballOffset.z = 0.0f;
    Support::MoveAt(owner, {0.0f, kDropSpeed, 0.0f});
    d.commonTimeRegulator.ResetPeriodTime(d.animationAfterTime);
    d.currentCatchBallCommonStates = Catch::playRestAnimation;
}

void Land(Player& body) {
    body.SetPositionYzero();
    body.SetVelocity(Vector3::zero());
}

// The goal-kick receiver among the defenders, by the camera: a new one is sent out and the
// previous one back.
void ChooseTheGoalKickReceiver(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* taker = Support::EntityOf(owner);
    d.hitDir = CameraToBall(*d.controlPlayer);
    d.receiver = taker->Team()->GetGoalServeReceiver(d.hitDir, taker, d.rearguardNumber);
    if (d.receiver != d.beforeReceiver) SoccerTeam::GameGoalChangeReceiver(d.beforeReceiver, d.receiver);
    d.beforeReceiver = d.receiver;
}

}  // namespace

int GameGoalServe::DefendersOf(team_formation formation) {
    switch (formation) {
        case team_formation::m_d_532:
        case team_formation::m_d_541:
            return 5;
        case team_formation::m_d_3412:
            return 3;
        default:
            return 4;
    }
}

void GameCornerServe::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* taker = Support::EntityOf(owner);
    const SoccerTeam& team = *taker->Team();
    PitchPresentation::Camera(CornerCamera(team));
    d.isServer = team.GetIsServeTeam();
    if (!d.isServer) return;
    d.isLeft = taker->m_dMyPlayerBaseData.m_pPlayerCustom.CornerFoot == WitchSide::left;
    d.ballOffset = d.isLeft ? A::CornerBallLOffset : A::CornerBallROffset;
    CornerSpots(team, d.isLeft, d.ballTempPos, d.standPos);
    d.controlPlayer->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    PlaceTheTaker(d, d.ballOffset);
}

void GameCornerServe::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    if (!d.isServer) return;
    switch (d.currentServeState) {
        case Serve::beforeShoot:
            if (!d.commonTimeRegulator.IsTimeEnd() && !d.clickedAorB) return;
            d.hitDir = CameraToBall(*d.controlPlayer).Normalized();
            d.hitDir.y = 0.5f;
            FollowTheBallAgain(d);
            return;
        case Serve::wait:
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            RunUp(owner, d.isLeft ? animation_type::Serve_cornerBall_L : animation_type::Serve_cornerBall_R, CornerReachTime(d));
            return;
        case Serve::isRunning:
            if (d.commonTimeRegulator.IsTimeEnd()) Cross(owner);
            return;
        case Serve::afterHit:
            if (d.commonTimeRegulator.IsTimeEnd()) HandOverTo(owner, CommonGameCornerServeReceiveBall::GetInstance());
            return;
        default:
            return;
    }
}

bool GameCornerServe::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    return ButtonMessage(owner->m_dMyControlePlayerData, msg);
}

void CommonGameCornerServeReceiveBall::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    d.currentCatchBallCommonStates = Catch::initState;
    d.commonUpdateTimeRegulator.ResetPeriodTime(kReChoose);
    const bool minusX = SoccerBall::Pos().x < 0.0f;
    d.useWitchSide = RightRegion(*Support::TeamOf(owner)) == minusX ? WitchSide::left : WitchSide::right;
    // He faces the touchline the cross comes from.
    d.desAngle = minusX ? 270.0f : 90.0f;
    const bool left = d.useWitchSide == WitchSide::left;
    d.aniType = left ? animation_type::HeadKick_touQiuLeft : animation_type::HeadKick_touQiuRight;
    d.animationReachTime = left ? A::TouQiuLeftReachTime : A::TouQiuRightReachTime;
    d.animationAfterTime = left ? A::TouQiuLeftOverTime : A::TouQiuRightOverTime;
    d.AniOffset = left ? A::TouQiuLeftBallOffset : A::TouQiuRightBallOffset;
    d.HeadPoint = left ? body.headLeftPoint : body.headRightPoint;
}

void CommonGameCornerServeReceiveBall::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    FlexibleTimeController& timer = d.commonTimeRegulator;
    switch (d.currentCatchBallCommonStates) {
        case Catch::initState:
            if (!Predict(d, kRunMargin)) {
                // A low cross: the header is given up.
                owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
                return;
            }
            d.runToDesination = (d.ballReachPos - VectorCal::TurnVec3WithAngle(d.AniOffset, d.desAngle, kXZPlane)).Flat();
            body.SetCurrentRunMode(run_mode::Seek, d.runToDesination);
            timer.ResetPeriodTime(d.waitTime);
            d.currentCatchBallCommonStates = Catch::runToDestination;
            return;
        case Catch::runToDestination:
            if (body.IfArriveDestination()) {
                FaceTheCross(owner);
                Predict(d, kWaitMargin);
                timer.ResetPeriodTime(d.waitTime);
                d.currentCatchBallCommonStates = Catch::waitBallArrive;
                return;
            }
            if (!timer.IsTimeEnd()) return;
            Predict(d, kRunMargin);
            timer.ResetPeriodTime(d.waitTime);
            if (d.waitTime <= 0.0f) {
                FaceTheCross(owner);
                d.currentCatchBallCommonStates = Catch::waitBallArrive;
            }
            return;
        case Catch::waitBallArrive:
            if (!timer.IsTimeEnd()) {
                if (d.commonUpdateTimeRegulator.IsTimeEnd()) {
                    d.commonUpdateTimeRegulator.ResetPeriodTime(kReChoose);
                    if (Predict(d, kWaitMargin)) timer.ResetPeriodTime(d.waitTime);
                }
                return;
            }
            if (Predict(d, kWaitMargin) && d.waitTime > 0.0f) {
                timer.ResetPeriodTime(d.waitTime);
                return;
            }
            StartTheHeader(owner);
            return;
        case Catch::playAnimaition:
            if (timer.IsTimeEnd()) Head(owner);
            return;
        case Catch::playRestAnimation:
            if (body.Pos().y < 0.0f) Land(body);
            if (!timer.IsTimeEnd()) return;
            Land(body);
            d.currentCatchBallCommonStates = Catch::finishCatchBall;
            return;
        case Catch::finishCatchBall:
            owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
            return;
        default:
            return;
    }
}

void GameCornerWaitingKickOff::Enter(MyControlPlayer* owner) {
    Player& body = *owner->ControlledPlayer();
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    body.SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
}

// The user stands and turns as while red throws in.
void GameCornerWaitingKickOff::Execute(MyControlPlayer* owner) { GameEdgeWaitingKickOff::GetInstance()->Execute(owner); }

void GameCornerWaitingKickOff::Exit(MyControlPlayer* owner) {
    Player& body = *owner->ControlledPlayer();
    body.SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
    body.RotateToBall();
}

bool GameCornerWaitingKickOff::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    return GameEdgeWaitingKickOff::GetInstance()->OnMessage(owner, msg);
}

void GameGoalServe::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* taker = Support::EntityOf(owner);
    const SoccerTeam& team = *taker->Team();
    PitchPresentation::Camera(GoalKickCamera(team));
    d.isServer = team.GetIsServeTeam();
    if (!d.isServer) return;
    GoalKickSpots(team, d.ballTempPos, d.standPos);
    d.controlPlayer->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    PlaceTheTaker(d, A::GoalBallOffset);
    d.beforeReceiver = nullptr;
    d.commonUpdateTimeRegulator.ResetPeriodTime(kReChoose);
    d.rearguardNumber = DefendersOf(team.m_dSoccerTeamData.m_pTeamFormation);
    ChooseTheGoalKickReceiver(owner);
}

void GameGoalServe::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    if (!d.isServer) return;
    switch (d.currentServeState) {
        case Serve::beforeShoot:
            if (d.commonUpdateTimeRegulator.IsTimeEnd()) {
                d.commonUpdateTimeRegulator.ResetPeriodTime(kReChoose);
                ChooseTheGoalKickReceiver(owner);
            }
            if (!d.commonTimeRegulator.IsTimeEnd() && !d.clickedAorB) return;
            if (d.receiver != nullptr) {
                SoccerTeam::SendToPlayer(d.receiver, MessageType::Msg_GameGoalStopRun);
                d.hitDir = SoccerTeam::GetSpeedPassToReceiver(Support::EntityOf(owner), d.receiver);
            }
            FollowTheBallAgain(d);
            return;
        case Serve::wait:
            if (d.commonTimeRegulator.IsTimeEnd()) RunUp(owner, animation_type::GK_GoalBallServeKick, A::GoalBallReachTime);
            return;
        case Serve::isRunning:
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            d.currentServeState = Serve::afterHit;
            // He keeps the run-up's velocity through the follow-through.
            d.controlPlayer->HitBall(d.hitDir);
            ControlKickClip::PlayShotSound();
            d.commonTimeRegulator.ResetPeriodTime(A::GoalBallOverTime);
            return;
        case Serve::afterHit:
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            PlayingControlObject::canShowPlayerName = true;
            Support::TeamOf(owner)->SetReceiver(d.receiver);
            HandOverTo(owner, RunToReceiveBall::GetInstance());
            return;
        default:
            return;
    }
}

bool GameGoalServe::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    return ButtonMessage(owner->m_dMyControlePlayerData, msg);
}

void GameGoalWaitingKickOff::Enter(MyControlPlayer* owner) {
    Player& body = *owner->ControlledPlayer();
    if (PlayerData::rockPara.isRocking) {
        body.SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
        return;
    }
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    body.RotateToBall();
}

void GameGoalWaitingKickOff::Execute(MyControlPlayer* owner) { Support::FaceTheStick(*owner->ControlledPlayer()); }

bool GameGoalWaitingKickOff::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    return GameEdgeWaitingKickOff::GetInstance()->OnMessage(owner, msg);
}

}  // namespace MyControlPlayerStates
