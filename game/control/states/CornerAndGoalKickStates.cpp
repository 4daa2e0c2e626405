// The user's corners and goal kicks, the header after his corner, and his waiting while red takes
// them. The aim is the camera's: the direction from the camera to the ball.
#include "engine/core/Object.h"
#include "game/behaviours/common/CornerHeader.h"
#include "game/behaviours/common/RestartSpots.h"
#include "game/control/states/ControlKickClip.h"
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/MainCamera.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/match/tables/TeamFormation.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/team/SoccerTeam.h"

namespace MyControlPlayerStates {

namespace {

using engine::Vector3;
using A = AnimationPara;
using Serve = goalReserveState;
namespace Support = ControlStateSupport;

// The plane argument for TurnVec3WithAngle; ControlStateSupport::TurnedOffset passes the same 2.
constexpr int kXZPlane = 2;
// The taker may wait this long (s) before the kick is taken for him.
constexpr float kLongestWait = 7.0f;
// The camera's change, with a fade, after the decision.
constexpr float kCameraChange = 1.0f;
// The goal-kick receiver follows the camera this often (s).
constexpr float kReChoose = 0.5f;

using RestartSpots::OutAtTop;

bool RightRegion(const SoccerTeam& team) { return team.m_dSoccerTeamData.m_pTeamRegion == team_region::right; }

// The camera looks at the restart's spot.

CameraState CornerCamera(const SoccerTeam& team) {
    // A corner is taken at the opponents' end, so a side of the right region gets a camera on the
    // left, and the other way round.
    if (RightRegion(team)) return OutAtTop(team.Match()) ? CameraState::corner_serve_left_top : CameraState::corner_serve_left_down;
    return OutAtTop(team.Match()) ? CameraState::corner_serve_right_top : CameraState::corner_serve_right_down;
}

CameraState GoalKickCamera(const SoccerTeam& team) {
    // A goal kick is taken at the side's own end, so here the camera's side is the same as the
    // region.
    if (RightRegion(team)) return OutAtTop(team.Match()) ? CameraState::goal_serve_right_top : CameraState::goal_serve_right_down;
    return OutAtTop(team.Match()) ? CameraState::goal_serve_left_top : CameraState::goal_serve_left_down;
}

// The user's aim on the ground: from the camera to the ball; with no camera in the scene, from
// the taker to the ball.
Vector3 CameraToBall(const Player& taker) {
    MainCamera* camera = MainCamera::GetInstance();
    const Vector3 from = camera != nullptr ? camera->GetTransform().Position() : taker.Pos();
    Vector3 aim = SoccerBall::Pos() - from;
    // Without its height the aim does not depend on how high the camera hangs. It is not
    // normalised: its length is the ground distance to the ball.
    aim.y = 0.0f;
    return aim;
}

// The ball on its spot, the taker on his start facing it; the point from which his foot meets
// the ball.
void PlaceTheTaker(MyControlePlayerData& d, const Vector3& kickOffset) {
    // The caller must have set ballTempPos and standPos for this restart before, as everything
    // below is derived from them.
    Player& body = *d.controlPlayer;
    if (d.ball != nullptr) {
        d.ball->SetPosition(d.ballTempPos);
        d.ball->StopBall();
    }
    body.SetPosition(d.standPos);
    body.SetRotationToBall();
    // This has to follow the placing and the turn to the ball, because the offset is turned by the
    // yaw he has now. If the turned offset is (0, 0, 1) and the ball lies at z = 10, he has to
    // arrive at z = 9 for his foot to meet it.
    d.endPos = (d.ballTempPos - VectorCal::TurnVec3WithAngle(kickOffset, body.Angle(), kXZPlane)).Flat();
    d.currentServeState = Serve::beforeShoot;
    d.commonTimeRegulator.ResetPeriodTime(kLongestWait);
    // A press left over from an earlier restart would otherwise end the wait in the first step.
    d.clickedAorB = false;
}

// The decision is made: the camera follows the ball again behind a fade.
void FollowTheBallAgain(MyControlePlayerData& d) {
    // Whoever needs the camera's direction must read it before this call, since the camera leaves
    // the restart's spot here. The timer now measures the change, and the run-up starts when it
    // ends.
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
    // The speed is chosen so that he arrives just as the timer ends: 3 metres in 1.5 seconds give
    // 2 m/s. The reach time must therefore be above zero.
    d.speed = (d.endPos - d.standPos) / reachTime;
    Support::MoveAt(owner, d.speed);
    d.currentServeState = Serve::isRunning;
}

bool ButtonMessage(MyControlePlayerData& d, const Telegram& msg) {
    if (msg.msg != MessageType::Msg_ClickedA && msg.msg != MessageType::Msg_ClickedB) return false;
    // The press is only noted; Execute reads it while it is in beforeShoot. A press during the
    // run-up changes nothing, and PlaceTheTaker clears it for the next restart.
    d.clickedAorB = true;
    return true;
}

// The taker's part is over: play starts and the receiver is the user's, in `state`.
void HandOverTo(MyControlPlayer* owner, State<MyControlPlayer>* state) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    // The taker is fetched before control moves, because EntityOf follows the controlled
    // footballer and his team is still needed at the end.
    MyPlayerBase* taker = Support::EntityOf(owner);
    Support::PlayClip(*d.controlPlayer, animation_type::Run_idle);
    Support::TellThePitchPlayStarts(*taker);
    // Without a receiver the user keeps the taker, who simply plays on.
    if (d.receiver == nullptr) {
        owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
        return;
    }
    // The owner's footballer and the team's controlling player are two separate records, so both
    // are changed together here.
    owner->SetControlPlayer(d.receiver->Body(), state);
    taker->Team()->SetControllingPlayer(d.receiver);
}

// The reach time and the over time must belong to the clip that RunUp was given; all three are
// picked by the same isLeft.
float CornerReachTime(const MyControlePlayerData& d) { return d.isLeft ? A::CornerBallLReachTime : A::CornerBallRReachTime; }
float CornerOverTime(const MyControlePlayerData& d) { return d.isLeft ? A::CornerBallLOverTime : A::CornerBallROverTime; }

// The cross at the clip's reach: the receiver by the aim, the ball at his head.
void Cross(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* taker = Support::EntityOf(owner);
    SoccerTeam& team = *taker->Team();
    // The run-up's velocity would carry him on past the ball, so he is stopped at the moment of
    // the kick.
    Support::StandStill(owner);
    d.currentServeState = Serve::afterHit;
    d.receiver = team.GetReceiverWhenControlledCornerServe(taker, d.hitDir);
    if (d.receiver != nullptr) {
        const Vector3 target = d.receiver->Pos() + d.ballOffset;
        d.controlPlayer->HitBall(SoccerTeam::GetSpeedToReceiverWhenCornerServe(SoccerBall::Pos(), target, taker));
    }
    ControlKickClip::PlayShotSound();
    // The timer starts again for the rest of the clip, and the hand-over waits for it.
    d.commonTimeRegulator.ResetPeriodTime(CornerOverTime(d));
    team.SetReceiver(d.receiver);
    if (d.receiver != nullptr) {
        MessageDispatcher::GetInstance()->DispatchMsg(owner->ID(), d.receiver->ID(), MessageType::Msg_GameCorenerReceiveBall);
    }
}

// The user's header in his record; he stands through the clip and drops back in his run mode.
CornerHeader::Work HeaderWork(MyControlePlayerData& d) {
    // The members are filled by position, so the order here must match the declaration of
    // CornerHeader::Work. It is built anew in Enter and in each Execute, from fields that all live
    // in the owner's record.
    return {d.currentCatchBallCommonStates, d.commonTimeRegulator, d.commonUpdateTimeRegulator,
            d.CanReachHighest, d.waitTime, d.ballReachTime, d.ballReachPos, d.runToDesination, d.ballOffset,
            d.useWitchSide, d.desAngle, d.aniType, d.animationReachTime, d.animationAfterTime, d.AniOffset, d.HeadPoint};
}

// The way the common header code moves the user's footballer: it decides when, and these overrides
// do it through the run modes of the control states. An object lives for one Execute call only and
// keeps nothing but the owner.
class HeaderMoves final : public CornerHeader::Moves {
public:
    explicit HeaderMoves(MyControlPlayer* owner) : owner_(owner) {}

