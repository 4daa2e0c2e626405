#include "game/control/input/ScriptedUser.h"

#include <cmath>
#include <iterator>

#include "engine/core/Screen.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputScript.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/input/InputPool.h"
#include "game/control/input/InputTouch.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Sub = GameTutorialSubStates;

constexpr float kPeriodOfA = 1.5f;
constexpr float kPeriodOfB = 4.0f;
// How long A is held for a click.
constexpr float kClickOfA = 0.5f;

}  // namespace

void ScriptedUser::BeforeFrame() {
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    if (pitch == nullptr) return;
    if (SoccerPitchData::pitchCurrentState == pitch_state::GameTutorial) {
        AnswerTheTutorial(*pitch);
    } else {
        PlayTheMatch(*pitch);
    }
    // His stick is held through the pad's own calls, not as a touch: between his taps and swipes
    // no finger stays on the screen. A lifted finger left in the pad's sample (his farewell tap, a
    // tap on the rest screen's Resume) would end his stick again every other step.
    if (swipeFrame_ < 0 && screen_.Pending() == 0) InputTouch::touchCount = 0;
}

void ScriptedUser::AnswerTheTutorial(const SoccerPitch& pitch) {
    switch (pitch.m_dSoccerPitchData.pitchEntity->m_dSoccerPitchEntityData.currentGameTutorialSubStates) {
        case Sub::StepTwo_WaitingServe:
        case Sub::StepEight_WaitingTouchSwitchButton:
            InputEntity::ButtonAClicked(kClickOfA);
            break;
        case Sub::StepFour_ShowingDragRock:
            HoldTheStick(pitch);
            break;
        case Sub::StepFour_HasTouchRock:
            // The tutorial turns the footballer itself: the stick is let go.
            if (InputPool::isMoveTouchTheRock) InputEntity::EndTouchTheRock();
            break;
        case Sub::StepFive_WaitingTouchPassButton:
            if (!PlayerData::rockPara.isRocking) InputEntity::ButtonAClicked(kClickOfA);
            break;
        case Sub::StepSix_WaitingTouchShootButton:
        case Sub::StepNine_WaitingTouchSlidingButton:
            InputEntity::ButtonBClicked();
            break;
        case Sub::StepTen_ShowHello:
            // Only a touch that begins in a logic step ends the farewell: a new one every frame.
            screen_.Push(engine::InputFrame().AddTouch(
                0, engine::TouchPhase::Began,
                {static_cast<float>(engine::Screen::width) * 0.5f, static_cast<float>(engine::Screen::height) * 0.5f}));
            break;
        default:
            break;
    }
}

void ScriptedUser::PlayTheMatch(const SoccerPitch& pitch) {
    const float now = SoccerPitchData::LogicTime;
    if (!nextA_) {
        nextA_ = now + kPeriodOfA;
        nextB_ = now + kPeriodOfB;
    }
    HoldTheStick(pitch);
    if (now >= *nextA_) {
        InputEntity::ButtonAClicked(kClickOfA);
        nextA_ = now + kPeriodOfA;
    }
    if (now >= nextB_) {
        InputEntity::ButtonBClicked();
        nextB_ = now + kPeriodOfB;
    }
    // A swipe up and to the right each time the penalty input begins.
    const bool penaltyInput =
        pitch.m_dSoccerPitchData.inputEntity->GetFSM()->IsInState(InputEntityStates::PenaltyState::GetInstance());
    if (penaltyInput && !inPenaltyInput_) swipeFrame_ = 0;
    inPenaltyInput_ = penaltyInput;
    Swipe();
}

// Pushed a tenth of the screen: toward the goal the blue side attacks, or toward the ball while
// the user's footballer is without it (his team-mates leave the chase to him). The stick's
// world angle is 270 degrees past its screen angle (clockwise from screen-up).
void ScriptedUser::HoldTheStick(const SoccerPitch& pitch) {
    const SoccerPitchData& match = pitch.m_dSoccerPitchData;
    const Vector2 centre = InputEntityStates::DoubleTouchState::RockStartPosition();
    if (!match.inputEntity->m_dInputEntityData.isTouching && !InputPool::isFirstTouchTheRock)
        InputEntity::FirstTouchTheRock(centre);
    const MyControlPlayer& user = *match.m_pControlledPlayer;
    const Player* body = user.ControlledPlayer();
    const bool chasing = body != nullptr && user.GetFSM() != nullptr &&
                         user.GetFSM()->IsInState(MyControlPlayerStates::RunWithoutBall::GetInstance());
    const Vector3 toward = chasing ? (SoccerBall::Pos() - body->Pos()).Flat() : pitch.GetBlueTeam()->HomeGoal()->Facing();
    const float screenAngle = std::atan2(toward.x, toward.z) + 1.5707963f;
    const float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    InputEntity::MoveTouchTheRock({centre.x + std::sin(screenAngle) * 0.1f, centre.y + std::cos(screenAngle) * 0.1f * aspect});
}

// The swipe's frames, then the finger lifted off the screen.
void ScriptedUser::Swipe() {
    if (swipeFrame_ < 0) return;
    static constexpr Vector2 kTrail[] = {{640.0f, 100.0f}, {660.0f, 200.0f}, {680.0f, 300.0f}, {700.0f, 400.0f}};
    constexpr int kFrames = static_cast<int>(std::size(kTrail));
    if (swipeFrame_ >= kFrames) {
        InputTouch::touchCount = 0;
        swipeFrame_ = -1;
        return;
    }
    InputTouch::touchCount = 1;
    InputTouch::touchPhase1 = swipeFrame_ == 0               ? engine::TouchPhase::Began
                              : swipeFrame_ == kFrames - 1 ? engine::TouchPhase::Ended
                                                           : engine::TouchPhase::Moved;
    InputTouch::touchPosition1 = {kTrail[swipeFrame_].x, kTrail[swipeFrame_].y, 0.0f};
    ++swipeFrame_;
}
