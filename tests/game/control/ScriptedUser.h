#pragma once
// A scripted user on the match pad, for the frame about to run. While a new user's first match
// runs its lesson, the user answers each sub-state that waits for him: the kick-off with A, the
// stick held and let go, the pass with A, the shot with B, the switch with A and the slide with B.
// In play: the stick held toward the opponents' goal (toward the ball while his footballer chases
// it), A every 1.5 s and B every 4 s of logic time, and a swipe each time the penalty input begins.
// Once a period's time is up and the referee waits to whistle (he whistles while the side on the
// ball keeps it in its own half), the user in play only carries the ball back toward his own goal.
// One scripted user plays one match.

#include <cmath>

#include "engine/core/Screen.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/input/InputPool.h"
#include "game/control/input/InputTouch.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/pitch/GameTimeController.h"
#include "game/match/pitch/PitchSubStates.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/team/SoccerTeam.h"

class ScriptedUser {
public:
    void Play(const SoccerPitch& pitch) {
        if (SoccerPitchData::pitchCurrentState == pitch_state::GameTutorial) {
            AnswerTheLesson(pitch);
        } else {
            Kick(pitch);
        }
    }

    // The logic time the stick was first held in the lesson, once it was.
    float firstStickAt = -1.0f;

private:
    void AnswerTheLesson(const SoccerPitch& pitch) {
        using Sub = GameTutorialSubStates;
        switch (pitch.m_dSoccerPitchData.pitchEntity->m_dSoccerPitchEntityData.currentGameTutorialSubStates) {
            case Sub::StepTwo_WaitingServe:
            case Sub::StepEight_WaitingTouchSwitchButton:
                InputEntity::ButtonAClicked(0.5f);
                break;
            case Sub::StepFour_ShowingDragRock: {
                if (firstStickAt < 0.0f) firstStickAt = SoccerPitchData::LogicTime;
                const engine::Vector2 centre = InputEntityStates::DoubleTouchState::RockStartPosition();
                if (!InputPool::isMoveTouchTheRock) InputEntity::FirstTouchTheRock(centre);
                InputEntity::MoveTouchTheRock({centre.x + 0.1f, centre.y});
                break;
            }
            case Sub::StepFour_HasTouchRock:
                if (InputPool::isMoveTouchTheRock) InputEntity::EndTouchTheRock();
                break;
            case Sub::StepFive_WaitingTouchPassButton:
                if (!PlayerData::rockPara.isRocking) InputEntity::ButtonAClicked(0.5f);
                break;
            case Sub::StepSix_WaitingTouchShootButton:
            case Sub::StepNine_WaitingTouchSlidingButton:
                InputEntity::ButtonBClicked();
                break;
            default:
                break;
        }
    }

    static bool WaitingForTheWhistle(const SoccerPitch& pitch) {
        using Stage = CurrentGameTimeStage;
        switch (pitch.m_dSoccerPitchData.gameTimeControl.currentGameTimeStage) {
            case Stage::half_time_add_time_waiting_whistle:
            case Stage::second_half_add_time_waiting_whistle:
            case Stage::add_time_half_Time_waiting_whistle:
            case Stage::add_time_Second_Time_waiting_whistle:
                return true;
            default:
                return false;
        }
    }

    void Kick(const SoccerPitch& pitch) {
        const float now = SoccerPitchData::LogicTime;
        const bool runDownTheClock = SoccerPitchData::pitchCurrentState == pitch_state::GamePlaying && WaitingForTheWhistle(pitch);
        HoldTheStick(pitch, runDownTheClock);
        if (runDownTheClock) {
            Swipe();
            return;
        }
        if (now >= nextA_) {
            InputEntity::ButtonAClicked(0.5f);
            nextA_ = now + 1.5f;
        }
        if (now >= nextB_) {
            InputEntity::ButtonBClicked();
            nextB_ = now + 4.0f;
        }
        const bool penaltyInput =
            pitch.m_dSoccerPitchData.inputEntity->GetFSM()->IsInState(InputEntityStates::PenaltyState::GetInstance());
        if (penaltyInput && !inPenaltyInput_) swipeFrame_ = 0;
        inPenaltyInput_ = penaltyInput;
        Swipe();
    }

    // Pushed a tenth of the screen: toward the goal the blue side attacks (its own when `back`), or
    // toward the ball while the user's footballer is without it (his team-mates leave the chase to
    // him). The stick's world angle is 270 degrees past its screen angle (clockwise from screen-up).
    static void HoldTheStick(const SoccerPitch& pitch, bool back) {
        const SoccerPitchData& match = pitch.m_dSoccerPitchData;
        const engine::Vector2 centre = InputEntityStates::DoubleTouchState::RockStartPosition();
        if (!match.inputEntity->m_dInputEntityData.isTouching && !InputPool::isFirstTouchTheRock) {
            InputEntity::FirstTouchTheRock(centre);
        }
        const MyControlPlayer& user = *match.m_pControlledPlayer;
        const Player* body = user.ControlledPlayer();
        const bool chasing = body != nullptr && user.GetFSM() != nullptr &&
                             user.GetFSM()->IsInState(MyControlPlayerStates::RunWithoutBall::GetInstance());
        const engine::Vector3 forward = pitch.GetBlueTeam()->HomeGoal()->Facing();
        const engine::Vector3 toward = chasing ? (SoccerBall::Pos() - body->Pos()).Flat() : back ? -forward : forward;
        const float screenAngle = std::atan2(toward.x, toward.z) + 1.5707963f;
        const float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
        InputEntity::MoveTouchTheRock(
            {centre.x + std::sin(screenAngle) * 0.1f, centre.y + std::cos(screenAngle) * 0.1f * aspect});
    }

    // The swipe's frames, then the finger lifted off the screen.
    void Swipe() {
        if (swipeFrame_ < 0) return;
        static constexpr engine::Vector2 kTrail[] = {{640.0f, 100.0f}, {660.0f, 200.0f}, {680.0f, 300.0f}, {700.0f, 400.0f}};
        constexpr int kFrames = static_cast<int>(sizeof kTrail / sizeof kTrail[0]);
        if (swipeFrame_ >= kFrames) {
            InputTouch::touchCount = 0;
            swipeFrame_ = -1;
            return;
        }
        InputTouch::touchCount = 1;
        InputTouch::touchPhase1 = swipeFrame_ == 0 ? engine::TouchPhase::Began
                                  : swipeFrame_ == kFrames - 1 ? engine::TouchPhase::Ended
                                                               : engine::TouchPhase::Moved;
        InputTouch::touchPosition1 = {kTrail[swipeFrame_].x, kTrail[swipeFrame_].y, 0.0f};
        ++swipeFrame_;
    }

    float nextA_ = 1.5f;
    float nextB_ = 4.0f;
    int swipeFrame_ = -1;
    bool inPenaltyInput_ = false;
};
