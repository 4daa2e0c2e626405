/*
 * Turns touches, keys and the remote into reports to InputEntity's static setters, or into
 * hasTouched where only a touch is awaited. On the pad, touches are read first and keys and game
 * pads second; stickHolder, shared by both, decides which of them may move the stick. A deflected
 * remote stick is reported as a virtual finger, so the logic step handles both sources by one
 * path. Whether a touch is in progress is known from isTouching, which changes only when the logic
 * step consumes a report.
 */
#include "game/control/input/InputEntityStates.h"

#include "engine/input/Input.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputTouch.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace InputEntityStates {

namespace {

using engine::TouchPhase;
using engine::Vector2;

Vector2 Relative(const engine::Vector3& pixels) { return GlobalDefine::GetScreenRelatively({pixels.x, pixels.y}); }

bool Held(TouchPhase phase) { return phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }

// Left squared, as it is used only to compare two distances.
float DistanceSqr(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void GetInputState::Enter(InputEntity* entity) {
    // Only a touch or click that comes after entering may count.
    entity->Match().inputPool.hasTouched = false;
    InputJoystickPool::ClearInputPool();
}

void GetInputState::Execute(InputEntity* entity) {
    if (InputJoystickPool::ButtonJoystickAClicked || InputJoystickPool::ButtonJoystickBClicked) {
        entity->Match().inputPool.hasTouched = true;
        // Both clicks are consumed together, so one press is not noticed again in the next frame.
        InputJoystickPool::ButtonJoystickAClicked = false;
        InputJoystickPool::ButtonJoystickBClicked = false;
        return;
    }
    if (AndroidZandorInteract::IsTVModeGame) return;
    // Only a beginning touch counts; a finger still resting from the phase before does not raise
    // the flag.
    if (InputTouch::touchCount > 0 && InputTouch::touchPhase1 == TouchPhase::Began) entity->Match().inputPool.hasTouched = true;
}

Vector2 DoubleTouchState::RockStartPosition() { return UI_DoubleTouchBase::RockStartPosition; }

// Runs in the constructor and again at each Enter, so the singleton takes the areas as
// GlobalDefine holds them at that moment.
void DoubleTouchState::CopyAreas() {
    leftAreaForRock = GlobalDefine::leftAreaForRock;
    topAreaForRock = GlobalDefine::topAreaForRock;
    leftMoveAreaForRock = GlobalDefine::leftMoveAreaForRock;
    topMoveAreaForRock = GlobalDefine::topMoveAreaForRock;
}

void DoubleTouchState::Enter(InputEntity* entity) {
    InputJoystickPool::ClearInputPool();
    entity->stickHolder = InputEntity::StickHolder::Nobody;
    CopyAreas();
    MatchState& match = entity->Match();
    // Reports left from before this state would otherwise be played as a touch by the next logic
    // step.
    match.inputPool.isFirstTouchTheRock = false;
    match.inputPool.isMoveTouchTheRock = false;
    match.inputPool.isEndTouchTheRock = false;
    // A hold begun before this state can no longer be released into it.
    match.inputPool.isButtonAContinueTouched = false;
    match.player.rockPara.isRocking = false;
    if (UI_Manage* screens = UI_Manage::GetInstance()) screens->HandleMessage(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_UIDoubleTouch);
}

void DoubleTouchState::Exit(InputEntity*) {
    // The hide message goes in the first argument, while Enter passes its show message in the
    // second; UMM_NULL fills the unused one.
    if (UI_Manage* screens = UI_Manage::GetInstance()) screens->HandleMessage(UI_Manage_Message::UMM_Hide_UIDoubleTouch, UI_Manage_Message::UMM_NULL);
}

void DoubleTouchState::Execute(InputEntity* entity) {
    if (AndroidZandorInteract::IsTVModeGame) {
        DealWithJoystickInput(entity);
    } else {
        // Touches go first, so a finger that takes the stick in this frame is already its holder
        // when the keys are read.
        DealWithTouches(entity);
        DealWithKeysAndPads(entity);
    }
    if (UI_DoubleTouch_Creator* pad = UI_DoubleTouch_Creator::GetInstance()) pad->MyUpdate();
}

void DoubleTouchState::DealWithTouches(InputEntity* entity) const {
    using Holder = InputEntity::StickHolder;
    // While the keys steer, no finger is on the stick: one must begin on it to take it.
    const bool touching = entity->m_dInputEntityData.isTouching && entity->stickHolder != Holder::Remote;
    StickReport report = StickReport::None;
    if (InputTouch::touchCount == 1) {
        report = DealWithTouchCountOne(touching);
    } else if (engine::Input::Main().TouchCount() == 2) {
        report = DealWithTouchCountTwo(entity->m_dInputEntityData, touching);
    }
    // None changes nothing, so a finger keeps the stick through frames without a report.
    if (report == StickReport::Started || report == StickReport::Moved) entity->stickHolder = Holder::Finger;
    if (report == StickReport::Ended) entity->stickHolder = Holder::Nobody;
}

DoubleTouchState::StickReport DoubleTouchState::Follow(Vector2 p) const {
    if (InMove(p)) {
        InputEntity::MoveTouchTheRock(p);
        return StickReport::Moved;
    }
    // The touch ends although the finger is still down. To steer again it must be lifted and put
    // down in the start area, because Start is given only beginning touches.
    InputEntity::EndTouchTheRock();
    return StickReport::Ended;
}

DoubleTouchState::StickReport DoubleTouchState::Start(Vector2 p) const {
    if (!InStart(p)) return StickReport::None;
    InputEntity::FirstTouchTheRock(p);
    return StickReport::Started;
}

DoubleTouchState::StickReport DoubleTouchState::DealWithTouchCountOne(bool touching) const {
    const Vector2 p = Relative(InputTouch::touchPosition1);
    switch (InputTouch::touchPhase1) {
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A resting finger is reported like a moving one, which also ends its touch if it lies
            // outside the move area.
            return touching ? Follow(p) : StickReport::None;
        case TouchPhase::Ended:
            if (!touching) return StickReport::None;
            InputEntity::EndTouchTheRock();
            return StickReport::Ended;
        case TouchPhase::Began:
            // Does not ask whether a touch is in progress: a new beginning replaces the old one.
            return Start(p);
        case TouchPhase::Canceled:
            break;
    }
    return StickReport::None;
}

// Works through the pairs of phases. Past the check for Canceled, a finger is held, ended or,
// failing both, just begun, which is what the final return in each branch relies on.
DoubleTouchState::StickReport DoubleTouchState::DealWithTouchCountTwo(const InputEntityData& d, bool touching) const {
    const Finger one{InputTouch::touchPhase1, Relative(InputTouch::touchPosition1)};
    const Finger two{InputTouch::touchPhase2, Relative(InputTouch::touchPosition2)};
    if (one.phase == TouchPhase::Canceled || two.phase == TouchPhase::Canceled) return StickReport::None;
    // The finger nearer the stick's current point steers; a tie goes to the second.
    const bool oneSteers = DistanceSqr(one.point, d.currentPosition) < DistanceSqr(two.point, d.currentPosition);
    const auto end = [] {
        InputEntity::EndTouchTheRock();
        return StickReport::Ended;
    };
    if (Held(one.phase)) {
        if (Held(two.phase)) return touching ? Follow(oneSteers ? one.point : two.point) : StickReport::None;
        if (two.phase == TouchPhase::Ended) {
            if (!touching) return StickReport::None;
            // If the lifted finger was the nearer one, it was steering and the touch ends;
            // otherwise the lift belongs to the other hand and steering goes on.
            return oneSteers ? Follow(one.point) : end();
        }
        // While the held finger steers, the new one is ignored, so pressing a button does not
        // disturb the stick.
        return touching ? Follow(one.point) : Start(two.point);
    }
    if (one.phase == TouchPhase::Ended) {
        if (Held(two.phase)) {
            if (!touching) return StickReport::None;
            return oneSteers ? end() : Follow(two.point);
        }
        if (two.phase == TouchPhase::Ended) return touching ? end() : StickReport::None;
        return touching ? Follow(one.point) : Start(two.point);
    }
    if (Held(two.phase)) return touching ? Follow(two.point) : Start(one.point);
    if (two.phase == TouchPhase::Ended) return touching ? end() : Start(one.point);
    // Both fingers have just begun, and only the first is tried for the stick.
    return Start(one.point);
}

namespace {

// The remote's stick as a joystick touch: a virtual finger as far from the stick centre as the
// stick is deflected (the height fraction corrected so that the stick's circle is round on the
// screen), beginning once the stick passes its dead zone and ending when it falls back inside.
// `wasSteering`: the stick held the joystick touch until now. Whether it holds it now.
bool RemoteStick(bool wasSteering) {
    using Pool = InputJoystickPool;
    const Vector2 axis = Pool::AxisJoystickHorizontalAndVertical;
    const float m = axis.Magnitude();
    if (m < Pool::AxisJoystickRangeMin) {
        // The end is reported only if this stick was steering, so a resting remote cannot end a
        // finger's touch.
        if (wasSteering) InputEntity::EndTouchTheRock();
        return false;
    }
    // Reduces the deflection to a direction. The return above keeps m from being zero as long as
    // AxisJoystickRangeMin is positive.
    const Vector2 n{axis.x / m, axis.y / m};
    // For an axis of (0.3, 0.4), m is 0.5 and n is (0.6, 0.8). With a maximum of 1 and a radius of
    // 0.1, reach is 0.05, which puts the finger 0.03 to the side of the centre and 0.04 times the
    // ratio along the height.
    const float reach = m * GlobalDefine::rockButtonRadioWidth / Pool::AxisJoystickRangeMax;
    const Vector2 centre = DoubleTouchState::RockStartPosition();
    const Vector2 finger{centre.x + n.x * reach, centre.y + n.y * GlobalDefine::widthHeightRadio * reach};
    if (wasSteering) {
        InputEntity::MoveTouchTheRock(finger);
    } else {
        // The logic step starts each touch at the centre, so this deflection takes effect only
        // with the move of a later frame.
        InputEntity::FirstTouchTheRock(finger);
    }
    return true;
}

// The remote's A (its press, hold and release, with the hold time growing by a logic step a
// frame) and B. The match's record is reached only while A is at work: most frames it rests.
void RemoteButtons(const InputEntity& entity) {
    using Pool = InputJoystickPool;
    if (Pool::ButtonJoystickABeginTouched) {
        Pool::ButtonJoystickABeginTouched = false;
        InputEntity::ButtonAFirstTouched();
        // Zeroed before the hold below adds to it, so each press counts from nothing.
        entity.Match().inputPool.ButtonAClickedContinueTime = 0.0f;
    }
    if (Pool::ButtonJoystickATouching) {
        const MatchState& match = entity.Match();
        // Adds a step to the stored time and reports the sum: with a step of 0.02 s, three frames
        // give 0.02, 0.04 and 0.06.
        InputEntity::ButtonAContinueTouched(match.inputPool.ButtonAClickedContinueTime + match.pitch.updateTime);
    }
    // Comes after the hold, so the click carries the time including this frame's step. Lowering
    // ButtonJoystickATouching ends the growth.
    if (Pool::ButtonJoystickAEndTouched) {
        Pool::ButtonJoystickAEndTouched = false;
        Pool::ButtonJoystickATouching = false;
        InputEntity::ButtonAFinishedTouched();
        InputEntity::ButtonAClicked(entity.Match().inputPool.ButtonAClickedContinueTime);
    }
    if (Pool::ButtonJoystickBClicked) {
        Pool::ButtonJoystickBClicked = false;
        InputEntity::ButtonBClicked();
    }
}

}  // namespace

void DoubleTouchState::DealWithJoystickInput(InputEntity* entity) {
    const float range = InputJoystickPool::AxisJoystickRangeMin;
    // In TV mode stickHolder is not consulted: the stick was steering if its previous deflection
    // had reached the dead zone's edge.
    RemoteStick(InputJoystickPool::LastAxisJoystickHorizontalAndVertical.Magnitude() >= range);
    RemoteButtons(*entity);
}

void DoubleTouchState::DealWithKeysAndPads(InputEntity* entity) {
    using Holder = InputEntity::StickHolder;
    Holder& holder = entity->stickHolder;
    // A finger counts as the holder only while the screen is touched, so a missed release cannot
    // keep the keys from the stick.
    const bool fingerSteers = holder == Holder::Finger && engine::Input::Main().TouchCount() > 0;
    if (!fingerSteers) {
        // A stick still deflected when the finger lets go comes in as not steering yet, so it
        // opens a touch of its own and does not continue the finger's.
        if (RemoteStick(holder == Holder::Remote)) {
            holder = Holder::Remote;
        } else if (holder == Holder::Remote) {
            holder = Holder::Nobody;
        }
    }
    // Outside the check above, so A and B work even while a finger steers.
    RemoteButtons(*entity);
}

}  // namespace InputEntityStates
