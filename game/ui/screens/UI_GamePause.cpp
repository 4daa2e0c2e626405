/*
 * Shows the stopped match, either as a pause or as a rest between periods, and restarts it. RestAt
 * decides which of the two applies from the clock stage, and both OnShow and Resume ask it, so the
 * layout shown and the way play restarts agree. OnCreated builds a table of conditions and actions
 * that OnFrame walks in order, running the first that holds. A pause leaves the match clock
 * setting alone, while a rest turns the clock off in OnShow and on again in Resume.
 */
#include "game/ui/screens/UI_GamePause.h"

#include <initializer_list>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenTexture.h"
#include "game/control/input/InputEntity.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/data/GameData.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/presentation/BlackBackground.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/TeamPictures.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/MatchResult.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_Options.h"

namespace {

using M = UI_Manage_Message;
using Stage = CurrentGameTimeStage;
using ScreenPattern::Write;

// Messages carry a hide part and a show part; callers pass UMM_NULL for the part they don't need.
// Without a screen manager nothing is sent.
void Send(M hide, M show) {
    if (UI_Manage* screens = UI_Manage::GetInstance()) screens->HandleMessage(hide, show);
}

// Reading a click also clears it, so a single click triggers its action once and not again on the
// following frames.
bool TakeClick(MyButton* button) {
    if (button == nullptr || !button->isClick) return false;
    button->isClick = false;
    return true;
}

// Both buttons' clicks are taken; whether either was clicked.
bool TakeEither(MyButton* first, MyButton* second) {
    // Both are taken before they are combined. Writing the calls directly into the || would skip
    // the second button when the first was clicked and leave its click to fire on a later frame.
    const bool firstClicked = TakeClick(first);
    const bool secondClicked = TakeClick(second);
    return firstClicked || secondClicked;
}

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) ScreenPattern::SetActiveWithChildren(*object, active);
}

// The controlled player's name label back and the offside line gone.
void RestartThePresentation(SoccerPitch& pitch) {
    SoccerPitchData& match = pitch.m_dSoccerPitchData;
    PitchPresentation::HideOffsideLine();
    PlayingControlObject* markers = PitchPresentation::Markers(pitch);
    if (markers != nullptr && match.m_pControlledPlayer != nullptr)
        markers->ShowPlayerName(match.m_pControlledPlayer->m_dMyControlePlayerData.controlPlayer);
}

}  // namespace

// The old node is set back to normal before the pool is cleared and the focus moves; afterwards
// FocusedNode could no longer be relied on to find it, and it might stay highlighted.
void UI_GamePause_IJC::CreateButtonRelative(bool isShowingHalf) {
    if (InputJoystickButtonNode* focused = FocusedNode()) focused->SetNormal();
    InputJoystickPool::ClearInputPool();
    SetCurrentShowing(isShowingHalf);
}

// Exactly one of the two lists is enabled, so focus cannot wander onto buttons of the hidden
// layout. The start node is stored before focusing so that it belongs to the same layout.
void UI_GamePause_IJC::SetCurrentShowing(bool isShowingHalf) {
    if (normalList != nullptr) normalList->Enable = !isShowingHalf;
    if (halfList != nullptr) halfList->Enable = isShowingHalf;
    startFocusNode = isShowingHalf ? startHalfFocusNode : startNormalFocusNode;
    FocusFromStart(startFocusNode);
}

// This table is the single place that tells a rest from a pause. A new rest stage needs an entry
// here, or it would be shown and resumed as an ordinary pause.
std::optional<RestBreak> UI_GamePause::RestAt(CurrentGameTimeStage stage) {
    switch (stage) {
        case Stage::half_time_rest:
            return RestBreak{"Half Time Rest", Stage::second_half, false};
        case Stage::add_time_begin_rest:
            return RestBreak{"Add Time Rest", Stage::add_time_half_Time, true};
        case Stage::add_time_half_rest:
            return RestBreak{"Add Half Time Rest", Stage::add_time_Second_Time, false};
        default:
            return std::nullopt;
    }
}

