// The penalty swipe of the input entity: the state that records it and the reading that turns it
// into the shot.
#include "engine/core/Screen.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/input/InputTouch.h"
#include "game/control/input/PenaltySwipe.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// The remote's horizontal axis beyond this picks the keeper's side.
constexpr float kKeeperSideAxis = 0.8f;
constexpr float kSamplingTime = 0.03f;

// Decides which end of the pitch the spot and the aim belong to. Without a pitch or a serve team
// the answer is true.
bool ServeTeamAttacksPlusZ(const SoccerPitch* pitch) {
    const SoccerTeam* serving = pitch != nullptr ? pitch->m_dSoccerPitchData.m_pServeTeam : nullptr;
    return serving == nullptr || serving->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
}

bool UserWaitsForRed(const InputEntity* entity) {
    const MyControlPlayer* user = entity->m_dInputEntityData.controlPlayer;
    return user != nullptr && user->GetFSM() != nullptr &&
           user->GetFSM()->IsInState(MyControlPlayerStates::GamePenaltiesWaiting::GetInstance());
}

// Adds a swipe point and its time together, so that the same index in both lists means the same
// sample.
void Append(InputEntityData& d, Vector2 point, float time) {
    d.theTrailTouchList.push_back(point);
    d.theTrailTimeList.push_back(time);
}

}  // namespace

// Turns the trail into a velocity in three steps: read the swipe, adjust the ball and the aim,
// then compute the shot. Although const, it moves the ball, which the record only points to.
Vector3 InputEntity::AnylistTheTouch(float BiggestXZSpeed) const {
    const InputEntityData& d = m_dInputEntityData;
    const bool towardPlusZ = ServeTeamAttacksPlusZ(d.Pitch());
    const Vector3 spot = PenaltySwipe::Spot(towardPlusZ);
    PenaltySwipe::Reading reading = PenaltySwipe::Read(d.theTrailTouchList, d.theTrailTimeList, towardPlusZ);
    if (reading.aimed && d.ball != nullptr) {
        d.ball->SetPosition(spot);
        d.ball->AddVDirRotation(reading.curl, reading.curlSide);
    }
    if (reading.overTheBar)
        reading.aim.y = MyRange::GetRandomFloat(MyRange::TickSeed(), PenaltySwipe::OverTheBarLow, PenaltySwipe::OverTheBarHigh);
    // Starts from the spot and not from the ball's position, so the result is the same when the
    // ball was not put back.
    return SoccerBall::GetMaxSpeedShootVelocity(spot, reading.aim, BiggestXZSpeed);
}

namespace InputEntityStates {

void PenaltyState::Enter(InputEntity* entity) {
    InputJoystickPool::ClearInputPool();
    InputEntityData& d = entity->m_dInputEntityData;
    d.samplingCurrentTime = 0.0f;
    d.theTrailTouchList.clear();
    d.theTrailTimeList.clear();
    // Lowered so that a touch noticed in an earlier state is not taken for the kick.
    entity->Match().inputPool.hasTouched = false;
    d.GamePenaltiesBegin = false;
    d.penaltyByRemote = false;
}

void PenaltyState::Execute(InputEntity* entity) {
    if (AndroidZandorInteract::IsTVModeGame) {
        RemoteExecute(entity);
        return;
    }
    TouchExecute(entity);
    // Asked after the touches, so a swipe that begins in this frame already shuts out the keys and
    // game pads.
    if (!entity->m_dInputEntityData.GamePenaltiesBegin) RemoteExecute(entity);
}

void PenaltyState::RemoteExecute(InputEntity* entity) {
    InputEntityData& d = entity->m_dInputEntityData;
    if (AndroidZandorInteract::IsTVModeGame) {
        DoubleTouchState::DealWithJoystickInput(entity);
    } else {
        DoubleTouchState::DealWithKeysAndPads(entity);
    }
    const Vector2 axes = InputJoystickPool::AxisJoystickHorizontalAndVertical;
    // Adds a point without a time, as a remote's choice is no swipe; penaltyByRemote tells the two
    // apart. Raising hasTouched reports the choice as made.
    const auto took = [&d](Vector2 point) {
        d.theTrailTouchList.push_back(point);
        d.penaltyByRemote = true;
        d.Match().inputPool.hasTouched = true;
    };
    if (UserWaitsForRed(entity)) {
        // The keeper's side: the screen's left or right quarter.
        if (axes.x < -kKeeperSideAxis) {
            // On a screen 1920 wide the left choice is x = 480 and the right one x = 1440. A
            // deflection of exactly 0.8 picks neither.
            took({static_cast<float>(engine::Screen::width / 4), 1.0f});
        } else if (axes.x > kKeeperSideAxis) {
            took({static_cast<float>(engine::Screen::width * 3 / 4), 1.0f});
        }
    } else if (InputJoystickPool::ButtonJoystickAClicked || InputJoystickPool::ButtonJoystickBClicked) {
        // Here the point holds the stick's deflection, not a place on the screen.
        took(axes);
    }
    // Lowered whether used or not, so a click made while the keeper's side is being picked does
    // not linger into a later frame.
    InputJoystickPool::ButtonJoystickAClicked = false;
    InputJoystickPool::ButtonJoystickBClicked = false;
}

void PenaltyState::TouchExecute(InputEntity* entity) {
    InputEntityData& d = entity->m_dInputEntityData;
    if (InputTouch::touchCount == 0) return;
    const Vector2 at{InputTouch::touchPosition1.x, InputTouch::touchPosition1.y};
    switch (InputTouch::touchPhase1) {
        case TouchPhase::Began:
            // A new touch starts the recording over and discards the trail before it.
            d.GamePenaltiesBegin = true;
            d.samplingCurrentTime = 0.0f;
            d.theTrailTouchList.clear();
            d.theTrailTimeList.clear();
            Append(d, at, 0.0f);
            break;
        case TouchPhase::Moved:
            // The clock is not reset by a recorded point, so the times count from the start of the
            // swipe. With a step of 0.02 s, the move at 0.02 is skipped and those at 0.04 and 0.06
            // are recorded.
            if (d.GamePenaltiesBegin && d.samplingCurrentTime >= kSamplingTime) Append(d, at, d.samplingCurrentTime);
            break;
        case TouchPhase::Ended:
            if (!d.GamePenaltiesBegin) break;
            // The release point is added whatever the clock says, so even a quick tap leaves two
            // points.
            Append(d, at, d.samplingCurrentTime);
            d.samplingCurrentTime = 0.0f;
            d.GamePenaltiesBegin = false;
            d.penaltyByRemote = false;
            d.Match().inputPool.hasTouched = true;
            break;
        default:
            break;
    }
    // Advances after the phase is handled, so the first point has time 0 and the next frame sees
    // one step. It stands still while touchCount is 0.
    d.samplingCurrentTime += d.Match().pitch.updateTime;
}

}  // namespace InputEntityStates
