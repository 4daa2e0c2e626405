// The user's pass, his free kick and his shot: the timed kick clip with the pass's receiver and
// strength, or the shot's sector direction and power.
#include "game/control/states/ControlKickClip.h"
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace MyControlPlayerStates {

namespace {

using engine::Vector3;
namespace Support = ControlStateSupport;

// The tutorial's pass goes to this member of the list.
constexpr std::size_t kTutorialReceiver = 10;

// Each kick restarts at InitState here, because the phase lives in the shared control data and
// would otherwise still hold EndState from the last kick.
void EnterTheKick(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    d.currentShootStates = ShootStates::InitState;
    d.controlPlayer->RotateToBall();
    d.controlPlayer->SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
}

// A null result is a valid answer and means a pass to nobody, so callers must test for it. The aim
// is read from d.hitDir, which is why PreparePass calls this only after StopAndAim.
MyPlayerBase* PassReceiver(MyControlPlayer* owner, bool tutorialReceiver) {
    const MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    SoccerTeam* team = Support::TeamOf(owner);
    if (tutorialReceiver && Support::InTutorial(owner)) {
        const std::vector<MyPlayerBase*>& members = team->GetMembers();
        // Index 10 needs at least 11 members; a list of 10 gives null, and the pass is then
        // treated as one to nobody.
        return members.size() > kTutorialReceiver ? members[kTutorialReceiver] : nullptr;
    }
    return team->GetReceiverWhenControlling(owner->Match().controlPlayer.progress, Support::EntityOf(owner), d.hitDir);
}

// Reported by the receiver once he has the ball. True when the pass is offside.
bool RecordAnOffside(const MyPlayerBase& passer, MyPlayerBase& receiver, const Vector3& speed) {
    SoccerPitch* pitch = passer.Pitch();
    // Without a pitch there is nowhere to keep the offside, so the pass counts as onside and the
    // team is not asked. The check runs when the ball is struck, so it judges the footballers as
    // they stand at that moment.
    if (pitch == nullptr || !passer.Team()->HasOffSide(&passer, &receiver, speed)) return false;
    pitch->HasOffsideSaveState(&receiver);
    return true;
}

// The receiver and the velocity for the aim and strength, and the clip for them. Only the open
// play pass has the tutorial's receiver.
void PreparePass(MyControlPlayer* owner, bool tutorialReceiver) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    ControlKickClip::StopAndAim(owner);
    const MyPlayerBase* passer = Support::EntityOf(owner);
    // The receiver is chosen before the velocity because he decides how it is worked out: from the
    // two footballers when there is one, from strength and aim when there is none.
    d.receiver = PassReceiver(owner, tutorialReceiver);
    d.speed = d.receiver != nullptr ? SoccerTeam::GetSpeedPassToReceiver(passer, d.receiver)
                                    : SoccerTeam::GetSpeedPassToNobody(passer, owner->Match().controlPlayer.progress, d.hitDir);
    // Both sides are squared speeds, which spares a square root: a velocity of (3, 0, 4) gives 25,
    // not 5. A pass exactly at the limit is not slow.
    ControlKickClip::StartKick(owner, d.speed.SqrMagnitude() < ReadyToPass::SlowPassSpeedSqr);
}

// The ball leaves; control goes to the receiver, or with nobody to go after it stays with the
// kicker, who runs on without the ball (no offside, no change of possession, and, as with the
// computer's pass to nobody, no pass among the match's events). The tutorial gives no offside.
void KickThePass(MyControlPlayer* owner, Player& kicker) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    // Passer and team are taken from the kicker, not from the control data, since the hand-over
    // below replaces d.controlPlayer.
    MyPlayerBase* passer = kicker.m_player;
    SoccerTeam* team = passer->Team();
    // Without a ball nothing is struck, yet the hand-over below still takes place.
    if (d.ball != nullptr) kicker.HitBall(d.speed);
    ControlKickClip::RequestSnapshot(owner);
    ControlKickClip::PlayShotSound();
    // The aim found nobody, so the team names someone to chase the ball. Its velocity stays the
    // one already used for the hit; it is not recomputed for him.
    if (d.receiver == nullptr) d.receiver = team->GetReceiverWhenWithoutReceiver(passer);
    if (d.receiver == nullptr) {
        owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
        return;
    }
    // The local copy keeps the same receiver for the possession, offside and event calls, whatever
    // the state entered by the hand-over writes to the shared data.
    MyPlayerBase* receiver = d.receiver;
    owner->SetControlPlayer(receiver->Body(), RunToReceiveBall::GetInstance());
    team->SetControllingPlayer(receiver);
    // The tutorial test comes first, so in the tutorial RecordAnOffside is not even called and the
    // pitch's record stays untouched.
    const bool offside = !Support::InTutorial(owner) && RecordAnOffside(*passer, *receiver, d.speed);
    OpenPlayEvents::Pass(*passer, *receiver, offside);
}