    void IntoTheHeader() override { Support::StandStill(owner_); }
    void DropBack(const Vector3& velocity) override { Support::MoveAt(owner_, velocity); }
    Vector3 HeadWithoutPoint() const override {
        // The head's place is worked out from the body's position and the clip's offset turned by
        // his yaw.
        return Support::TurnedOffset(owner_, owner_->m_dMyControlePlayerData.AniOffset);
    }

private:
    MyControlPlayer* owner_;
};

// The goal-kick receiver among the defenders, by the camera: a new one is sent out and the
// previous one back.
void ChooseTheGoalKickReceiver(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* taker = Support::EntityOf(owner);
    // The aim is read from the camera on each call, so turning the camera during the wait moves
    // the choice to another defender.
    d.hitDir = CameraToBall(*d.controlPlayer);
    d.receiver = taker->Team()->GetGoalServeReceiver(d.hitDir, taker, d.rearguardNumber);
    // Runs are changed only when the choice differs, so a steady camera sends no one out again. On
    // the first choice the previous receiver is null.
    if (d.receiver != d.beforeReceiver) SoccerTeam::GameGoalChangeReceiver(d.beforeReceiver, d.receiver);
    d.beforeReceiver = d.receiver;
}

}  // namespace

// The size of the back line, which limits the search for a goal-kick receiver: 5 for 532 and 541,
// 3 for 3412, and 4 for every other formation.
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

