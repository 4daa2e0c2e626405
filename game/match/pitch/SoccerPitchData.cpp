#include "game/match/pitch/SoccerPitchData.h"

SoccerPitchData::SoccerPitchData() {
    LogicTime = 0.0f;
    updateTime = ParamLoader::FrameUpdateTime;
}

SoccerPitchData SoccerPitchData::Snapshot() const {
    SoccerPitchData copy(*this);
    copy.HasShowGamePauseAds = false;
    copy.LogicTime_NotStatic = LogicTime;
    copy.updateTime_NotStatic = updateTime;
    copy.soccerServePos_NotStatic = soccerServePos;
    copy.soccerServeTeam_NotStatic = soccerServeTeam;
    copy.lastTouchTheSoccerTeam_NotStatic = lastTouchTheSoccerTeam;
    copy.pitchCurrentState_NotStatic = pitchCurrentState;
    copy.pitchPreviousState_NotStatic = pitchPreviousState;
    return copy;
}

void SoccerPitchData::ResumeStateAndStaticData() const {
    LogicTime = LogicTime_NotStatic;
    updateTime = updateTime_NotStatic;
    soccerServePos = soccerServePos_NotStatic;
    soccerServeTeam = soccerServeTeam_NotStatic;
    lastTouchTheSoccerTeam = lastTouchTheSoccerTeam_NotStatic;
    pitchCurrentState = pitchCurrentState_NotStatic;
    pitchPreviousState = pitchPreviousState_NotStatic;
}