// The free kick's pass leaves; control goes over once the clip is over.
void KickTheFreeKick(MyControlPlayer* owner, Player& kicker) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* passer = kicker.m_player;
    SoccerTeam* team = passer->Team();
    kicker.HitBall(d.speed);
    ControlKickClip::PlayShotSound();
    if (d.receiver == nullptr) d.receiver = team->GetReceiverWhenWithoutReceiver(passer);
    // With nobody to chase the ball, d.receiver stays null, and FinishTheFreeKick reads that as
    // leaving control with the taker.
    if (d.receiver == nullptr) return;
    // The team learns of its new controlling player at contact, while the user's control waits in
    // d.receiver for FinishTheFreeKick.
    team->SetControllingPlayer(d.receiver);
    RecordAnOffside(*passer, *d.receiver, d.speed);
}

// Places the taker on the line from his nearest mate through the ball, on the far side. With the
// ball at (10, 0, 5) and the mate at (10, 0, 15), away is (0, 0, -1), so he stands at (10, 0, 4.3)
// and faces +z. With no mate he stays on the ball's ground point, where Enter put him.
void LineUpTheFreeKick(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    d.commonTimeRegulator.ResetPeriodTime(GameIndirectFreeKick::LongestWait);
    // This mate only sets the line-up; PreparePass overwrites d.receiver with the one chosen for
    // the pass.
    d.receiver = Support::TeamOf(owner)->GetMyTeamClosestPlayer(body.m_player);
    if (d.receiver != nullptr) {
        Vector3 away = SoccerBall::Pos() - d.receiver->Pos();
        away.y = 0.0f;
        // A mate on the ball's own ground point gives no direction, so the zero vector is left as
        // it is and the taker stands at the ball.
        if (away.SqrMagnitude() > 0.0f) away = away.Normalized();
        Vector3 stand = SoccerBall::Pos() + away * GameIndirectFreeKick::BehindTheBall;
        stand.y = 0.0f;
        body.SetPosition(stand);
        body.SetRotation(d.receiver->Pos() - stand);
    }
    d.currentGameIndirectFreeKickState = GameIndirectFreeKickStates::Waiting;
    // A press that came before the line-up is dropped here; only one made from now on ends the
    // wait.
    d.clickedAorB = false;
}

// Runs the kick's own phases inside the free kick's PlayShootAnimation phase. When the clip ends
// in one step, the next step sets Finish and the one after that runs FinishTheFreeKick.
void PlayTheFreeKick(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    switch (d.currentShootStates) {
        case ShootStates::InitState:
            if (ControlKickClip::ReadyOrRunOntoBall(owner, true)) PreparePass(owner, false);
            return;
        case ShootStates::PlayAnimation: {
            Player& kicker = *d.controlPlayer;
            if (!ControlKickClip::Step(owner, [&] { KickTheFreeKick(owner, kicker); })) d.currentShootStates = ShootStates::EndState;
            return;
        }
        case ShootStates::EndState:
            d.currentGameIndirectFreeKickState = GameIndirectFreeKickStates::Finish;
            return;
    }
}

// Play starts; the pitch's relay of it leaves the taker controlled when there is nobody to take over.
void FinishTheFreeKick(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    // The taker is kept before the hand-over, after which the control data points to the receiver.
    MyPlayerBase* taker = Support::EntityOf(owner);
    Support::TellThePitchPlayStarts(*taker);
    if (MyPlayerBase* receiver = d.receiver) {
        // The hand-over follows the word to the pitch, so the receiver's RunToReceiveBall is what
        // stands, whatever state the relay set.
        owner->SetControlPlayer(receiver->Body(), RunToReceiveBall::GetInstance());
        taker->Team()->SetControllingPlayer(receiver);
    }
}

}  // namespace

ReadyToPass* ReadyToPass::GetInstance(const MyControlPlayer* owner, float progress) {
    // The strength is read again only when the footballer is ready to strike, so it must still be
    // in the match record by then.
    owner->Match().controlPlayer.progress = progress;
    return GetInstance();
}

void ReadyToPass::Enter(MyControlPlayer* owner) {
    EnterTheKick(owner);
    // Clears an offside left by an earlier pass, so that only this one can raise it.
    if (SoccerPitch* pitch = owner->Pitch()) pitch->m_dSoccerPitchData.m_dFoulParameter.hasOffside = false;
}

