/*
 * Two real-time timers armed on the first frame drive this overlay: one toggles the marker, the
 * other holds the skip back. Each frame serves the blink first, then polls for a skip and passes
 * it to the pitch.
 */
#include "game/ui/screens/UI_PlayingBack.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/host/AndroidZandorInteract.h"

void UI_PlayingBack::OnFirstFrame() {
    timeRegulator.ResetPeriodTime(kFirstBlink);
    giveUpPlayBackTime.ResetPeriodTime(kSkipDelay);
    // A click latched before the replay must not count as a skip.
    InputJoystickPool::ClearInputPool();
}

void UI_PlayingBack::OnFrame() {
    if (guiPoint != nullptr && timeRegulator.IsTimeEnd()) {
        const bool shown = !guiPoint->ActiveSelf();
        guiPoint->SetActive(shown);
        timeRegulator.ResetPeriodTime(shown ? kShownTime : kHiddenTime);
    }
    // The delay is tested first, so SkipAsked, which consumes the pad clicks, does not run before
    // it ends.
    if (!giveUpPlayBackTime.IsTimeEnd() || !SkipAsked()) return;
    if (SoccerPitch* pitch = SoccerPitch::GetInstance()) pitch->GiveUpPlayBack();
}

bool UI_PlayingBack::SkipAsked() const {
    const engine::Input& input = engine::Input::Main();
    if (input.KeyPressed(engine::KeyCode::Escape)) return true;
    if (AndroidZandorInteract::IsTVModeGame) {
        // Both flags are cleared together, so A and B pressed at once make one skip.
        const bool clicked = InputJoystickPool::ButtonJoystickAClicked || InputJoystickPool::ButtonJoystickBClicked;
        InputJoystickPool::ButtonJoystickAClicked = false;
        InputJoystickPool::ButtonJoystickBClicked = false;
        return clicked;
    }
    // Only the first touch in the list counts; lifting a second finger while the first stays down
    // skips nothing.
    const std::vector<engine::Touch>& touches = input.Touches();
    return !touches.empty() && touches.front().phase == engine::TouchPhase::Ended;
}