// Prepares the corner for whichever side takes it. The camera is set in both cases, but the taker,
// the ball and the timers only when this side serves.
void GameCornerServe::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* taker = Support::EntityOf(owner);
    const SoccerTeam& team = *taker->Team();
    PitchPresentation::Camera(CornerCamera(team));
    d.isServer = team.GetIsServeTeam();
    if (!d.isServer) return;
    // The foot decides the start spot, the offset, the clip and its times. They are all taken from
    // this one flag, so the run-up and the clip fit together.
    d.isLeft = taker->m_dMyPlayerBaseData.m_pPlayerCustom.CornerFoot == WitchSide::left;
    d.ballOffset = d.isLeft ? A::CornerBallLOffset : A::CornerBallROffset;
    const RestartSpots::Spots spots = RestartSpots::Corner(RightRegion(team), d.isLeft, team.Match());
    d.ballTempPos = spots.ball;
    d.standPos = spots.start;
    d.controlPlayer->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    // Here the offset gives the point where the run-up ends; the spots above must already be
    // stored.
    PlaceTheTaker(d, d.ballOffset);
}

void GameCornerServe::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    if (!d.isServer) return;
    // The steps go beforeShoot, wait, isRunning, afterHit, and share one timer that is set again
    // at each change. With no press that is 7 s of waiting, 1 s for the camera, then the clip's
    // reach time and its over time.
    switch (d.currentServeState) {
        case Serve::beforeShoot:
            if (!d.commonTimeRegulator.IsTimeEnd() && !d.clickedAorB) return;
            // The aim is fixed now, while the camera still shows the corner; one line later in the
            // flow it is sent back to the ball.
            d.hitDir = CameraToBall(*d.controlPlayer).Normalized();
            // The height is set after the normalising, so the direction rises by half its ground
            // length and is about 1.12 long instead of 1.
            d.hitDir.y = 0.5f;
            FollowTheBallAgain(d);
            return;
        case Serve::wait:
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            // The run starts only after the fade, so the user sees all of it from the camera that
            // follows the ball.
            RunUp(owner, d.isLeft ? animation_type::Serve_cornerBall_L : animation_type::Serve_cornerBall_R, CornerReachTime(d));
            return;
        case Serve::isRunning:
            if (d.commonTimeRegulator.IsTimeEnd()) Cross(owner);
            return;
        case Serve::afterHit:
            // The receiver enters the header state directly, with the cross already in the air.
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
    CornerHeader::Work work = HeaderWork(d);
    // The owner's footballer is the receiver by now, since HandOverTo changed him before this
    // state was entered.
    CornerHeader::Begin(work, RightRegion(*Support::TeamOf(owner)), *d.controlPlayer);
}

// A low cross gives the header up at once; after it, as after the landing, he runs on.
void CommonGameCornerServeReceiveBall::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    CornerHeader::Work work = HeaderWork(d);
    HeaderMoves moves(owner);
    const CornerHeader::Step step =
        CornerHeader::Execute(work, *d.controlPlayer, *Support::EntityOf(owner), d.ball, owner->Pitch(), moves);
    // Any result but Going ends the state, whether the header was played or given up.
    if (step != CornerHeader::Step::Going) owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
}

void GameCornerWaitingKickOff::Enter(MyControlPlayer* owner) {
    Player& body = *owner->ControlledPlayer();
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    body.SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
}

// The user stands and turns as while red throws in.
void GameCornerWaitingKickOff::Execute(MyControlPlayer* owner) { GameEdgeWaitingKickOff::GetInstance()->Execute(owner); }

