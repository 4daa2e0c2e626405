/*
 * Carries input from the rendered frame to the logic step through one pool of flags. On the frame
 * side, Update fills InputTouch and runs the current input state, whose reports come back to the
 * static setters here and raise flags in the running match's pool. On the logic side,
 * DealWithInputPool reads those flags in a fixed order, keeps the joystick touch in
 * m_dInputEntityData, and passes the result on: the stick by direct calls, the buttons by
 * telegrams.
 */
#include "game/control/input/InputEntity.h"

#include "engine/input/Input.h"
#include "game/control/input/InputEntityStates.h"
#include "game/match/pitch/MatchState.h"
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

// With no user-control entity the message is dropped, so callers can consume their flag first and
// need no check of their own.
void Send(const InputEntity& from, MessageType msg, TelegramExtraInfo extra = MessageDispatcher::NO_ADDITIONAL_INFO) {
    const MyControlPlayer* to = from.m_dInputEntityData.controlPlayer;
    if (to == nullptr) return;
    MessageDispatcher::GetInstance()->DispatchMsg(from.ID(), to->ID(), msg, extra);
}

// Tested for null at each use, so the stick keeps working when there is no pad to draw it.
UI_DoubleTouch_Creator* Pad() { return UI_DoubleTouch_Creator::GetInstance(); }

// The pool the static reports write. The pad's screen and the scripted user report too, and they
// hold nothing of the match: the reports write the running match's pool.
InputPool& ReportedPool() { return MatchState::Current().inputPool; }

}  // namespace

InputEntity::InputEntity(State<InputEntity>* startState, MyControlPlayer* controlPlayer)
    : stateMachine_(std::make_unique<StateMachine<InputEntity>>(this)) {
    // The remote's virtual finger needs the screen's ratio.
    GlobalDefine::init();
    // Set before Pitch() is asked, because Pitch() goes through controlPlayer and falls back to
    // the running pitch without one.
    m_dInputEntityData.controlPlayer = controlPlayer;
    if (const SoccerPitch* pitch = m_dInputEntityData.Pitch()) m_dInputEntityData.ball = pitch->Ball();
    // GetFSM() reads this pointer, so it must be in place before a state's code runs;
    // stateMachine_ remains the owner.
    m_dInputEntityData.m_pStateMachine = stateMachine_.get();
    stateMachine_->SetCurrentState(startState);
    stateMachine_->SetPreviousState(startState);
    // The start state was placed directly, so its Enter has to be called by hand, and last, since
    // it may use the entity's data and match.
    if (startState != nullptr) startState->Enter(this);
}

// The devices are read before the machine runs, so the current state works on this frame's input
// and not on the last one's.
void InputEntity::Update() {
    SampleTouches();
    if (!AndroidZandorInteract::IsTVModeGame) InputJoystickManager::ReadInput(engine::Input::Main());
    GetFSM()->Update();
}

void InputEntity::SampleTouches() {
    const engine::Input& input = engine::Input::Main();
    // Touches()[0] may be read only when there is a touch.
    if (AndroidZandorInteract::IsTVModeGame || input.TouchCount() == 0) return;
    const engine::Touch& first = input.Touches()[0];
    InputTouch::touchPhase1 = first.phase;
    InputTouch::touchPosition1 = {first.position.x, first.position.y, 0.0f};
    if (input.TouchCount() == 1) {
        InputTouch::touchCount = 1;
        // Canceled marks the second slot as empty: the two-finger reading gives up on that phase,
        // so an old second finger is not followed.
        InputTouch::touchPhase2 = engine::TouchPhase::Canceled;
        InputTouch::touchPosition2 = {};
        return;
    }
    const engine::Touch& second = input.Touches()[1];
    // A third or later finger is not copied, so the count kept here is at most 2.
    InputTouch::touchCount = 2;
    InputTouch::touchPhase2 = second.phase;
    InputTouch::touchPosition2 = {second.position.x, second.position.y, 0.0f};
}

void InputEntity::DealWithInputPool() {
    InputPool& pool = Match().inputPool;
    InputEntityData& d = m_dInputEntityData;
    // First touch, move and end are handled in this order, so a touch that begins, moves and ends
    // between two logic steps is still played out whole.
    if (pool.isFirstTouchTheRock) {
        // The stick centre is fixed: the finger's own point is not used.
        pool.relativityPositionFirstTouchTheRock = InputEntityStates::DoubleTouchState::RockStartPosition();
        d.isTouching = true;
        // Both points start at the centre, so the displacement is zero until a move is applied.
        d.startPosition = d.currentPosition = pool.relativityPositionFirstTouchTheRock;
        if (UI_DoubleTouch_Creator* pad = Pad()) pad->SetRockStartPosition(d.startPosition);
        if (d.controlPlayer != nullptr) d.controlPlayer->SetFirstTouchTheRock();
        pool.isFirstTouchTheRock = false;
    }
    // The move flag stays raised, so a finger held still goes on steering from its last point. A
    // move without a consumed first touch is passed over.
    if (pool.isMoveTouchTheRock && d.isTouching) ApplyJoystickMove();
    if (pool.isEndTouchTheRock) {
        // An end with no touch in progress only lowers the flags; the user-control entity is not
        // told twice.
        if (d.isTouching) {
            if (UI_DoubleTouch_Creator* pad = Pad()) pad->InitRockPosition();
            d.isTouching = false;
            if (d.controlPlayer != nullptr) d.controlPlayer->EndTouchTheRock();
        }
        pool.isEndTouchTheRock = false;
        pool.isMoveTouchTheRock = false;
    }
    if (pool.isButtonAFirstTouched) {
        pool.isButtonAFirstTouched = false;
        Send(*this, MessageType::Msg_ButtonAFirstTouched);
    }
    if (pool.isButtonAContinueTouched) Send(*this, MessageType::Msg_ButtonAContinuedTouched, pool.ButtonAClickedContinueTime);
    // Comes after the hold, so the step of the release still sends the last hold time before the
    // end. A press, hold and release within one step go out as first, continued, ended, then
    // clicked. Lowering the hold flag here stops it repeating.
    if (pool.isButtonAFinishedTouched) {
        pool.isButtonAFinishedTouched = false;
        pool.isButtonAContinueTouched = false;
        Send(*this, MessageType::Msg_ButtonAEndedTouched);
    }
    if (pool.isButtonAClicked) {
        pool.isButtonAClicked = false;
        Send(*this, MessageType::Msg_ClickedA, pool.ButtonAClickedTime);
    }
    if (pool.isButtonBClicked) {
        pool.isButtonBClicked = false;
        Send(*this, MessageType::Msg_ClickedB);
    }
}

