/*
 * Takes a robbed or felled footballer through timed phases, moving on by at most one phase per
 * Execute. Enter picks the first phase, and the first Execute reads his speed, sets his velocity
 * and starts the braking that later updates apply through SharedStateRules::Decelerate. The timed
 * phases share one timer in the player's data, so whoever moves him into such a phase must also
 * set its period. He leaves by a message to himself, except after a foul, where he just keeps
 * turning until something else changes his state.
 */
#include "game/behaviours/common/TackledStates.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/behaviours/common/SharedStateRules.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;
using A = AnimationPara;

// A robbed player slower than this (squared, m/s) only brakes; one who falls goes down at least
// this fast (m/s), and waits this long (s) once he has stopped.
constexpr float kNearlyStillSqr = 0.04f;
constexpr float kFallingSpeed = 7.0f;
constexpr float kAfterTheFall = 0.7f;
// A footballer brought down slides on between these speeds (m/s), and is back in play after these
// waits (s) with and without his side in possession.
constexpr float kSlowestSlideDown = 5.0f;
constexpr float kFastestSlideDown = 10.0f;
constexpr float kBackWithTheBall = 0.5f;
constexpr float kBackWithoutTheBall = 1.0f;

// A body without an animation controller just skips the clip. The phases run on the timer and not
// on the clip, so their timing stays the same.
void PlayClip(Player& body, animation_type clip) {
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(clip);
}

// A missing body counts as not shown, so callers can pass a referee or fouler that was never set.
bool IsShown(const Player* body) { return body != nullptr && body->Owner().IsActiveInHierarchy(); }

// The footballer who took the ball from him: the user's, or with the computer on both sides the
// other side's footballer now in control of it.
const MyPlayerBase* Robber(const MyPlayerBase& robbed) {
    // The result may be null when there is no user's footballer and no opposing side or
    // controller; Execute then lets the robbed player brake without falling.
    if (const MyPlayerBase* user = robbed.Team()->UsersFootballer()) return user;
    const SoccerTeam* opponents = robbed.Team()->GetOpponents();
    return opponents != nullptr ? opponents->GetControllingPlayer() : nullptr;
}

}  // namespace

void CommonBeStealed::Enter(MyPlayerBase* player) {
    player->m_dMyPlayerBaseData.currentBeStealedState = BeStealState::InitState;
}

void CommonBeStealed::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    FlexibleTimeController& timer = d.timeRegulatorCommonStates;
    switch (d.currentBeStealedState) {
        case BeStealState::InitState: {
            const MyPlayerBase* robber = Robber(*player);
            // Speed and heading are read before the run mode is switched with a zero vector, so
            // the switch cannot affect the values that the new velocity is built from.
            const float speed = body.GetCurrentSpeed();
            const Vector3 heading = player->Heading();
            body.SetCurrentRunMode(run_mode::AppointVel, Vector3::zero());
            if (robber == nullptr || Vector3::SqrDistance(player->Pos(), robber->Pos()) > SeperateSqr ||
                speed * speed < kNearlyStillSqr) {
                // Here the braking rate is fixed and the time follows from it: at 6 m/s he needs 6
                // / 3 = 2 s. That is why the deceleration is written directly instead of through
                // StartDeceleration, which is given a time. The nearly-still limit of 0.04 is 0.2
                // m/s squared, so at 0.15 m/s he comes here even with the robber beside him.
                d.currentBeStealedState = BeStealState::NotPlayAnimationDecTime;
                body.SetVelocity(heading * speed);
                d.decelerate = -body.GetVelocity().Normalized() * DecSpeed;
                timer.ResetPeriodTime(speed / DecSpeed);
            } else {
                // Here the time is fixed by the fall clip and the braking is fitted to it. A
                // player at 4 m/s is raised to 7 m/s, while one at 8 m/s keeps his 8.
                d.currentBeStealedState = BeStealState::PlayAnimationBeStealed;
                body.SetVelocity(heading * std::max(speed, kFallingSpeed));
                PlayClip(body, animation_type::Steal_BeStealDropDown);
                SharedStateRules::StartDeceleration(*player, body.GetVelocity(), A::BeStealedFropDownSumTime);
                timer.ResetPeriodTime(A::BeStealedFropDownSumTime);
            }
            return;
        }
        case BeStealState::PlayAnimationBeStealed:
        case BeStealState::NotPlayAnimationDecTime:
            // Both kinds of braking end alike, since each has stored its own deceleration and set
            // the timer to its own length. The one who braked from 6 m/s waits 2 + 0.7 s in all.
            SharedStateRules::Decelerate(*player);
            if (!timer.IsTimeEnd()) return;
            d.currentBeStealedState = BeStealState::AfterAnimaitionWaitingTime;
            timer.ResetPeriodTime(kAfterTheFall);
            // Going idle with a zero vector drops any speed that the stepwise braking left over.
            body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
            return;
        case BeStealState::AfterAnimaitionWaitingTime:
            if (timer.IsTimeEnd()) d.currentBeStealedState = BeStealState::FinshedBeStealedState;
            return;
        case BeStealState::FinshedBeStealedState:
            // The phase does not change here, so the message goes out again at each Execute until
            // the machine has left this state.
            SharedStateRules::SendToSelf(*player, MessageType::Msg_ReturnCommonState);
            return;
    }
}

