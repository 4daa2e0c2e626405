#include "game/match/framework/FlexibleTimeController.h"

#include "game/match/pitch/SoccerPitchData.h"

void FlexibleTimeController::ResetPeriodTime(float waitTime) {
    m_dWaitTime = waitTime;
    StartAt(SoccerPitchData::LogicTime);
}

bool FlexibleTimeController::IsTimeEnd() const { return IsOverAt(SoccerPitchData::LogicTime); }

void FlexibleTimeController::ReEnableRegulator() { StartAt(SoccerPitchData::LogicTime); }
