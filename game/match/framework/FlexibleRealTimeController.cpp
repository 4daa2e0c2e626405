/*
 * Runs the base class's wait on real time: ResetPeriodTime stores a new length before starting,
 * while ReEnableRegulator starts again with the stored one.
 */
#include "game/match/framework/FlexibleRealTimeController.h"

#include "engine/core/Time.h"

void FlexibleRealTimeController::ResetPeriodTime(float waitTime) {
    m_dWaitTime = waitTime;
    StartAt(engine::Time::RealTimeSinceStartup());
}

bool FlexibleRealTimeController::IsTimeEnd() const { return IsOverAt(engine::Time::RealTimeSinceStartup()); }

void FlexibleRealTimeController::ReEnableRegulator() { StartAt(engine::Time::RealTimeSinceStartup()); }