void CommonSlidingDropDown::Enter(MyPlayerBase* player) {
    player->Body()->SetCurrentRunMode(run_mode::AppointVel, Vector3::zero());
    player->m_dMyPlayerBaseData.currentDropDownState = PlayDropDownAnimaition::InitState;
}

void CommonSlidingDropDown::Execute(MyPlayerBase* player) {
    using Phase = PlayDropDownAnimaition;
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    FlexibleTimeController& timer = d.timeRegulatorCommonStates;
    switch (d.currentDropDownState) {
        case Phase::InitState:
            timer.ResetPeriodTime(A::SlidingDropDownDownTime);
            d.currentDropDownState = Phase::PlayDownAimation;
            // The clamp lifts a slow player and holds back a fast one: 3 m/s becomes 5, 7 stays 7
            // and 12 becomes 10. The braking must start after this line because it is worked out
            // from the velocity just set.
            body.SetVelocity(player->Heading() *
                             std::clamp(body.GetCurrentSpeed(), kSlowestSlideDown, kFastestSlideDown));
            SharedStateRules::StartDeceleration(*player, body.GetVelocity(), A::SlidingDropDownDownTime);
            PlayClip(body, animation_type::Steal_slidingDropDown);
            return;
        case Phase::PlayDownAimation:
            SharedStateRules::Decelerate(*player);
            if (!timer.IsTimeEnd()) return;
            // Height and velocity are both cleared before he gets up, so the getting-up time
            // passes on the spot.
            body.SetPositionYzero();
            d.currentDropDownState = Phase::PlayUpAnimaition;
            body.SetVelocity(Vector3::zero());
            timer.ResetPeriodTime(A::SlidingDropDownUpTime);
            return;
        case Phase::PlayUpAnimaition: {
            if (!timer.IsTimeEnd()) return;
            const SoccerPitchData& match = player->Pitch()->m_dSoccerPitchData;
            // The foul is looked up only once he is on his feet, so one recorded at any moment of
            // the fall still counts. It comes before the possession test: a fouled player waits
            // for the restart even if his side has the ball.
            if (match.m_dFoulParameter.hasFouled) {
                d.currentDropDownState = Phase::foulled;
                d.MainReferee = match.m_pMainJuder;
                const MyPlayerBase* fouler = match.m_dFoulParameter.foulPlayer;
                // The fouler is kept as a body, or null if none was recorded, because the facing
                // phase needs no more than a position to turn to.
                d.foulPlayer = fouler != nullptr ? fouler->Body() : nullptr;
                body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
            } else if (player->Team()->InControl()) {
                d.currentDropDownState = Phase::NotBeStealed;
                timer.ResetPeriodTime(kBackWithTheBall);
            } else {
                d.currentDropDownState = Phase::BeStealed;
                timer.ResetPeriodTime(kBackWithoutTheBall);
            }
            return;
        }
        case Phase::BeStealed:
            if (timer.IsTimeEnd()) SharedStateRules::SendToSelf(*player, MessageType::Msg_ReturnCommonState);
            return;
        case Phase::NotBeStealed:
            if (timer.IsTimeEnd()) SharedStateRules::SendToSelf(*player, MessageType::Msg_Dribble);
            return;
        // This phase has no timer and sends no message. The referee is tested again at each
        // update, so the player turns from the fouler to the referee as soon as the referee is
        // shown.
        case Phase::foulled: {
            const Player* facing = IsShown(d.MainReferee) ? d.MainReferee : d.foulPlayer;
            if (facing != nullptr) body.RotateToTheRotation(facing->Pos() - body.Pos());
            return;
        }
    }
}

// Uses the same referee field as the foul phase of CommonSlidingDropDown, and fills it on entry
// because Execute reads nothing else to find him. There is no second choice here: while the
// referee is not shown, the player keeps his facing.
void CommonSlidingFouled::Enter(MyPlayerBase* player) {
    player->m_dMyPlayerBaseData.MainReferee = player->Pitch()->m_dSoccerPitchData.m_pMainJuder;
}

void CommonSlidingFouled::Execute(MyPlayerBase* player) {
    const Player* referee = player->m_dMyPlayerBaseData.MainReferee;
    if (IsShown(referee)) player->Body()->RotateToTheRotation(referee->Pos() - player->Body()->Pos());
}
