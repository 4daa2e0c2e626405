// The user's slide tackle: down, up and the resolution, on logic time.
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace MyControlPlayerStates {

namespace {

using engine::Vector3;
namespace Support = ControlStateSupport;

// Nobody of the other side has the ball: a dribbler point no slide reaches, so only the ball counts.
const Vector3 kUnreachedOffset{10.0f, 0.0f, 10.0f};

// A foul without a card counts here too, so the tutorial filter, the report and the resolution
// treat all three foul outcomes alike.
bool IsCard(SlidingBallStates outcome) {
    return outcome == SlidingBallStates::FirstTouchPlayer_RedCard || outcome == SlidingBallStates::FirstTouchPlayer_YellowCard ||
           outcome == SlidingBallStates::FirstTouchPlayer_NoCard;
}

// Meant for outcomes that passed IsCard; whatever is neither red nor yellow falls through to
// NoCard.
FouledType CardOf(SlidingBallStates outcome) {
    switch (outcome) {
        case SlidingBallStates::FirstTouchPlayer_RedCard: return FouledType::RedCard;
        case SlidingBallStates::FirstTouchPlayer_YellowCard: return FouledType::YellowCard;
        default: return FouledType::NoCard;
    }
}

// Both ways of touching the ball go through here, so the flag is set whichever came first and
// TestTheBall cannot poke a second time in the same slide.
void PokeTheBall(MyControlPlayer* owner) {
    Player& body = *owner->ControlledPlayer();
    owner->m_dMyControlePlayerData.SlidingTouchedBall = true;
    body.HitBall(body.Heading() * SlidingBall::BallSpeed);
}

// Fills the pitch's foul record, which outlives this state. Without a pitch nothing is recorded
// and the fouled footballer gets no message.
void RecordTheFoul(MyPlayerBase* slider, MyPlayerBase* fouled, SlidingBallStates outcome) {
    SoccerPitch* pitch = slider->Pitch();
    if (pitch == nullptr) return;
    GameFoulPara& foul = pitch->m_dSoccerPitchData.m_dFoulParameter;
    foul.fouledType = CardOf(outcome);
    // The card is stored before this message goes out, so a handler that runs during the dispatch
    // can already read it.
    MessageDispatcher::GetInstance()->DispatchMsg(0, fouled->ID(), MessageType::Msg_SlidingBallDropDown);
    foul.hasFouled = true;
    foul.foulPlayer = slider;
    foul.foulTeamColor = slider->Team()->Color();
    foul.beFouledPlayer = fouled;
    // Positions and heading are taken at the moment of contact, because both footballers may move
    // before the foul is dealt with.
    foul.foulPlayerPosition = slider->Pos();
    foul.beFouledPlayerPosition = fouled->Pos();
    foul.beFouledPlayerHeading = fouled->Body()->Heading();
}

// The first test against the carrier decides the outcome; a foul or a won ball is dealt with at once.
void TestTheCarrier(MyControlPlayer* owner, MyPlayerBase* carrier) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* slider = Support::EntityOf(owner);
    SlidingBallStates outcome = slider->GetCurrentSlidingBallStates(carrier->Pos(), SoccerBall::Pos());
    // In the tutorial a foul is turned back into TouchNothing, so nothing is recorded and the test
    // runs again on the next update; the slide can still win the ball.
    if (Support::InTutorial(owner) && IsCard(outcome)) outcome = SlidingBallStates::TouchNothing;
    // Anything but TouchNothing ends these tests, since SlideDown comes here only while
    // TouchNothing stands.
    d.currentSlidingBallStates = outcome;
    if (IsCard(outcome)) {
        RecordTheFoul(slider, carrier, outcome);
    } else if (outcome == SlidingBallStates::FirstTouchBall) {
        PokeTheBall(owner);
        MessageDispatcher::GetInstance()->DispatchMsg(0, carrier->ID(), MessageType::Msg_BeStealed);
        slider->Team()->StealSuccessful(slider);
    }
}

// After the outcome, or with a loose ball: the ball may still be poked on, once.
void TestTheBall(MyControlPlayer* owner, const MyPlayerBase* carrier) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    if (d.SlidingTouchedBall) return;
    const MyPlayerBase* slider = Support::EntityOf(owner);
    const Vector3 dribbler = carrier != nullptr ? carrier->Pos() : slider->Pos() + kUnreachedOffset;
    // The result is not stored: a loose ball poked on here leaves the outcome at TouchNothing, so
    // the slide is reported as nothing and Resolve gives no possession.
    if (slider->GetCurrentSlidingBallStates(dribbler, SoccerBall::Pos()) != SlidingBallStates::FirstTouchBall) return;
    if (FootballAudioControl* audio = FootballAudioControl::GetInstance()) audio->PlaySound(AudioType::Ball_Touch);
    PokeTheBall(owner);
}

// The slide among the match's events once its outcome is final: a foul, the ball won, or nothing.
void ReportTheSlide(MyControlPlayer* owner) {
    const SlidingBallStates outcome = owner->m_dMyControlePlayerData.currentSlidingBallStates;
    const TackleOutcome reported = IsCard(outcome)                                  ? TackleOutcome::foul
                                   : outcome == SlidingBallStates::FirstTouchBall ? TackleOutcome::won
                                                                                   : TackleOutcome::nothing;
    // The true marks a slide; the standing tackle in RunWithoutBall passes false.
    OpenPlayEvents::Tackle(*Support::EntityOf(owner), true, reported);
}

