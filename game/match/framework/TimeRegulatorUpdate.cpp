#include "game/match/framework/TimeRegulatorUpdate.h"

#include "game/match/pitch/SoccerPitchData.h"

TimeRegulatorUpdate::TimeRegulatorUpdate() : m_dStartTime(SoccerPitchData::LogicTime) {}

void TimeRegulatorUpdate::SetTimeRegualatorTime(float waitTime) {
    m_dWaitTime = waitTime;
    ResetTimeRegualator();
}

void TimeRegulatorUpdate::ResetTimeRegualator() { m_dStartTime = m_dCurrentTime = SoccerPitchData::LogicTime; }
