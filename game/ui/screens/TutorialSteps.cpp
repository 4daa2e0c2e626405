/*
 * Runs a tutorial as a counter that goes up by at most one stage per frame. Odd stages fill the
 * shared hint record and ask the screen manager to show it; even stages wait for the user. The
 * first odd stage without a hint stores the shown flag, hides the overlay and gives the buttons
 * back.
 */
#include "game/ui/screens/TutorialSteps.h"

#include "engine/input/Input.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_Tutorial.h"

namespace {

using M = UI_Manage_Message;

void Send(M hide, M show) {
    if (UI_Manage* screens = UI_Manage::GetInstance()) screens->HandleMessage(hide, show);
}

void Call(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

void TutorialHint::operator()(UI_Tutorial_Parameter& hint) const {
    hint.CurrentShowMode = mode;
    hint.ShowingArea1LeftDownPosition = leftDown;
    hint.ShowingArea1RightTopPosition = rightTop;
    // With one area the second area's fields keep their earlier values, so readers must go by the
    // mode.
    if (mode != UITurialShowMode::ShowOneArea) {
        hint.ShowingArea2LeftDownPosition = secondLeftDown;
        hint.ShowingArea2RightTopPosition = secondRightTop;
    }
    hint.guiBackAlpha = UI_Tutorial_Parameter::kBackAlpha;
    hint.textNumber = text;
    hint.textPosition = textAt;
    hint.FingerShow = true;
    hint.FingerAnimationType = finger;
    hint.FingerPosition = fingerAt;
    hint.CircleShow = false;
    hint.BlueFrameShow = blueFrame;
    hint.BlueFrameLeftDownPosition = leftDown;
    hint.BlueFrameRightTopPosition = rightTop;
    hint.ArrowCurveShow = curvedArrowAt.has_value();
    if (curvedArrowAt) hint.ArrowCurvePosition = *curvedArrowAt;
    hint.ArrowStraightShow = false;
    hint.ArrowStraightPosition = straightArrowAt;
}

bool TutorialSteps::UserMovedOn() {
    const engine::Input& input = engine::Input::Main();
    // Any finger down settles the answer here, so the remote is looked at only with no touch.
    if (input.TouchCount() > 0) return input.Touches().front().phase == engine::TouchPhase::Ended;
    if (!AndroidZandorInteract::IsTVModeGame) return false;
    return InputJoystickPool::TakeRemoteClick(input);
}

void TutorialSteps::DealWithTutorial() {
    const int stage = static_cast<int>(currentTutorialStage);
    if (stage <= 0) return;
    // Odd stages show hint (stage - 1) / 2; even ones wait.
    if (stage % 2 == 0) {
        // While the condition refuses, the user's tap is not examined and so does not count later.
        if (script_.mayMoveOn && !script_.mayMoveOn(currentTutorialStage)) return;
        if (UserMovedOn()) currentTutorialStage = static_cast<TutorialStage>(stage + 1);
        return;
    }
    // Stage 5 gives hint 2, the third; with only two hints that stage ends the tutorial instead.
    const auto hint = static_cast<size_t>((stage - 1) / 2);
    if (currentTutorialStage == TutorialStage::TutorialStage0_1) Call(script_.disableButtons);
    if (hint < script_.hints.size() && hint < kMaxHints) {
        script_.hints[hint](UI_Tutorial::uiTutorialParameter);
        Send(M::UMM_NULL, M::UMM_Show_Tutorial);
        currentTutorialStage = static_cast<TutorialStage>(stage + 1);
        return;
    }
    Call(script_.storeShown);
    currentTutorialStage = TutorialStage::TutorialStageNULL;
    Send(M::UMM_Hide_Tutorial, M::UMM_NULL);
    Call(script_.enableButtons);
}