// He leaves ready to run by the stick and looking at the ball, even if the end of a touch had just
// put him in Idle.
void GameCornerWaitingKickOff::Exit(MyControlPlayer* owner) {
    Player& body = *owner->ControlledPlayer();
    body.SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
    body.RotateToBall();
}

bool GameCornerWaitingKickOff::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    // The throw-in state can be borrowed because its handler takes everything from the owner; a
    // change there changes this state too.
    return GameEdgeWaitingKickOff::GetInstance()->OnMessage(owner, msg);
}

void GameGoalServe::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* taker = Support::EntityOf(owner);
    const SoccerTeam& team = *taker->Team();
    PitchPresentation::Camera(GoalKickCamera(team));
    d.isServer = team.GetIsServeTeam();
    // When the other side serves, isServer stays false and Execute returns at once, so none of the
    // fields below are needed.
    if (!d.isServer) return;
    const RestartSpots::Spots spots = RestartSpots::GoalKick(RightRegion(team), team.Match());
    d.ballTempPos = spots.ball;
    d.standPos = spots.start;
    d.controlPlayer->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    PlaceTheTaker(d, A::GoalBallOffset);
    // Cleared before the first choice; otherwise a receiver from an earlier goal kick would be
    // sent back from a run he is not making.
    d.beforeReceiver = nullptr;
    d.commonUpdateTimeRegulator.ResetPeriodTime(kReChoose);
    // Must come before the first choice, which reads this number.
    d.rearguardNumber = DefendersOf(team.m_dSoccerTeamData.m_pTeamFormation);
    ChooseTheGoalKickReceiver(owner);
}

void GameGoalServe::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    if (!d.isServer) return;
    switch (d.currentServeState) {
        case Serve::beforeShoot:
            // The choice is renewed before the decision is tested, so a kick decided in this same
            // step goes to the newest receiver. With 7 s of waiting and a new look every 0.5 s,
            // the camera is asked about 14 times.
            if (d.commonUpdateTimeRegulator.IsTimeEnd()) {
                d.commonUpdateTimeRegulator.ResetPeriodTime(kReChoose);
                ChooseTheGoalKickReceiver(owner);
            }
            if (!d.commonTimeRegulator.IsTimeEnd() && !d.clickedAorB) return;
            if (d.receiver != nullptr) {
                // The receiver is told to stop first, and the pass is then worked out to him. From
                // here hitDir holds the velocity of the kick and no longer the aim; it is kept
                // through the camera change and the run-up until HitBall uses it.
                SoccerTeam::SendToPlayer(d.receiver, MessageType::Msg_GameGoalStopRun);
                d.hitDir = SoccerTeam::GetSpeedPassToReceiver(Support::EntityOf(owner), d.receiver);
            }
            FollowTheBallAgain(d);
            return;
        case Serve::wait:
            // There is one clip for the goal kick, so unlike the corner no foot is chosen.
            if (d.commonTimeRegulator.IsTimeEnd()) RunUp(owner, animation_type::GK_GoalBallServeKick, A::GoalBallReachTime);
            return;
        case Serve::isRunning:
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            // The step changes together with the kick, so the ball is hit once and not again while
            // the clip runs out.
            d.currentServeState = Serve::afterHit;
            // He keeps the run-up's velocity through the follow-through.
            d.controlPlayer->HitBall(d.hitDir);
            ControlKickClip::PlayShotSound();
            d.commonTimeRegulator.ResetPeriodTime(A::GoalBallOverTime);
            return;
        case Serve::afterHit:
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            owner->Match().playingControl.canShowPlayerName = true;
            // The side's receiver is set before play starts and control moves, so he is already
            // known when RunToReceiveBall is entered.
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
    // A stick that is already held sends no new first touch, so it is read here and he can move at
    // once. Only without it does he stand and look at the ball.
    if (body.Match().player.rockPara.isRocking) {
        body.SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
        return;
    }
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    body.RotateToBall();
}

// He turns with the stick, but unlike in the throw-in's waiting his position is not limited here.
void GameGoalWaitingKickOff::Execute(MyControlPlayer* owner) { Support::FaceTheStick(*owner->ControlledPlayer()); }

bool GameGoalWaitingKickOff::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    // The kick-off telegram leads to RunWithoutBall and the stick's telegrams set the run mode, as
    // while waiting for a throw-in.
    return GameEdgeWaitingKickOff::GetInstance()->OnMessage(owner, msg);
}

}  // namespace MyControlPlayerStates