// Reads the stage before anything changes it: SetCurrentState below moves the clock past the rest,
// after which RestAt would no longer find it.
void UI_GamePause::Resume() {
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    if (pitch == nullptr) return;
    RestartThePresentation(*pitch);
    SoccerPitchData& match = pitch->m_dSoccerPitchData;
    const std::optional<RestBreak> rest = RestAt(match.gameTimeControl.currentGameTimeStage);
    if (!rest) {
        // The input goes back as the pause found it, which shows the pad when it was the pad; the
        // clock was left as the pause found it too.
        Send(M::UMM_Hide_GamePause, M::UMM_NULL);
        Send(M::UMM_NULL, M::UMM_Show_UIPlaying);
        if (match.inputEntity != nullptr) match.inputEntity->ResumeFromPause();
        // Time is set running last, after the HUD has been requested and the input restored, so
        // play does not advance before the player has control.
        engine::Time::SetScale(1.0f);
        return;
    }
    // Undoes the clock stop made in OnShow, then moves the clock on to the period that follows the
    // rest.
    match.gameTimeControl.SetGameTimeEnable(true);
    match.gameTimeControl.SetCurrentState(rest->next);
    const bool blueKickedOffTheMatch = GameData::ReadIsMyTeamServe();
    // Blue kicks off when both flags agree. If blue started the match, half time (false) gives the
    // second half to red and extra time (true) starts with blue; if red started it, those two are
    // swapped.
    match.m_pCurrentControlTeam = blueKickedOffTheMatch == rest->matchKickOffSide ? team_color::blue : team_color::red;
    // The team and the kind of serve are set before the change to GameServe, so that they are
    // already in place when the new state begins.
    match.pitchEntity->m_dSoccerPitchEntityData.currentServeType = ServeType::MiddleServe;
    pitch->ChangePitchState(pitch_state::GameServe);
    pitch->SavePlayerRealPos();
}

void UI_GamePause::Hide() {
    AndroidZandorInteract::hideFeatureView();
    UIScreenPattern::Hide();
}

// Buttons of both layouts are switched together, so it does not matter here which one is visible.
void UI_GamePause::EnableButtons() {
    UIScreenPattern::EnableButtons();
    for (MyButton* button : {bt_resume, bt_Squad, bt_Settings, bt_Quit, bt_Help, bt_Resume_Rest, bt_Squad_Rest})
        if (button != nullptr) button->buttonState = ButtonState::Normal;
}

void UI_GamePause::DisableButtons() {
    UIScreenPattern::DisableButtons();
    for (MyButton* button : {bt_resume, bt_Squad, bt_Settings, bt_Quit, bt_Help, bt_Resume_Rest, bt_Squad_Rest})
        if (button != nullptr) button->buttonState = ButtonState::Disable;
}

void UI_GamePause::OnCreated() {
    UIScreenPattern::OnCreated();
    // The order is the priority when several inputs arrive in the same frame, with resume first.
    // The actions run later and use the screen through the captured this.
    inputs = {
        {[this] {
             // The clicks are taken before the key is checked, so pressing the back key along with
             // a button leaves no click behind.
             const bool clicked = TakeEither(bt_Resume_Rest, bt_resume);
             return clicked || engine::Input::Main().KeyPressed(engine::KeyCode::Escape);
         },
         [this] { ResumeFromScreen(); }},
        {[this] { return TakeEither(bt_Squad_Rest, bt_Squad); },
         [this] {
             // The caller is noted before the squad screen opens, so that it can tell it was
             // opened from the pause and not from a menu.
             UI_MySquad::whichCallMe = WhichCallMe::UI_GamePase;
             OpenOverTheMatch(M::UMM_Show_MySquad);
         }},
        {[this] { return TakeClick(bt_Settings); },
         [this] {
             UI_Options::whichCallMe = WhichCallMe::UI_GamePase;
             OpenOverTheMatch(M::UMM_Show_Options);
         }},
        {[this] { return TakeClick(bt_Quit); },
         [this] {
             // The feature view is taken away before the quit prompt opens over this screen; this
             // screen's own Hide is not called in that case.
             AndroidZandorInteract::hideFeatureView();
             UI_GameWindow::gameWindowType = GameWindowType::Quit_Match;
             OpenOverThisScreen(M::UMM_Show_GameWindow);
         }},
        {[this] { return TakeClick(bt_Help); }, [this] { OpenOverThisScreen(M::UMM_Show_Help); }},
    };
}

