// Open play without the ball: the stick runs the footballer, A switches to a team-mate, running
// into the ball wins it, and control moves on by itself every 3 s while the ball is far.
#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/TutorialParameter.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace MyControlPlayerStates {

namespace {

using engine::Vector3;
namespace Support = ControlStateSupport;

constexpr float kSwitchCheckTime = 3.0f;
constexpr float controlPlayerIsFarSqr = ParamLoader::controlPlayerIsFarSqr;
constexpr float controlPlayerRockingFarSqr = ParamLoader::controlPlayerRockingFarSqr;
// Within this of a line he runs toward, a won ball goes on slowly.
constexpr float kNearLine = 5.0f;
constexpr float kWonBallSpeed = 6.0f;
constexpr float kWonBallSpeedNearLine = 3.0f;
// The body stays within this of the pitch's lines.
constexpr float kBeyondLine = 1.0f;
// The stick within this many degrees of the ball's direction faces the ball at once.
constexpr float kFaceTheBallAngle = 30.0f;

constexpr float kLeftLine = GameRegion::pitchLeftBottom.x;
constexpr float kRightLine = GameRegion::pitchRightTop.x;
constexpr float kBottomLine = GameRegion::pitchLeftBottom.z;
constexpr float kTopLine = GameRegion::pitchRightTop.z;

Vector3 ToBall(const Player& body) {
    Vector3 toBall = SoccerBall::Pos() - body.Pos();
    toBall.y = 0.0f;
    return toBall;
}

bool HeadingToANearLine(const Vector3& heading, const Vector3& ball) {
    return (heading.x < 0.0f && ball.x < kLeftLine + kNearLine) || (heading.x > 0.0f && ball.x > kRightLine - kNearLine) ||
           (heading.z < 0.0f && ball.z < kBottomLine + kNearLine) || (heading.z > 0.0f && ball.z > kTopLine - kNearLine);
}

void SwitchTo(MyControlPlayer* owner, MyPlayerBase* next) {
    if (next != nullptr) owner->SetControlPlayer(next->Body(), RunWithoutBall::GetInstance());
}

MyPlayerBase* NextControlPlayer(const MyControlPlayer* owner) {
    const SoccerTeam* team = Support::TeamOf(owner);
    return team != nullptr ? team->GetNextControlPlayer(Support::EntityOf(owner)) : nullptr;
}

// Running into the ball wins it: it goes on along his heading, the robbed carrier is told (a
// standing tackle won, among the match's events), and his side takes possession. False when he
// cannot reach it.
bool WinTheBallByContact(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    MyPlayerBase* entity = body.m_player;
    if (Support::InTutorial(owner) || d.ball == nullptr || !d.ball->Owner().IsActiveInHierarchy() || !entity->CanStealBall(SoccerBall::Pos()))
        return false;
    const Vector3 heading = body.Heading();
    const float speed = HeadingToANearLine(heading, SoccerBall::Pos()) ? kWonBallSpeedNearLine : kWonBallSpeed;
    body.HitBall(heading * speed);
    SoccerTeam* team = entity->Team();
    if (const MyPlayerBase* carrier = team->GetOpponents()->GetControllingPlayer()) {
        OpenPlayEvents::Tackle(*entity, false, TackleOutcome::won);
        MessageDispatcher::GetInstance()->DispatchMsg(0, carrier->ID(), MessageType::Msg_BeStealed);
    }
    team->StealSuccessful(entity);
    owner->GetFSM()->ChangeState(RunWithBall::GetInstance());
    return true;
}

void FaceTheBallNearTheStick(Player& body) {
    const float toBall = VectorCal::GetAngleBetweenVec3({0.0f, 0.0f, 1.0f}, ToBall(body));
    const float compass = std::fmod(toBall + 360.0f, 360.0f);
    // A plain difference, not wrapped at 0/360.
    if (std::fabs(compass - body.Match().player.rockPara.angle) < kFaceTheBallAngle) body.SetRotationToBall();
}

bool BallBehind(const MyControlePlayerData& d, const Vector3& toBall) { return Vector3::Dot(d.goalFacing, toBall) < 0.0f; }

}  // namespace

void RunWithoutBall::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    d.controlPlayer->SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
    if (const SoccerTeam* team = Support::TeamOf(owner); team != nullptr && team->HomeGoal() != nullptr)
        d.goalFacing = team->HomeGoal()->Facing();
    d.commonTimeRegulator.ResetPeriodTime(kSwitchCheckTime);
}

void RunWithoutBall::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    if (const RockMovePara& stick = body.Match().player.rockPara; stick.isRocking) {
        body.RotateToTheRotation(stick.angle);
        if (!WinTheBallByContact(owner)) FaceTheBallNearTheStick(body);
        if (d.commonTimeRegulator.IsTimeEnd()) {
            d.commonTimeRegulator.ResetPeriodTime(kSwitchCheckTime);
            const Vector3 toBall = ToBall(body);
            if (toBall.SqrMagnitude() >= controlPlayerRockingFarSqr && BallBehind(d, toBall))
                SwitchTo(owner, NextControlPlayer(owner));
        }
    } else if (d.commonTimeRegulator.IsTimeEnd()) {
        d.commonTimeRegulator.ResetPeriodTime(kSwitchCheckTime);
        const Vector3 toBall = ToBall(body);
        const float distanceSqr = toBall.SqrMagnitude();
        if ((distanceSqr >= controlPlayerIsFarSqr && BallBehind(d, toBall)) || distanceSqr >= controlPlayerRockingFarSqr) {
            MyPlayerBase* next = NextControlPlayer(owner);
            if (SoccerTeam* team = Support::TeamOf(owner)) team->m_dSoccerTeamData.m_pPlayerStealing = next;
            SwitchTo(owner, next);
        }
    }
    // Last in every case: he stays within a metre of the lines.
    Support::KeepNearThePitch(owner, kBeyondLine);
}

bool RunWithoutBall::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    if (Support::StickRunMode(owner, msg.msg)) return true;
    switch (msg.msg) {
        case MessageType::Msg_ClickedA:
            if (Support::TutorialAllows(owner, GameTutorialSubStates::StepEight_WaitingTouchSwitchButton,
                                        &TutorialParameter::HasTouchSwitchButton))
                SwitchTo(owner, NextControlPlayer(owner));
            return true;
        case MessageType::Msg_ClickedB:
            if (Support::TutorialAllows(owner, GameTutorialSubStates::StepNine_WaitingTouchSlidingButton,
                                        &TutorialParameter::HasTouchSlidingButton))
                owner->GetFSM()->ChangeState(SlidingBall::GetInstance());
            return true;
        default:
            return false;
    }
}

}  // namespace MyControlPlayerStates
