#include "game/control/input/InputEntity.h"

#include "engine/input/Input.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/input/InputPool.h"
#include "game/control/input/InputTouch.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/ui/framework/InputJoystickManager.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace {

using engine::Vector2;

void Send(const InputEntity& from, MessageType msg, TelegramExtraInfo extra = MessageDispatcher::NO_ADDITIONAL_INFO) {
    const MyControlPlayer* to = from.m_dInputEntityData.controlPlayer;
    if (to == nullptr) return;
    MessageDispatcher::GetInstance()->DispatchMsg(from.ID(), to->ID(), msg, extra);
}

UI_DoubleTouch_Creator* Pad() { return UI_DoubleTouch_Creator::GetInstance(); }

}  // namespace

InputEntity::InputEntity(State<InputEntity>* startState, MyControlPlayer* controlPlayer)
    : stateMachine_(std::make_unique<StateMachine<InputEntity>>(this)) {
    // The remote's virtual finger needs the screen's ratio.
    GlobalDefine::init();
    if (const SoccerPitch* pitch = SoccerPitch::GetInstance()) m_dInputEntityData.ball = pitch->Ball();
    m_dInputEntityData.controlPlayer = controlPlayer;
    m_dInputEntityData.m_pStateMachine = stateMachine_.get();
    stateMachine_->SetCurrentState(startState);
    stateMachine_->SetPreviousState(startState);
    if (startState != nullptr) startState->Enter(this);
}

void InputEntity::Update() {
    SampleTouches();
    if (!AndroidZandorInteract::IsTVModeGame) InputJoystickManager::ReadInput(engine::Input::Main());
    GetFSM()->Update();
}

void InputEntity::SampleTouches() {
    const engine::Input& input = engine::Input::Main();
    if (AndroidZandorInteract::IsTVModeGame || input.TouchCount() == 0) return;
    const engine::Touch& first = input.Touches()[0];
    InputTouch::touchPhase1 = first.phase;
    InputTouch::touchPosition1 = {first.position.x, first.position.y, 0.0f};
    if (input.TouchCount() == 1) {
        InputTouch::touchCount = 1;
        InputTouch::touchPhase2 = engine::TouchPhase::Canceled;
        InputTouch::touchPosition2 = {};
        return;
    }
    const engine::Touch& second = input.Touches()[1];
    InputTouch::touchCount = 2;
    InputTouch::touchPhase2 = second.phase;
    InputTouch::touchPosition2 = {second.position.x, second.position.y, 0.0f};
}

void InputEntity::DealWithInputPool() {
    using P = InputPool;
    InputEntityData& d = m_dInputEntityData;
    if (P::isFirstTouchTheRock) {
        // The stick centre is fixed: the finger's own point is not used.
        P::relativityPositionFirstTouchTheRock = InputEntityStates::DoubleTouchState::RockStartPosition();
        d.isTouching = true;
        d.startPosition = d.currentPosition = P::relativityPositionFirstTouchTheRock;
        if (UI_DoubleTouch_Creator* pad = Pad()) pad->SetRockStartPosition(d.startPosition);
        if (d.controlPlayer != nullptr) d.controlPlayer->SetFirstTouchTheRock();
        P::isFirstTouchTheRock = false;
    }
    if (P::isMoveTouchTheRock && d.isTouching) ApplyJoystickMove();
    if (P::isEndTouchTheRock) {
        if (d.isTouching) {
            if (UI_DoubleTouch_Creator* pad = Pad()) pad->InitRockPosition();
            d.isTouching = false;
            if (d.controlPlayer != nullptr) d.controlPlayer->EndTouchTheRock();
        }
        P::isEndTouchTheRock = false;
        P::isMoveTouchTheRock = false;
    }
    if (P::isButtonAFirstTouched) {
        P::isButtonAFirstTouched = false;
        Send(*this, MessageType::Msg_ButtonAFirstTouched);
    }
    if (P::isButtonAContinueTouched) Send(*this, MessageType::Msg_ButtonAContinuedTouched, P::ButtonAClickedContinueTime);
    if (P::isButtonAFinishedTouched) {
        P::isButtonAFinishedTouched = false;
        P::isButtonAContinueTouched = false;
        Send(*this, MessageType::Msg_ButtonAEndedTouched);
    }
    if (P::isButtonAClicked) {
        P::isButtonAClicked = false;
        Send(*this, MessageType::Msg_ClickedA, P::ButtonAClickedTime);
    }
    if (P::isButtonBClicked) {
        P::isButtonBClicked = false;
        Send(*this, MessageType::Msg_ClickedB);
    }
}

