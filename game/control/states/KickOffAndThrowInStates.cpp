// The user's kick-offs and throw-ins, and his waiting while red takes them.
#include <algorithm>

#include "engine/core/Object.h"
#include "game/control/states/ControlKickClip.h"
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Region.h"
#include "game/match/framework/Telegram.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/team/SoccerTeam.h"

namespace MyControlPlayerStates {

namespace {

using engine::Vector3;
using A = AnimationPara;
namespace Support = ControlStateSupport;

constexpr float kAutomaticKickOff = 1.0f;
// Control passes on this much (s) before the clip's over time has run out, so the user does not
// wait for its last moment.
constexpr float kKickOffHandOverEarly = 0.1f;
// The square of the distance below, 9.15 * 9.15 = 83.7225. Change the two together, or he is moved
// at one distance and put down at another.
constexpr float kKickOffDistanceSqr = 83.7225f;
constexpr float kKickOffDistance = 9.15f;
// While red throws in the user may stand this far beyond the lines.
constexpr float kWaitingMargin = 1.0f;
// With nobody to throw to, the throw goes this far along the facing.
constexpr float kThrowWithoutReceiver = 10.0f;

// Control goes to the side's receiver meeting the ball, or stays with the taker without one.
void HandToTheReceiver(MyControlPlayer* owner, SoccerTeam& team) {
    // The team's receiver must have been set before this call. As in the corner's hand-over, the
    // owner's footballer and the team's controlling player change together.
    if (MyPlayerBase* receiver = team.GetReceiver()) {
        owner->SetControlPlayer(receiver->Body(), RunToReceiveBall::GetInstance());
        team.SetControllingPlayer(receiver);
    } else {
        owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
    }
}

void StartTheKickOffClip(MyControlePlayerData& d) {
    // Leaving Wait here makes the start happen once: the timer and a press both lead to this
    // function, and whichever comes second finds another step.
    d.currentKickOffState = MiddleServeState::PlayKickOffAni;
    d.commonTimeRegulator.ResetPeriodTime(A::ZhongChangKaiQiuReachTime);
    Support::PlayClip(*d.controlPlayer, animation_type::Serve_zhongChangKaiQiu);
}

// The thrower holds the ball in his hands, or gives it back to the match.
void HoldTheBall(MyControlePlayerData& d, bool hold) {
    // Every hold in Enter is matched by a release in Execute, when the throw leaves the hands.
    if (d.ball != nullptr) d.controlPlayer->HoldTheBall(*d.ball, hold);
}

// The throw's receiver by the thrower's facing and the ball thrown to him from the release point;
// with nobody in reach of the facing, the nearest team-mate.
void ChooseTheThrow(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    MyPlayerBase* thrower = body.m_player;
    SoccerTeam& team = *thrower->Team();
    // The facing at the moment of the press chooses the receiver, so the user aims by turning the
    // thrower first.
    d.receiver = team.GetReceiverWhenEdgeServe(body.Heading(), thrower);
    // This can still give null, when there is no team-mate to find, so the speed below covers both
    // cases.
    if (d.receiver == nullptr) d.receiver = team.GetMyTeamClosestPlayer(thrower);
    // The turned offset is stored because Execute adds it to the body's position at the release.
    // The ball then starts from the same point the speed was worked out for.
    d.ballOffset = VectorCal::TurnVec3WithAngle(A::JieWaiQiuBallPosOffset, body.Angle(), 2);
    const Vector3 release = body.Pos() + d.ballOffset;
    d.speed = d.receiver != nullptr
                  ? team.GetSpeedWhenEdgeServe(thrower, d.receiver, release)
                  : team.GetSpeedToDesEdgeServe(thrower, release, body.Pos() + body.Heading() * kThrowWithoutReceiver);
    // Set on the team as well, because the hand-over at the end asks the team and not this record.
    team.SetReceiver(d.receiver);
}

}  // namespace

// Keeps the thrower facing the pitch, within 20 to 160 degrees on the left line and 200 to 340 on
// the right; an angle outside goes to one of the two limits. On the left 10 and 300 give 20, 200
// gives 160, and 90 stays. On the right 100 gives 200, 30 and 350 give 340, and 270 stays.
float GameEdgeServe::ThrowInFacing(float stickAngle, bool leftLine) {
    if (leftLine) {
        if (stickAngle <= 20.0f || stickAngle >= 270.0f) return 20.0f;
        if (stickAngle >= 160.0f) return 160.0f;
        return stickAngle;
    }
    if (stickAngle >= 90.0f && stickAngle < 200.0f) return 200.0f;
    if (stickAngle < 90.0f || stickAngle >= 340.0f) return 340.0f;
    return stickAngle;
}

void GameMiddleServe::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    d.currentKickOffState = MiddleServeState::Wait;
    // The user has this long to press; after it Execute kicks off for him.
    d.commonTimeRegulator.ResetPeriodTime(kAutomaticKickOff);
}