void ReadyToPass::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    switch (d.currentShootStates) {
        case ShootStates::InitState:
            if (ControlKickClip::ReadyOrRunOntoBall(owner, true)) PreparePass(owner, true);
            return;
        case ShootStates::PlayAnimation: {
            // The reference is taken before the step because KickThePass moves d.controlPlayer to
            // the receiver while the clip call is still running.
            Player& kicker = *d.controlPlayer;
            if (!ControlKickClip::Step(owner, [&] { KickThePass(owner, kicker); })) d.currentShootStates = ShootStates::EndState;
            return;
        }
        // KickThePass leaves this state itself, by the hand-over or the change to RunWithoutBall,
        // so nothing remains to be done here.
        case ShootStates::EndState:
            return;
    }
}

void ReadyToPass::Exit(MyControlPlayer* owner) {
    if (PlayingControlObject* markers = owner->m_dMyControlePlayerData.playingControl) markers->DisablePassShow();
}

void ReadyToShoot::Enter(MyControlPlayer* owner) { EnterTheKick(owner); }

void ReadyToShoot::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    switch (d.currentShootStates) {
        case ShootStates::InitState:
            if (!ControlKickClip::ReadyOrRunOntoBall(owner, false)) return;
            ControlKickClip::StopAndAim(owner);
            Support::TeamOf(owner)->GetShootDir(Support::EntityOf(owner), d.hitDir, d.desAngle);
            ControlKickClip::StartKick(owner, false);
            return;
        case ShootStates::PlayAnimation: {
            const MyPlayerBase* shooter = Support::EntityOf(owner);
            // Runs at the clip's contact. The direction was settled when the clip began, while the
            // shot's speed is worked out only now; without a ball just the sound and the snapshot
            // remain.
            const auto shoot = [&] {
                ControlKickClip::PlayShotSound();
                if (d.ball != nullptr) {
                    const SoccerTeam* team = shooter->Team();
                    team->ShootBall(team->MyTeamGetShootSpeed(shooter, d.hitDir), 0.0f, shooter->ID());
                    ControlKickClip::ReportTheShot(*shooter, *d.ball);
                }
                ControlKickClip::RequestSnapshot(owner);
            };
            if (!ControlKickClip::Step(owner, shoot)) {
                // The phase is written before the change of state, since the next state works on
                // the same data and a later write could overwrite what its Enter set.
                d.currentShootStates = ShootStates::EndState;
                owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
            }
            return;
        }
        case ShootStates::EndState:
            return;
    }
}

// Resets both phase values, the free kick's and the kick's inside it, because EnterTheKick is not
// used here. The line-up itself waits for the first Execute.
void GameIndirectFreeKick::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Vector3 ground = SoccerBall::Pos();
    ground.y = 0.0f;
    d.controlPlayer->SetPosition(ground);
    d.currentShootStates = ShootStates::InitState;
    d.currentGameIndirectFreeKickState = GameIndirectFreeKickStates::InitState;
    d.controlPlayer->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
}

void GameIndirectFreeKick::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    switch (d.currentGameIndirectFreeKickState) {
        case GameIndirectFreeKickStates::InitState:
            LineUpTheFreeKick(owner);
            return;
        case GameIndirectFreeKickStates::Waiting:
            // The wait ends at whichever comes first: a press after 2 s starts the kick at 2 s, no
            // press starts it at 6 s.
            if (!d.commonTimeRegulator.IsTimeEnd() && !d.clickedAorB) return;
            d.currentGameIndirectFreeKickState = GameIndirectFreeKickStates::PlayShootAnimation;
            d.controlPlayer->SetRotationToBall();
            return;
        case GameIndirectFreeKickStates::PlayShootAnimation:
            PlayTheFreeKick(owner);
            return;
        case GameIndirectFreeKickStates::Finish:
            FinishTheFreeKick(owner);
            return;
    }
}

bool GameIndirectFreeKick::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    if (Support::PassBarMessage(owner, msg)) return true;
    switch (msg.msg) {
        case MessageType::Msg_ClickedA:
            // The phase is not checked, so an A that arrives while the taker still runs onto the
            // ball also changes the strength PreparePass will read.
            owner->Match().controlPlayer.progress = Support::PassStrength(msg);
            d.clickedAorB = true;
            return true;
        case MessageType::Msg_ClickedB:
            // B passes with the last strength of A.
            d.clickedAorB = true;
            return true;
        // Counted as handled with no effect: the stick's touch does not move the taker out of his
        // line-up.
        case MessageType::Msg_FirstTouchRock:
            return true;
        default:
            return false;
    }
}

void GameIndirectFreeKickWaitingKickOff::Enter(MyControlPlayer* owner) {
    // Needs a controlled footballer; the pointer is used without a test.
    Player& body = *owner->ControlledPlayer();
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    body.RotateToBall();
}

bool GameIndirectFreeKickWaitingKickOff::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    if (msg.msg != MessageType::Msg_HasKickedOff) return false;
    // Red has just played the ball, so the user goes on without it.
    owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
    return true;
}

}  // namespace MyControlPlayerStates
