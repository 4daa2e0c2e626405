// The slide tackle of the steal sub-states.
#include <algorithm>

#include "game/behaviours/common/SharedStateRules.h"
#include "game/behaviours/common/StealBallSubStates.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace StealBallSubStates {

namespace {

using engine::Vector3;
using Outcome = SlidingBallStates;

// The three outcomes in which the slide meets the opponent before the ball; the card only sets how
// severe the foul is.
bool IsFoul(Outcome outcome) {
    return outcome == Outcome::FirstTouchPlayer_RedCard || outcome == Outcome::FirstTouchPlayer_YellowCard ||
           outcome == Outcome::FirstTouchPlayer_NoCard;
}

// The default covers the foul without a card; the outcome is already known to be a foul when this
// is called.
FouledType CardOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::FirstTouchPlayer_RedCard: return FouledType::RedCard;
        case Outcome::FirstTouchPlayer_YellowCard: return FouledType::YellowCard;
        default: return FouledType::NoCard;
    }
}

// Null when the pitch has no user-controlled player, which UserControlTo takes as nothing to do.
StateMachine<MyControlPlayer>* UserControl(const MyPlayerBase& player) {
    const MyControlPlayer* user = player.Pitch()->m_dSoccerPitchData.m_pControlledPlayer;
    return user != nullptr ? user->GetFSM() : nullptr;
}

void UserControlTo(const MyPlayerBase& player, State<MyControlPlayer>* state) {
    if (StateMachine<MyControlPlayer>* control = UserControl(player)) control->ChangeState(state);
}

// What the slide touches first now, measured against the opponent; with none it can only reach
// the ball. In the tutorial match a slide never fouls.
Outcome TouchNow(const MyPlayerBase& slider, const MyPlayerBase* opponent) {
    const Vector3 ball = SoccerBall::Pos();
    // Without an opponent the ball's own position fills his place, since the measurement needs two
    // points.
    const Outcome touch = slider.GetCurrentSlidingBallStates(opponent != nullptr ? opponent->Pos() : ball, ball);
    const bool mayFoul =
        opponent != nullptr && slider.Match().pitch.pitchCurrentState != pitch_state::GameTutorial;
    // A foul that may not count becomes no touch at all, so the slide can still reach the ball in
    // a later step. It also means a foul outcome implies an opponent, which SlideDown relies on
    // when it dereferences him.
    return IsFoul(touch) && !mayFoul ? Outcome::TouchNothing : touch;
}

// The flag keeps the ball from being knocked on twice in one slide; Enter clears it for the next
// one.
void KnockTheBallOn(MyPlayerBase& slider) {
    slider.m_dMyPlayerBaseData.SlidingTouchedBall = true;
    slider.Body()->HitBall(slider.Heading() * SlidingBall::BallKnockSpeed);
}

// The slide brings the opponent down: the pitch's foul record, and he falls.
void Foul(MyPlayerBase& slider, MyPlayerBase& opponent, Outcome outcome) {
    // The record is filled in at the moment of contact, while the pitch is told only in Finish, so
    // the positions and heading kept are those of the foul and not of the end of the slide.
    GameFoulPara& foul = slider.Pitch()->m_dSoccerPitchData.m_dFoulParameter;
    foul.fouledType = CardOf(outcome);
    // The user loses control of the fallen footballer before that footballer is told to drop.
    if (&opponent == slider.Team()->UsersFootballer()) {
        UserControlTo(slider, MyControlPlayerStates::UnControlledState::GetInstance());
    }
    SoccerTeam::SendToPlayer(&opponent, MessageType::Msg_SlidingBallDropDown);
    foul.hasFouled = true;
    foul.foulPlayer = &slider;
    foul.foulTeamColor = slider.Team()->Color();
    foul.beFouledPlayer = &opponent;
    foul.foulPlayerPosition = slider.Pos();
    foul.beFouledPlayerPosition = opponent.Pos();
    foul.beFouledPlayerHeading = opponent.Heading();
}

// The slide took the ball from the user's footballer: his control moves on.
void RobTheUser(const MyPlayerBase& slider, MyPlayerBase& user) {
    UserControlTo(slider, MyControlPlayerStates::BeStealed::GetInstance());
    SoccerTeam& usersSide = *user.Team();
    // The next footballer is chosen from the user's own side, which is not the slider's.
    usersSide.SetControllingPlayer(usersSide.GetNextControlPlayer(&user));
}

TackleOutcome ReportedOutcome(Outcome outcome) {
    if (IsFoul(outcome)) return TackleOutcome::foul;
    return outcome == Outcome::FirstTouchBall ? TackleOutcome::won : TackleOutcome::nothing;
}

}  // namespace

