/*
 * Turns the match's clock, score and stoppage time into label texts, and a pause input into a
 * stopped match. The clock is polled each frame, while the score, the badge and the pause group
 * change when their setters are called and are applied again on each show. bt_Enable gates the
 * pause: ShowPauseButton sets it along with the group, and an accepted request clears it. All
 * match data comes from the current SoccerPitch, and without one the clock and score labels keep
 * their texts.
 */
#include "game/ui/screens/UI_PlayingUI.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/TextLabel.h"
#include "game/control/input/InputEntity.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/pitch/GameTimeController.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace {

using Stage = CurrentGameTimeStage;
using ScreenPattern::Write;

constexpr float kShownMatchMinutes = 90.0f;
// A running stage's minute at or below this leaves the clock as it was.
constexpr float kLowestShownMinute = -0.1f;

// The two stoppage stages are not in this list, so in them ClockTexts formats whatever minute it
// gets.
bool RunningStage(Stage stage) {
    return stage == Stage::half_time || stage == Stage::second_half || stage == Stage::add_time_half_Time ||
           stage == Stage::add_time_Second_Time || stage == Stage::second_half_over;
}

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Minute 47.25 splits into 47 and the hundredths 25, giving "47:2" and "5". These are hundredths
// of a minute, not seconds.
std::optional<std::pair<std::string, std::string>> UI_PlayingUI::ClockTexts(const GameTimeController& clock) {
    const float m = clock.DisplayedMinute();
    if (RunningStage(clock.currentGameTimeStage) && m <= kLowestShownMinute) return std::nullopt;
    const int a = static_cast<int>(m);
    const int f = static_cast<int>((m - static_cast<float>(a)) * 100.0f);
    // Writing the tens digit separately pads short minutes: 5 gives "05", while 100 gives "10" and
    // "0", which still reads "100".
    return std::pair{std::to_string(a / 10) + std::to_string(a % 10) + ":" + std::to_string(f / 10),
                     std::to_string(f % 10)};
}

// With a normalRunTime of 180 and a stoppage of 6, 6.1 / 180 * 90 is 3.05, which is cut to 3. The
// added 0.1 keeps a stoppage worth a whole number of minutes from landing just below it through
// rounding and losing a minute.
int UI_PlayingUI::StoppageMinutes(const GameTimeController& clock) {
    // Guards the division below; a clock without a run time shows 0.
    if (clock.normalRunTime <= 0.0f) return 0;
    const auto minutes = [&clock](float stoppage) {
        return static_cast<int>((stoppage + 0.1f) / clock.normalRunTime * kShownMatchMinutes);
    };
    switch (clock.currentGameTimeStage) {
        case Stage::half_time_add_time:
            return minutes(clock.HalfAddTime);
        case Stage::second_half_add_time:
            return minutes(clock.SecondHalfAddTime);
        default:
            return 0;
    }
}

// The kept flags go back through their own setters, so the objects on screen and bt_Enable agree
// with them again, even after a pause cleared bt_Enable.
void UI_PlayingUI::OnShow(const UIShowArguments&) {
    UpdateScore();
    SetShowAddTime(isShowingAddTime);
    ShowPauseButton(showPause);
    // An X or Y click latched before the show would otherwise pause the match on the first frame.
    if (AndroidZandorInteract::IsTVModeGame) {
        InputJoystickPool::ButtonJoystickXClicked = false;
        InputJoystickPool::ButtonJoystickYClicked = false;
    }
}

void UI_PlayingUI::UpdateScore() {
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    if (pitch == nullptr || pitch->m_dSoccerPitchData.m_pScoreController == nullptr) return;
    // Blue is written on the left and red on the right, in the names and in the score alike.
    const GoalScoresController& score = *pitch->m_dSoccerPitchData.m_pScoreController;
    Write(text_leftTeamName, score.BlueTeamName);
    Write(text_rightTeamName, score.RedTeamName);
    Write(text_TeamScore, std::to_string(score.GetBlueTeamScores()) + " vs " + std::to_string(score.GetRedTeamScores()));
}

// The badge text is worked out at the moment of the call, so the clock must already be in a
// stoppage stage when the badge is turned on; otherwise it reads "+0".
void UI_PlayingUI::SetShowAddTime(bool showing) {
    isShowingAddTime = showing;
    SetActive(object_addTimeBackground, showing);
    SetActive(object_addTimeText, showing);
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    const int minutes = pitch != nullptr ? StoppageMinutes(pitch->m_dSoccerPitchData.gameTimeControl) : 0;
    Write(text_gameAddTime, "+" + std::to_string(minutes));
}

void UI_PlayingUI::ShowPauseButton(bool showing) {
    showPause = showing;
    SetActive(object_Pasuse, showing);
    // OnFrame tests this before any input, so hiding the group also turns off the back key and the
    // remote.
    bt_Enable = showing;
}

void UI_PlayingUI::UpdateTime() {
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    if (pitch == nullptr) return;
    const auto texts = ClockTexts(pitch->m_dSoccerPitchData.gameTimeControl);
    // No texts means that both labels stay as they were.
    if (!texts) return;
    Write(text_GameSumeTime, texts->first);
    Write(text_gameSumTime_After2, texts->second);
}

void UI_PlayingUI::OnFrame() {
    UpdateTime();
    if (!bt_Enable || !PauseAsked()) return;
    // Cleared before pausing, so a further request does nothing until the button is enabled again.
    bt_Enable = false;
    PauseTheMatch();
}

// Click flags stay set until someone clears them, so each is cleared as it is taken; left set, the
// same click would pause again after the match resumes.
bool UI_PlayingUI::PauseAsked() {
    if (AndroidZandorInteract::IsTVModeGame &&
        (InputJoystickPool::ButtonJoystickXClicked || InputJoystickPool::ButtonJoystickYClicked)) {
        InputJoystickPool::ButtonJoystickXClicked = false;
        InputJoystickPool::ButtonJoystickYClicked = false;
        return true;
    }
    if (bt_pause != nullptr && bt_pause->isClick) {
        bt_pause->isClick = false;
        return true;
    }
    return engine::Input::Main().KeyPressed(engine::KeyCode::Escape);
}

void UI_PlayingUI::PauseTheMatch() {
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    // Without a pitch nothing is touched, not even the time scale, so the game is not frozen with
    // no match to resume.
    if (pitch == nullptr) return;
    SoccerPitchData& match = pitch->m_dSoccerPitchData;
    engine::Time::SetScale(0.0f);
    if (match.m_pControlledPlayer != nullptr && match.m_pControlledPlayer->m_dMyControlePlayerData.playingControl != nullptr)
        match.m_pControlledPlayer->m_dMyControlePlayerData.playingControl->DisableNameAndPass();
    if (match.inputEntity != nullptr) match.inputEntity->PauseInput();
    if (UI_Manage* screens = UI_Manage::GetInstance()) {
        // Each call carries a hide message and a show message, with UMM_NULL in the unused place.
        // The pad and the HUD are hidden before the pause screen is requested.
        screens->HandleMessage(UI_Manage_Message::UMM_Hide_UIDoubleTouch, UI_Manage_Message::UMM_NULL);
        screens->HandleMessage(UI_Manage_Message::UMM_Hide_UIPlaying, UI_Manage_Message::UMM_NULL);
        screens->HandleMessage(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_GamePause);
    }
}
