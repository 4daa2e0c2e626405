#include "game/control/input/InputEntityStates.h"

#include "engine/input/Input.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputPool.h"
#include "game/control/input/InputTouch.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_DoubleTouch.h"

namespace InputEntityStates {

namespace {

using engine::TouchPhase;
using engine::Vector2;

Vector2 Relative(const engine::Vector3& pixels) { return GlobalDefine::GetScreenRelatively({pixels.x, pixels.y}); }

bool Held(TouchPhase phase) { return phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }

float DistanceSqr(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void GetInputState::Enter(InputEntity*) {
    InputPool::hasTouched = false;
    InputJoystickPool::ClearInputPool();
}

void GetInputState::Execute(InputEntity*) {
    if (AndroidZandorInteract::IsTVModeGame) {
        if (!InputJoystickPool::ButtonJoystickAClicked && !InputJoystickPool::ButtonJoystickBClicked) return;
        InputPool::hasTouched = true;
        InputJoystickPool::ButtonJoystickAClicked = false;
        InputJoystickPool::ButtonJoystickBClicked = false;
        return;
    }
    if (InputTouch::touchCount > 0 && InputTouch::touchPhase1 == TouchPhase::Began) InputPool::hasTouched = true;
}

Vector2 DoubleTouchState::RockStartPosition() { return UI_DoubleTouch::RockStartPosition; }

void DoubleTouchState::CopyAreas() {
    leftAreaForRock = GlobalDefine::leftAreaForRock;
    topAreaForRock = GlobalDefine::topAreaForRock;
    leftMoveAreaForRock = GlobalDefine::leftMoveAreaForRock;
    topMoveAreaForRock = GlobalDefine::topMoveAreaForRock;
}

void DoubleTouchState::Enter(InputEntity*) {
    InputJoystickPool::ClearInputPool();
    CopyAreas();
    InputPool::isFirstTouchTheRock = false;
    InputPool::isMoveTouchTheRock = false;
    InputPool::isEndTouchTheRock = false;
    // A hold begun before this state can no longer be released into it.
    InputPool::isButtonAContinueTouched = false;
    PlayerData::rockPara.isRocking = false;
    if (UI_Manage* screens = UI_Manage::GetInstance()) screens->HandleMessage(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_UIDoubleTouch);
}

void DoubleTouchState::Exit(InputEntity*) {
    if (UI_Manage* screens = UI_Manage::GetInstance()) screens->HandleMessage(UI_Manage_Message::UMM_Hide_UIDoubleTouch, UI_Manage_Message::UMM_NULL);
}

void DoubleTouchState::Execute(InputEntity* entity) {
    if (AndroidZandorInteract::IsTVModeGame) {
        DealWithJoystickInput(entity);
    } else if (InputTouch::touchCount == 1) {
        DealWithTouchCountOne(entity);
    } else if (engine::Input::Main().TouchCount() == 2) {
        DealWithTouchCountTwo(entity);
    }
    if (UI_DoubleTouch_Creator* pad = UI_DoubleTouch_Creator::GetInstance()) pad->MyUpdate();
}

void DoubleTouchState::Follow(Vector2 p) const {
    if (InMove(p)) {
        InputEntity::MoveTouchTheRock(p);
    } else {
        InputEntity::EndTouchTheRock();
    }
}

void DoubleTouchState::DealWithTouchCountOne(InputEntity* entity) const {
    const bool touching = entity->m_dInputEntityData.isTouching;
    const Vector2 p = Relative(InputTouch::touchPosition1);
    switch (InputTouch::touchPhase1) {
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (touching) Follow(p);
            break;
        case TouchPhase::Ended:
            if (touching) InputEntity::EndTouchTheRock();
            break;
        case TouchPhase::Began:
            if (InStart(p)) InputEntity::FirstTouchTheRock(p);
            break;
        case TouchPhase::Canceled:
            break;
    }
}

void DoubleTouchState::DealWithTouchCountTwo(InputEntity* entity) const {
    const InputEntityData& d = entity->m_dInputEntityData;
    const Finger one{InputTouch::touchPhase1, Relative(InputTouch::touchPosition1)};
    const Finger two{InputTouch::touchPhase2, Relative(InputTouch::touchPosition2)};
    if (one.phase == TouchPhase::Canceled || two.phase == TouchPhase::Canceled) return;
    // The finger nearer the stick's current point steers; a tie goes to the second.
    const bool oneSteers = DistanceSqr(one.point, d.currentPosition) < DistanceSqr(two.point, d.currentPosition);
    const bool touching = d.isTouching;
    // Not touching: a finger that begins in the start area takes the stick.
    auto start = [this](const Finger& f) {
        if (InStart(f.point)) InputEntity::FirstTouchTheRock(f.point);
    };
    if (Held(one.phase)) {
        if (Held(two.phase)) {
            if (touching) Follow(oneSteers ? one.point : two.point);
        } else if (two.phase == TouchPhase::Ended) {
            if (touching && !oneSteers) InputEntity::EndTouchTheRock();
            else if (touching) Follow(one.point);
        } else if (touching) {
            Follow(one.point);
        } else {
            start(two);
        }
    } else if (one.phase == TouchPhase::Ended) {
        if (Held(two.phase)) {
            if (touching && oneSteers) InputEntity::EndTouchTheRock();
            else if (touching) Follow(two.point);
        } else if (two.phase == TouchPhase::Ended) {
            if (touching) InputEntity::EndTouchTheRock();
        } else if (touching) {
            Follow(one.point);
        } else {
            start(two);
        }
    } else if (Held(two.phase)) {
        if (touching) Follow(two.point);
        else start(one);
    } else if (two.phase == TouchPhase::Ended) {
        if (touching) InputEntity::EndTouchTheRock();
        else start(one);
    } else {
        start(one);
    }
}

void DoubleTouchState::DealWithJoystickInput(InputEntity*) {
    using Pool = InputJoystickPool;
    const Vector2 axis = Pool::AxisJoystickHorizontalAndVertical;
    const float m = axis.Magnitude();
    const float m0 = Pool::LastAxisJoystickHorizontalAndVertical.Magnitude();
    const float range = Pool::AxisJoystickRangeMin;
    if (m < range) {
        if (m0 >= range) InputEntity::EndTouchTheRock();
    } else {
        // A virtual finger as far from the stick centre as the stick is deflected, the height
        // fraction corrected so that the stick's circle is round on the screen.
        const Vector2 n{axis.x / m, axis.y / m};
        const float reach = m * GlobalDefine::rockButtonRadioWidth / Pool::AxisJoystickRangeMax;
        const Vector2 centre = RockStartPosition();
        const Vector2 finger{centre.x + n.x * reach, centre.y + n.y * GlobalDefine::widthHeightRadio * reach};
        if (m0 < range) {
            InputEntity::FirstTouchTheRock(finger);
        } else {
            InputEntity::MoveTouchTheRock(finger);
        }
    }
    if (Pool::ButtonJoystickABeginTouched) {
        Pool::ButtonJoystickABeginTouched = false;
        InputEntity::ButtonAFirstTouched();
        InputPool::ButtonAClickedContinueTime = 0.0f;
    }
    if (Pool::ButtonJoystickATouching) {
        InputEntity::ButtonAContinueTouched(InputPool::ButtonAClickedContinueTime + SoccerPitchData::updateTime);
    }
    if (Pool::ButtonJoystickAEndTouched) {
        Pool::ButtonJoystickAEndTouched = false;
        Pool::ButtonJoystickATouching = false;
        InputEntity::ButtonAFinishedTouched();
        InputEntity::ButtonAClicked(InputPool::ButtonAClickedContinueTime);
    }
    if (Pool::ButtonJoystickBClicked) {
        Pool::ButtonJoystickBClicked = false;
        InputEntity::ButtonBClicked();
    }
}

}  // namespace InputEntityStates