void GameMiddleServe::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    // The steps run Wait, PlayKickOffAni, HitBall, KickOffOver. Each timed step tests the timer
    // set by the one before it.
    switch (d.currentKickOffState) {
        case MiddleServeState::Wait:
            // In the tutorial match the kick-off waits for the user's press, however long it
            // takes.
            if (d.commonTimeRegulator.IsTimeEnd() && !Support::InTutorial(owner)) StartTheKickOffClip(d);
            return;
        case MiddleServeState::PlayKickOffAni:
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            d.currentKickOffState = MiddleServeState::HitBall;
            // The rest of the clip is timed from its reach, one step before the ball is hit, so
            // that step is already part of the time.
            d.commonTimeRegulator.ResetPeriodTime(A::ZhongChangKaiQiuOverTime - kKickOffHandOverEarly);
            return;
        case MiddleServeState::HitBall:
            ControlKickClip::PlayShotSound();
            d.controlPlayer->HitBall(kickSpeed);
            // Moving on at once keeps the sound and the kick to a single step.
            d.currentKickOffState = MiddleServeState::KickOffOver;
            return;
        case MiddleServeState::KickOffOver: {
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            // The taker is kept in a local, since the hand-over below can give the owner another
            // footballer. His own telegram and the start of play are sent while he is still the
            // controlled one.
            MyPlayerBase* taker = Support::EntityOf(owner);
            Support::TellThePitchPlayStarts(*taker);
            MessageDispatcher::GetInstance()->DispatchMsg(taker->ID(), taker->ID(), MessageType::Msg_ReturnCommonState);
            HandToTheReceiver(owner, *taker->Team());
            return;
        }
    }
}

bool GameMiddleServe::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    const bool button = msg.msg == MessageType::Msg_ClickedA || msg.msg == MessageType::Msg_ClickedB;
    // A press counts only in Wait. Without this test a second press would start the clip again and
    // put off the kick.
    if (button && d.currentKickOffState == MiddleServeState::Wait) StartTheKickOffClip(d);
    return false;
}

void GameMiddleWaitingKickOff::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    body.SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
    const Vector3 stand = body.m_player->GetMiddleServeStandPosition();
    body.SetPosition(stand);
    body.SetToDestation(stand);
    body.RotateToBall();
    // Remembered for Execute, which uses it to keep him in his own half.
    d.isLeft = Support::TeamOf(owner)->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
}

void GameMiddleWaitingKickOff::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    Support::FaceTheStick(body);
    Vector3 at = body.Pos();
    Vector3 fromBall = at - SoccerBall::Pos();
    fromBall.y = 0.0f;
    // Inside the circle he is moved out along the line from the ball through him: at 3 metres he
    // is put at 9.15 in the same direction. Outside it his position is left alone.
    if (fromBall.SqrMagnitude() < kKickOffDistanceSqr) {
        // Exactly on the ball there is no direction to normalise, so he is sent straight back
        // toward his own half: -z for the left side, +z for the right.
        const Vector3 away = fromBall.SqrMagnitude() > 0.0f ? fromBall.Normalized() : Vector3{0.0f, 0.0f, d.isLeft ? -1.0f : 1.0f};
        at = SoccerBall::Pos() + away * kKickOffDistance;
        // The point was built from the ball's position, so his own height has to be put back.
        at.y = body.Pos().y;
    }
    // The limits come after the circle and have the last word. A left-side footballer pushed to z
    // = 2 is brought back to the halfway line at 0, and one of the right side never goes below it.
    at.z = d.isLeft ? std::clamp(at.z, GameRegion::pitchLeftBottom.z, 0.0f) : std::clamp(at.z, 0.0f, GameRegion::pitchRightTop.z);
    at.x = std::clamp(at.x, GameRegion::pitchLeftBottom.x, GameRegion::pitchRightTop.x);
    body.SetPosition(at);
}

bool GameMiddleWaitingKickOff::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    if (msg.msg == MessageType::Msg_HasKickedOff) {
        owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
        return false;
    }
    return Support::StickRunMode(owner, msg.msg);
}