void InputEntity::ApplyJoystickMove() {
    InputEntityData& d = m_dInputEntityData;
    d.currentPosition = InputPool::relativityPositionMoveTouchTheRock;
    const Vector2 offset{d.currentPosition.x - d.startPosition.x, d.currentPosition.y - d.startPosition.y};
    realDistance = GlobalDefine::GetRealDistanceWidthNoChange(offset);
    angle = GlobalDefine::GetFingerRelativeAngle(offset);
    const float lengthSqr = realDistance.x * realDistance.x + realDistance.y * realDistance.y;
    rockOut = lengthSqr > GlobalDefine::rockButtonRadioWidthSqr;
    rockSentive = lengthSqr > GlobalDefine::rockButtonRadioSensitiveSqr;
    if (UI_DoubleTouch_Creator* pad = Pad()) pad->SetRockPosition(d.currentPosition, realDistance, rockOut);
    if (d.controlPlayer != nullptr) d.controlPlayer->MoveTouchTheRock(angle, realDistance, rockOut, rockSentive);
}

void InputEntity::FirstTouchTheRock(Vector2 relativityPosition) {
    InputPool::isMoveTouchTheRock = false;
    InputPool::isEndTouchTheRock = false;
    InputPool::isFirstTouchTheRock = true;
    InputPool::relativityPositionFirstTouchTheRock = relativityPosition;
}

void InputEntity::MoveTouchTheRock(Vector2 relativityPosition) {
    InputPool::isMoveTouchTheRock = true;
    InputPool::relativityPositionMoveTouchTheRock = relativityPosition;
}

void InputEntity::EndTouchTheRock() { InputPool::isEndTouchTheRock = true; }

void InputEntity::ButtonAFirstTouched() { InputPool::isButtonAFirstTouched = true; }

void InputEntity::ButtonAContinueTouched(float TouchTime) {
    InputPool::isButtonAContinueTouched = true;
    InputPool::ButtonAClickedContinueTime = TouchTime;
}

void InputEntity::ButtonAFinishedTouched() { InputPool::isButtonAFinishedTouched = true; }

void InputEntity::ButtonAClicked(float time) {
    InputPool::isButtonAClicked = true;
    InputPool::ButtonAClickedTime = time;
}

void InputEntity::ButtonBClicked() { InputPool::isButtonBClicked = true; }

bool InputEntity::GetTouched() { return InputPool::hasTouched; }

void InputEntity::SetTouched(bool touched) { InputPool::hasTouched = touched; }

void InputEntity::PauseInput() {
    State<InputEntity>* empty = InputEntityStates::EmptyState::GetInstance();
    if (GetFSM()->IsInState(empty)) return;
    pausedFrom_ = GetFSM()->GetCurrentState();
    ChangeStatesFSM(empty);
}

void InputEntity::ResumeFromPause() {
    State<InputEntity>* pad = InputEntityStates::DoubleTouchState::GetInstance();
    State<InputEntity>* back = pausedFrom_ != nullptr ? pausedFrom_ : pad;
    pausedFrom_ = nullptr;
    if (back == pad) {
        ChangeStatesFSM(pad);
        return;
    }
    GetFSM()->GetCurrentState()->Exit(this);
    GetFSM()->SetCurrentState(back);
}