// Sets up the whole slide: direction and speed are fixed here and he does not steer afterwards.
// The braking and the phase timer use the same time, so his speed has run down to about zero when
// the downward phase ends.
void SlidingBall::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    d.SlidingTouchedBall = false;
    d.currentSlidingBallStates = Outcome::TouchNothing;
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(animation_type::Steal_slidingBall);
    d.slidingState = SlidingState::SlidingDown;
    // A player already running faster than SlideSpeed keeps his speed; a slower one is lifted to
    // it.
    const float speed = std::max(body.GetCurrentSpeed(), SlideSpeed);
    body.SetCurrentRunMode(run_mode::AppointVel, Vector3::zero());
    // Height is dropped so that a ball in the air does not tilt the slide off the pitch.
    const Vector3 toBall = (SoccerBall::Pos() - player->Pos()).Flat().Normalized();
    body.SetVelocity(toBall * speed);
    body.SetRotation(toBall);
    SharedStateRules::StartDeceleration(*player, body.GetVelocity(), AnimationPara::SlidingBallDownTime);
    d.timeRegulatorCommonStates.ResetPeriodTime(AnimationPara::SlidingBallDownTime);
}

// The phases run down, up, over, and each is left from inside its own step. The match event is
// reported once, on leaving SlidingUp, and Finish follows in the next step.
void SlidingBall::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    switch (d.slidingState) {
        case SlidingState::SlidingDown:
            SlideDown(*player);
            return;
        case SlidingState::SlidingUp:
            if (!d.timeRegulatorCommonStates.IsTimeEnd()) return;
            d.slidingState = SlidingState::SlidingOver;
            OpenPlayEvents::Tackle(*player, true, ReportedOutcome(d.currentSlidingBallStates));
            return;
        case SlidingState::SlidingOver:
            Finish(*player);
            return;
        case SlidingState::SlidingBefore:
            return;
    }
}

// The first touch settles the outcome for good. If he brings the opponent down early and reaches
// the ball some steps later, it remains a foul but the ball is still knocked on.
void SlidingBall::SlideDown(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    SharedStateRules::Decelerate(player);
    MyPlayerBase* opponent = Opponent(player);
    // Only while nothing has been touched can the outcome change; every later step skips this
    // branch.
    if (d.currentSlidingBallStates == Outcome::TouchNothing) {
        d.currentSlidingBallStates = TouchNow(player, opponent);
        if (IsFoul(d.currentSlidingBallStates)) {
            Foul(player, *opponent, d.currentSlidingBallStates);
        } else if (d.currentSlidingBallStates == Outcome::FirstTouchBall) {
            KnockTheBallOn(player);
            // The user's footballer is dealt with at the touch itself; an opponent played by the
            // computer hears of the loss in Finish.
            if (opponent != nullptr && opponent == player.Team()->UsersFootballer()) RobTheUser(player, *opponent);
        }
    } else if (!d.SlidingTouchedBall && TouchNow(player, opponent) == Outcome::FirstTouchBall) {
        // The outcome stands; the ball is knocked on all the same.
        KnockTheBallOn(player);
    }
    if (!d.timeRegulatorCommonStates.IsTimeEnd()) return;
    d.slidingState = SlidingState::SlidingUp;
    // Clears whatever small speed the stepwise braking has left, so he does not drift while
    // getting up.
    player.Body()->SetVelocity(Vector3::zero());
    // Getting up takes a third of the clip's time: a clip of 0.9 s would hold him for 0.3 s.
    d.timeRegulatorCommonStates.ResetPeriodTime(AnimationPara::SlidingBallUpTime / 3.0f);
}

// Hands over the result of the slide. A foul goes to the pitch alone, a miss sends the slider back
// to his common state, and a won ball is shared out by difficulty before the side is told of the
// steal.
void SlidingBall::Finish(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    SoccerTeam& side = *player.Team();
    if (IsFoul(d.currentSlidingBallStates)) {
        MessageDispatcher::GetInstance()->DispatchMsg(player.ID(), player.Pitch()->m_dSoccerPitchData.pitchEntity->ID(),
                                                      MessageType::Msg_SlidingFouled);
        return;
    }
    if (d.currentSlidingBallStates != Outcome::FirstTouchBall) {
        SharedStateRules::SendToSelf(player, MessageType::Msg_ReturnCommonState);
        return;
    }
    // The difficulty was stored when the steal began. Levels other than 0 and 2 send no telegram
    // here and leave the follow-up to StealSuccessful.
    switch (d.gameDifficulty) {
        case 0:
            // Uses the closest player as last worked out, without a new calculation.
            SoccerTeam::SendToPlayer(side.GetPlayerCloestToBall(), MessageType::Msg_Dribble, player.ID());
            break;
        case 2: {
            // The knocked ball has moved since the last calculation, so the closest player is
            // found again before he is told to dribble.
            side.CalculateClosestPlayerToBall();
            MyPlayerBase* nearest = side.GetPlayerCloestToBall();
            SoccerTeam::SendToPlayer(nearest, MessageType::Msg_Dribble, player.ID());
            // When a teammate is nearer the slider must be released separately; if he is the
            // nearest himself, the dribble telegram already moves him on.
            if (nearest != &player) SoccerTeam::SendToPlayer(&player, MessageType::Msg_ReturnCommonState);
            break;
        }
        default:
            break;
    }
    TellTheRobbedCarrier(player, Opponent(player));
    side.StealSuccessful(&player);
}

}  // namespace StealBallSubStates