void GameEdgeServe::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    d.controlPlayer->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    Support::PlayClip(*d.controlPlayer, animation_type::Serve_jieWaiQiuWait);
    // The ball stays in his hands from here until the release, so it follows him while he turns.
    HoldTheBall(d, true);
    d.currentEdgeKickOffState = EdgeKickOffState::WaitKickOff;
}

void GameEdgeServe::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    switch (d.currentEdgeKickOffState) {
        case EdgeKickOffState::WaitKickOff:
            // The sign of x tells the line he stands on: below zero is the left one. The turn
            // stops with the first press, because only this step reads the stick, so the chosen
            // throw keeps fitting his facing.
            if (const RockMovePara& stick = body.Match().player.rockPara; stick.isRocking)
                body.RotateToTheRotation(ThrowInFacing(stick.angle, body.Pos().x < 0.0f));
            return;
        // This step lasts one Execute. The press itself has already chosen the throw; the clip and
        // its timer start here.
        case EdgeKickOffState::HasTouchButton:
            Support::PlayClip(body, animation_type::Serve_jieWaiQiu);
            d.commonTimeRegulator.ResetPeriodTime(A::JieWaiQiuReachTime);
            d.currentEdgeKickOffState = EdgeKickOffState::WaitGiveBallSpeed;
            return;
        case EdgeKickOffState::WaitGiveBallSpeed:
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            // He lets go first, so the position and velocity below are given to a ball no longer
            // in his hands.
            HoldTheBall(d, false);
            if (d.ball != nullptr) {
                d.ball->SetPosition(body.Pos() + d.ballOffset);
                d.ball->SetVelocity(d.speed);
            }
            d.commonTimeRegulator.ResetPeriodTime(A::JieWaiQiuOverTime);
            d.currentEdgeKickOffState = EdgeKickOffState::WaitAnimationOver;
            return;
        case EdgeKickOffState::WaitAnimationOver:
            // The follow-through has to end before the ball's position is looked at.
            if (d.commonTimeRegulator.IsTimeEnd()) d.currentEdgeKickOffState = EdgeKickOffState::FinishKickOff;
            return;
        case EdgeKickOffState::FinishKickOff: {
            MyPlayerBase* thrower = body.m_player;
            const SoccerPitch* pitch = thrower->Pitch();
            // Play starts only when the ball has come over the line. Until then, or without a
            // pitch, he stays in this step and the test is repeated in the next.
            if (pitch == nullptr || !pitch->PlayingArea()->Inside(SoccerBall::Pos())) return;
            Support::TellThePitchPlayStarts(*thrower);
            HandToTheReceiver(owner, *thrower->Team());
            return;
        }
    }
}

// A or B chooses the receiver and the throw; again up to the release, never after it.
bool GameEdgeServe::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    if (msg.msg != MessageType::Msg_ClickedA && msg.msg != MessageType::Msg_ClickedB) return false;
    switch (d.currentEdgeKickOffState) {
        case EdgeKickOffState::WaitKickOff:
            d.currentEdgeKickOffState = EdgeKickOffState::HasTouchButton;
            ChooseTheThrow(owner);
            return false;
        case EdgeKickOffState::HasTouchButton:
        case EdgeKickOffState::WaitGiveBallSpeed:
            // The clip and its timer run on; only the receiver, the speed and the release offset
            // are replaced, so a late press can still change the throw.
            ChooseTheThrow(owner);
            return false;
        default:
            return false;
    }
}

void GameEdgeWaitingKickOff::Enter(MyControlPlayer* owner) {
    Player& body = *owner->ControlledPlayer();
    body.SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
    // He starts out looking at the ball; Execute turns him away only while the stick is held.
    body.RotateToBall();
}

void GameEdgeWaitingKickOff::Execute(MyControlPlayer* owner) {
    Support::FaceTheStick(*owner->ControlledPlayer());
    // The limit is applied in each step, because the stick can run him over the line at any time
    // while he waits.
    Support::KeepNearThePitch(owner, kWaitingMargin);
}

// The waiting states for corners and goal kicks pass their telegrams here as well, so a change
// affects all three.
bool GameEdgeWaitingKickOff::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    if (msg.msg == MessageType::Msg_HasKickedOff) {
        owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
        return true;
    }
    return Support::StickRunMode(owner, msg.msg);
}

}  // namespace MyControlPlayerStates
