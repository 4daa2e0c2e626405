#include "game/match/framework/FlexibleTimeController.h"

#include "game/match/framework/LogicClock.h"

void FlexibleTimeController::ResetPeriodTime(float waitTime) {
    m_dWaitTime = waitTime;
    StartAt(LogicClock::LogicTime);
}

bool FlexibleTimeController::IsTimeEnd() const { return IsOverAt(LogicClock::LogicTime); }

void FlexibleTimeController::ReEnableRegulator() { StartAt(LogicClock::LogicTime); }