void InputEntity::ApplyJoystickMove() {
    InputEntityData& d = m_dInputEntityData;
    d.currentPosition = Match().inputPool.relativityPositionMoveTouchTheRock;
    const Vector2 offset{d.currentPosition.x - d.startPosition.x, d.currentPosition.y - d.startPosition.y};
    // Brings both axes to one unit, without which the length below would depend on the direction
    // of the push. The angle is taken from the raw offset instead.
    realDistance = GlobalDefine::GetRealDistanceWidthNoChange(offset);
    angle = GlobalDefine::GetFingerRelativeAngle(offset);
    const float lengthSqr = realDistance.x * realDistance.x + realDistance.y * realDistance.y;
    // Squares are compared, which saves a root. A displacement of (0.03, 0.04) gives 0.0025, so it
    // is out only for a radius below 0.05; exactly on the radius is not out.
    rockOut = lengthSqr > GlobalDefine::rockButtonRadioWidthSqr;
    rockSentive = lengthSqr > GlobalDefine::rockButtonRadioSensitiveSqr;
    if (UI_DoubleTouch_Creator* pad = Pad()) pad->SetRockPosition(d.currentPosition, realDistance, rockOut);
    if (d.controlPlayer != nullptr) d.controlPlayer->MoveTouchTheRock(angle, realDistance, rockOut, rockSentive);
}

void InputEntity::FirstTouchTheRock(Vector2 relativityPosition) {
    InputPool& pool = ReportedPool();
    pool.isMoveTouchTheRock = false;
    pool.isEndTouchTheRock = false;
    pool.isFirstTouchTheRock = true;
    pool.relativityPositionFirstTouchTheRock = relativityPosition;
}

// Overwrites the point of an earlier frame, so a logic step sees only the latest one.
void InputEntity::MoveTouchTheRock(Vector2 relativityPosition) {
    InputPool& pool = ReportedPool();
    pool.isMoveTouchTheRock = true;
    pool.relativityPositionMoveTouchTheRock = relativityPosition;
}

// Leaves the move flag alone, so the last reported move is still applied before the end.
void InputEntity::EndTouchTheRock() { ReportedPool().isEndTouchTheRock = true; }

void InputEntity::ButtonAFirstTouched() { ReportedPool().isButtonAFirstTouched = true; }

// TouchTime is the whole hold so far, not an increment: it replaces the stored value.
void InputEntity::ButtonAContinueTouched(float TouchTime) {
    InputPool& pool = ReportedPool();
    pool.isButtonAContinueTouched = true;
    pool.ButtonAClickedContinueTime = TouchTime;
}

void InputEntity::ButtonAFinishedTouched() { ReportedPool().isButtonAFinishedTouched = true; }

void InputEntity::ButtonAClicked(float time) {
    InputPool& pool = ReportedPool();
    pool.isButtonAClicked = true;
    pool.ButtonAClickedTime = time;
}

void InputEntity::ButtonBClicked() { ReportedPool().isButtonBClicked = true; }

// DealWithInputPool does not consume this flag. GetInputState and PenaltyState lower it in Enter,
// and SetTouched writes it directly.
bool InputEntity::GetTouched() { return ReportedPool().hasTouched; }

void InputEntity::SetTouched(bool touched) { ReportedPool().hasTouched = touched; }

void InputEntity::PauseInput() {
    State<InputEntity>* empty = InputEntityStates::EmptyState::GetInstance();
    // A second pause must not store the empty state in pausedFrom_, or resuming would lead back
    // into it.
    if (GetFSM()->IsInState(empty)) return;
    pausedFrom_ = GetFSM()->GetCurrentState();
    ChangeStatesFSM(empty);
}

void InputEntity::ResumeFromPause() {
    State<InputEntity>* pad = InputEntityStates::DoubleTouchState::GetInstance();
    // Without a remembered state the pad state is the fallback.
    State<InputEntity>* back = pausedFrom_ != nullptr ? pausedFrom_ : pad;
    pausedFrom_ = nullptr;
    // The pad needs its Enter: its Exit hid the pad's screen at the pause, and Enter shows it
    // again and drops old touch flags.
    if (back == pad) {
        ChangeStatesFSM(pad);
        return;
    }
    // ChangeState would run Enter, and PenaltyState::Enter, for one, clears the recorded trail and
    // lowers hasTouched.
    GetFSM()->GetCurrentState()->Exit(this);
    GetFSM()->SetCurrentState(back);
}
