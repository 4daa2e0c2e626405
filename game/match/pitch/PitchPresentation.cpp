/*
 * Passes the phases' requests on to the presentation objects, looking each one up again at every
 * call, so no pointer here can outlast its object. The controlled player's markers take another
 * way: their switches are written into the match record, and the markers themselves are reached
 * through the pitch's user control.
 */
#include "game/match/pitch/PitchPresentation.h"

#include "game/control/states/MyControlPlayer.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/BlackBackground.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/match/presentation/MainCamera.h"
#include "game/match/presentation/OffsideLineControl.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"

void PitchPresentation::Fade(float time) {
    if (BlackBackground* background = BlackBackground::GetInstance()) {
        background->ShowBackground(ShowState::appearToDisappear, time);
    }
}

void PitchPresentation::Camera(CameraState state) {
    if (MainCamera* camera = MainCamera::GetInstance()) camera->SetCurrentState(state);
}

void PitchPresentation::Sound(AudioType sound) {
    if (FootballAudioControl* audio = FootballAudioControl::GetInstance()) audio->PlaySound(sound);
    // Stands outside the audio test, so a match run without sound still logs its whistles; other
    // sounds are not logged.
    if (sound == AudioType::Whistle_Shoot || sound == AudioType::Whistle_Long) {
        MatchEventLog::Report({"whistle", {{"sound", sound == AudioType::Whistle_Long ? "long" : "short"}}});
    }
}

void PitchPresentation::StopAllSounds() {
    if (FootballAudioControl* audio = FootballAudioControl::GetInstance()) audio->StopAllSounds();
}

void PitchPresentation::Screen(UI_Manage_Message hide, UI_Manage_Message show, const ScreenMessageContent& content) {
    if (UI_Manage* screens = UI_Manage::GetInstance()) screens->HandleMessage(hide, show, content);
}

void PitchPresentation::HidePadAndHud() {
    // The two are tested separately, so that a missing pad does not keep the HUD on screen.
    if (UI_DoubleTouch_Creator* pad = UI_DoubleTouch_Creator::GetInstance()) pad->Hide();
    if (UI_PlayingUI_Creator* hud = UI_PlayingUI_Creator::GetInstance()) hud->Hide();
}

void PitchPresentation::MarkerSwitches(SoccerPitch& pitch, bool arrow, bool name, bool passBar) {
    // The values fill PlayingControlPart in the order of its fields. All three are bool, so
    // reordering the fields would swap the switches without a compile error.
    pitch.m_dMatchState.playingControl = {arrow, name, passBar};
}

PlayingControlObject* PitchPresentation::Markers(const SoccerPitch& pitch) {
    // Null has two causes, no user control on the pitch or user control without markers, so
    // callers test the result as HideArrow does.
    const MyControlPlayer* user = pitch.m_dSoccerPitchData.m_pControlledPlayer;
    return user ? user->m_dMyControlePlayerData.playingControl : nullptr;
}

void PitchPresentation::HideArrow(const SoccerPitch& pitch) {
    // Acts on the arrow itself and leaves the canShowArrow switch as it is.
    if (PlayingControlObject* markers = Markers(pitch)) markers->InVisiableArrow();
}

void PitchPresentation::ShowOffsideLine(float z) {
    if (OffsideLineControl* line = OffsideLineControl::GetInstance()) line->PlayOffsideLineAnimation(z);
}

void PitchPresentation::HideOffsideLine() {
    if (OffsideLineControl* line = OffsideLineControl::GetInstance()) line->DisappearOffsideLine();
}
