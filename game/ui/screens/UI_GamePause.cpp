#include "game/ui/screens/UI_GamePause.h"

#include "engine/core/Time.h"
#include "game/control/input/InputEntity.h"
#include "game/data/GameData.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/ui/framework/UI_Manage.h"

namespace {

using Stage = CurrentGameTimeStage;

// The period that follows a break, and whether the side that kicked off the match kicks it off.
struct NextPeriod {
    Stage stage;
    bool matchKickOffSide;
};

bool AtABreak(Stage stage, NextPeriod& next) {
    switch (stage) {
        case Stage::half_time_rest:
            next = {Stage::second_half, false};
            return true;
        case Stage::add_time_begin_rest:
            next = {Stage::add_time_half_Time, true};
            return true;
        case Stage::add_time_half_rest:
            next = {Stage::add_time_Second_Time, false};
            return true;
        default:
            return false;
    }
}

void ResumeThePause(SoccerPitch& pitch) {
    if (UI_Manage* screens = UI_Manage::GetInstance()) {
        screens->HandleMessage(UI_Manage_Message::UMM_Hide_GamePause, UI_Manage_Message::UMM_NULL);
        screens->HandleMessage(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_UIPlaying);
    }
    if (pitch.m_dSoccerPitchData.inputEntity != nullptr) pitch.m_dSoccerPitchData.inputEntity->ResumeFromPause();
    engine::Time::SetScale(1.0f);
}

}  // namespace

void UI_GamePause::OnCreated() {
    UIScreenPattern::OnCreated();
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    NextPeriod next{};
    // A pause stands still at time scale 0; only a break stops the clock itself.
    if (pitch != nullptr && AtABreak(pitch->m_dSoccerPitchData.gameTimeControl.currentGameTimeStage, next))
        pitch->m_dSoccerPitchData.gameTimeControl.SetGameTimeEnable(false);
}

void UI_GamePause::Resume() {
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    NextPeriod next{};
    if (pitch == nullptr) return;
    if (!AtABreak(pitch->m_dSoccerPitchData.gameTimeControl.currentGameTimeStage, next)) {
        ResumeThePause(*pitch);
        return;
    }
    SoccerPitchData& match = pitch->m_dSoccerPitchData;
    match.gameTimeControl.SetGameTimeEnable(true);
    match.gameTimeControl.SetCurrentState(next.stage);
    const bool blueKickedOffTheMatch = GameData::ReadIsMyTeamServe();
    match.m_pCurrentControlTeam = blueKickedOffTheMatch == next.matchKickOffSide ? team_color::blue : team_color::red;
    match.pitchEntity->m_dSoccerPitchEntityData.currentServeType = ServeType::MiddleServe;
    pitch->ChangePitchState(pitch_state::GameServe);
    pitch->SavePlayerRealPos();
}
