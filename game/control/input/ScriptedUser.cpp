#include "game/control/input/ScriptedUser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputScript.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/input/InputTouch.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/Goal.h"
#include "game/match/pitch/MatchState.h"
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

// The penalty swipe's draws: its length (inches), speed (inches a second), side (degrees from
// straight up the screen) and bend (inches off the straight line at its middle). A swipe of 8
// inches a second or more goes over the bar; beyond about 39 degrees it goes wide.
constexpr float kShortestSwipe = 1.0f;
constexpr float kLongestSwipe = 2.0f;
constexpr float kSlowestSwipe = 3.0f;
constexpr float kFastestSwipe = 8.6f;
constexpr float kWidestSwipe = 45.0f;
constexpr float kMostBend = 0.15f;
// Where on the screen the finger lands, and the share of the screen the swipe may cover.
constexpr float kLandingHeight = 0.15f;
constexpr float kReach = 0.8f;

// The taker waits for the swipe, and none has been made for this kick.
bool TakerWaitsForTheSwipe(const SoccerPitch& pitch) {
    const MyControlPlayer& user = *pitch.m_dSoccerPitchData.m_pControlledPlayer;
    return user.GetFSM() != nullptr && user.GetFSM()->IsInState(MyControlPlayerStates::GamePenalties::GetInstance()) &&
           user.m_dMyControlePlayerData.currentShootStates == ShootStates::InitState && !pitch.m_dMatchState.inputPool.hasTouched;
}

}  // namespace

void ScriptedUser::BeforeFrame() {
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    if (pitch == nullptr) return;
    if (pitch->m_dMatchState.pitch.pitchCurrentState == pitch_state::GameTutorial) {
        AnswerTheTutorial(*pitch);
    } else {
        PlayTheMatch(*pitch);
    }
    // His stick is held through the pad's own calls, not as a touch: between his taps and swipes
    // no finger stays on the screen. A lifted finger left in the pad's sample (his farewell tap, a
    // tap on the rest screen's Resume) would end his stick again every other step.
    if (swipe_.empty() && screen_.Pending() == 0) InputTouch::touchCount = 0;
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
            if (pitch.m_dMatchState.inputPool.isMoveTouchTheRock) InputEntity::EndTouchTheRock();
            break;
        case Sub::StepFive_WaitingTouchPassButton:
            if (!pitch.m_dMatchState.player.rockPara.isRocking) InputEntity::ButtonAClicked(kClickOfA);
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
    const float now = pitch.m_dMatchState.clock.LogicTime;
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
    if (swipe_.empty() && TakerWaitsForTheSwipe(pitch)) {
        swipe_ = DrawTheSwipe(pitch);
        swipeFrame_ = 0;
    }
    Swipe();
}

// Pushed a tenth of the screen: toward the goal the blue side attacks, or toward the ball while
// the user's footballer is without it (his team-mates leave the chase to him). The stick's
// world angle is 270 degrees past its screen angle (clockwise from screen-up).
void ScriptedUser::HoldTheStick(const SoccerPitch& pitch) {
    const SoccerPitchData& match = pitch.m_dSoccerPitchData;
    const Vector2 centre = InputEntityStates::DoubleTouchState::RockStartPosition();
    if (!match.inputEntity->m_dInputEntityData.isTouching && !pitch.m_dMatchState.inputPool.isFirstTouchTheRock)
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

// A straight swipe up the screen turned by the side's angle and bowed to one side, as long and as
// fast as drawn (shortened to fit a small screen): one point a frame, the sampling clock of the
// penalty input advancing by one logic step a frame.
std::vector<Vector2> ScriptedUser::DrawTheSwipe(const SoccerPitch& pitch) {
    const float length = draw_.Range(kShortestSwipe, kLongestSwipe);
    const float speed = draw_.Range(kSlowestSwipe, kFastestSwipe);
    const float side = draw_.Range(-kWidestSwipe, kWidestSwipe) / 57.29578f;
    const float bend = draw_.Range(-kMostBend, kMostBend);
    const float dpi = GlobalDefine::GetDPI();
    const float width = static_cast<float>(engine::Screen::width);
    const float height = static_cast<float>(engine::Screen::height);
    const float inches = std::min(length, kReach * height / (std::cos(side) * dpi));
    const float step = pitch.m_dMatchState.pitch.updateTime;
    const int frames = std::max(2, static_cast<int>(std::lround(inches / speed / step)));
    const Vector2 along{std::sin(side), std::cos(side)};
    const Vector2 across{along.y, -along.x};
    std::vector<Vector2> points;
    for (int frame = 0; frame <= frames; ++frame) {
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        const float out = 4.0f * t * (1.0f - t) * bend;
        points.push_back({width * 0.5f + (along.x * inches * t + across.x * out) * dpi,
                          height * kLandingHeight + (along.y * inches * t + across.y * out) * dpi});
    }
    return points;
}

// The swipe's frames, then the finger lifted off the screen.
void ScriptedUser::Swipe() {
    if (swipe_.empty()) return;
    if (swipeFrame_ >= swipe_.size()) {
        InputTouch::touchCount = 0;
        swipe_.clear();
        return;
    }
    InputTouch::touchCount = 1;
    InputTouch::touchPhase1 = swipeFrame_ == 0                  ? engine::TouchPhase::Began
                              : swipeFrame_ + 1 == swipe_.size() ? engine::TouchPhase::Ended
                                                                  : engine::TouchPhase::Moved;
    InputTouch::touchPosition1 = {swipe_[swipeFrame_].x, swipe_[swipeFrame_].y, 0.0f};
    ++swipeFrame_;
}