void UI_GamePause::OnShow(const UIShowArguments&) {
    AndroidZandorInteract::showFeatureView(AndroidZandorInteract::FeatureViewPosType::MIDDLE);
    if (BlackBackground* fade = BlackBackground::GetInstance()) fade->StopShowing();
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    // Without a pitch the stage falls back to half_time, which is not one of the three rests, so
    // the normal pause layout is shown.
    const Stage stage = pitch != nullptr ? pitch->m_dSoccerPitchData.gameTimeControl.currentGameTimeStage : Stage::half_time;
    const std::optional<RestBreak> rest = RestAt(stage);
    // A pause stands still at time scale 0; only a rest stops the clock itself, so that a pause
    // during a stoppage leaves the clock stopped.
    if (pitch != nullptr && rest) pitch->m_dSoccerPitchData.gameTimeControl.SetGameTimeEnable(false);
    if (const GoalScoresController* score = MatchResult::Score()) {
        const bool countries = GameData::ReadCurrentSelectWhichGameMode() == GM_Country;
        if (blueTeamFlag != nullptr) blueTeamFlag->SetTexture(TeamPictures::Flag(countries, score->BlueTeamID));
        if (RedTeamFlag != nullptr) RedTeamFlag->SetTexture(TeamPictures::Flag(countries, score->RedTeamID));
        Write(blueTeamName, score->BlueTeamName);
        Write(RedTeamName, score->RedTeamName);
        Write(blueTeamScore, std::to_string(score->BlueTeamScores));
        Write(RedTeamScore, std::to_string(score->RedTeamSocers));
    }
    // The two layouts share one template and are switched as opposites, so they never overlap.
    SetActive(objectNormal, !rest);
    SetActive(objectHalfTime, rest.has_value());
    if (rest) {
        Write(textTimeHints, rest->caption);
        // Only the half-time rest asks for the interstitial, and only once the rating flag has
        // been saved, which the reward screen does the first time it is shown.
        if (stage == Stage::half_time_rest && GameData::readHasShowRate()) AndroidZandorInteract::showFullScreenSmall();
    }
    if (uiGamePauseIJC == nullptr) return;
    // The focus graph is for TV mode. Elsewhere its object is switched off, so no button is shown
    // as focused.
    if (AndroidZandorInteract::IsTVModeGame)
        uiGamePauseIJC->CreateButtonRelative(rest.has_value());
    else
        uiGamePauseIJC->SetGameobjectActive(false);
}

void UI_GamePause::OnFrame() {
    if (AndroidZandorInteract::isFullScreenSmallShowing()) {
        if (engine::Input::Main().KeyPressed(engine::KeyCode::Escape)) AndroidZandorInteract::hideFullScreenSmall();
        // Returning here keeps the back key that closes the interstitial from also resuming the
        // match in the same frame.
        return;
    }
    if (!bt_Enable) return;
    if (uiGamePauseIJC != nullptr) uiGamePauseIJC->UpdateWithScreen();
    for (const ScreenInput& input : inputs) {
        if (!input.given()) continue;
        input.act();
        // Stopping after the first action matters because it may hide or disable this screen;
        // checks further down have not run, so their clicks are not taken.
        return;
    }
}

// The buttons go off before the restart, so a second click cannot start it again while the screen
// is closing.
void UI_GamePause::ResumeFromScreen() {
    DisableButtons();
    Resume();
}

// My Squad and the options take the screen's place while the match stands still; they show it
// again when they close.
void UI_GamePause::OpenOverTheMatch(UI_Manage_Message show) {
    // The background is requested before this screen is hidden, so that there is something behind
    // the next screen when it takes over.
    Send(M::UMM_NULL, M::UMM_Show_GameBackGround);
    Send(M::UMM_Hide_GamePause, M::UMM_NULL);
    Send(M::UMM_NULL, show);
}

// The prompt and the help screen open over this screen, whose buttons they hand back.
void UI_GamePause::OpenOverThisScreen(UI_Manage_Message show) {
    // This screen stays visible underneath, so its buttons are disabled first; otherwise they
    // could still react behind the prompt.
    DisableButtons();
    Send(M::UMM_NULL, show);
}