// Leaves the slide either way: with no team-mate to take over, the same footballer goes back to
// running.
void SwitchFootballer(MyControlPlayer* owner) {
    const SoccerTeam* team = Support::TeamOf(owner);
    MyPlayerBase* next = team != nullptr ? team->GetNextControlPlayer(Support::EntityOf(owner)) : nullptr;
    if (next != nullptr) owner->SetControlPlayer(next->Body(), RunWithoutBall::GetInstance());
    else owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
}

// One update of the way down: slow, test for contact, then check the clock, so the last update
// still gets its contact test.
void SlideDown(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    // subSpeed is a change per second against the slide. For example, a start at 6 with a down
    // time of 0.5 s gives -12, so an update of 0.02 s takes off 0.24.
    body.SetVelocity(body.GetVelocity() + d.subSpeed * body.Match().pitch.updateTime);
    MyPlayerBase* carrier = Support::TeamOf(owner)->GetOpponents()->GetControllingPlayer();
    if (d.currentSlidingBallStates == SlidingBallStates::TouchNothing && carrier != nullptr) TestTheCarrier(owner, carrier);
    else TestTheBall(owner, carrier);
    if (d.animationFinshTimeRed.IsTimeEnd()) {
        d.slidingState = SlidingState::SlidingUp;
        // The steps need not add up to exactly the starting speed, so the remainder is cleared
        // here.
        body.SetVelocity(Vector3::zero());
        // Getting up holds the user for only half of SlidingBallUpTime.
        d.animationFinshTimeRed.ResetPeriodTime(AnimationPara::SlidingBallUpTime * 0.5f);
    }
}

void SlideUp(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    // A press of A, even one made on the way down, cuts the rising short, but only if nothing was
    // touched. A foul or a won ball waits for Resolve.
    if (d.changerPlayer && d.currentSlidingBallStates == SlidingBallStates::TouchNothing) {
        d.changerPlayer = false;
        // This path never reaches SlidingOver, so the slide is reported here, before the switch
        // changes who is controlled.
        ReportTheSlide(owner);
        SwitchFootballer(owner);
        return;
    }
    if (!d.animationFinshTimeRed.IsTimeEnd()) return;
    // Leaving SlidingUp keeps the report below to one per slide; Resolve runs on the next Execute.
    d.slidingState = SlidingState::SlidingOver;
    ReportTheSlide(owner);
}

void Resolve(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    const SoccerPitch* pitch = owner->Pitch();
    if (IsCard(d.currentSlidingBallStates)) {
        if (pitch != nullptr && pitch->m_dSoccerPitchData.pitchEntity != nullptr)
            MessageDispatcher::GetInstance()->DispatchMsg(owner->ID(), pitch->m_dSoccerPitchData.pitchEntity->ID(),
                                                          MessageType::Msg_SlidingFouled);
        // No state change after a foul: he stays in this state until something else moves him on,
        // such as Msg_HasKickedOff in OnMessage.
        return;
    }
    if (d.currentSlidingBallStates == SlidingBallStates::FirstTouchBall) {
        SoccerTeam* team = Support::TeamOf(owner);
        team->StealSuccessful(Support::EntityOf(owner));
        // Control goes to whomever the team names as its controlling player, who need not be the
        // slider.
        if (MyPlayerBase* controller = team->GetControllingPlayer())
            owner->SetControlPlayer(controller->Body(), RunWithBall::GetInstance());
        return;
    }
    // SlideUp has already served earlier presses, so this catches an A that arrived between its
    // last update and this one.
    if (d.changerPlayer) SwitchFootballer(owner);
    else owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
}

}  // namespace

// Clears what the previous slide left in the shared control data, then sets speed, braking and
// clock from the same down time, so that the slide comes to rest as the phase ends.
void SlidingBall::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    d.changerPlayer = false;
    d.SlidingTouchedBall = false;
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(animation_type::Steal_slidingBall);
    d.slidingState = SlidingState::SlidingDown;
    // A standing or slow footballer still slides at MinSpeed, and the slide follows his heading
    // even if he was moving another way.
    const Vector3 velocity = body.Heading() * std::max(body.GetVelocity().Magnitude(), MinSpeed);
    Support::MoveAt(owner, velocity);
    d.subSpeed = velocity * (-1.0f / AnimationPara::SlidingBallDownTime);
    d.animationFinshTimeRed.ResetPeriodTime(AnimationPara::SlidingBallDownTime);
    d.currentSlidingBallStates = SlidingBallStates::TouchNothing;
}

void SlidingBall::Execute(MyControlPlayer* owner) {
    switch (owner->m_dMyControlePlayerData.slidingState) {
        case SlidingState::SlidingDown:
            SlideDown(owner);
            return;
        case SlidingState::SlidingUp:
            SlideUp(owner);
            return;
        case SlidingState::SlidingOver:
            Resolve(owner);
            return;
        // Enter starts at SlidingDown, so there is nothing to do in this phase.
        case SlidingState::SlidingBefore:
            return;
    }
}

// A is only noted here and acted on in SlideUp or Resolve. The result is false even for the
// messages used, so the caller sees them as not handled.
bool SlidingBall::OnMessage(MyControlPlayer* owner, const Telegram& msg) {
    if (msg.msg == MessageType::Msg_ClickedA) owner->m_dMyControlePlayerData.changerPlayer = true;
    if (msg.msg == MessageType::Msg_HasKickedOff) owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
    return false;
}

}  // namespace MyControlPlayerStates
