/*
 * Stores the new wait length, then starts it at the current logic time.
 */
#include "game/match/framework/FlexibleTimeController.h"

void FlexibleTimeController::ResetPeriodTime(float waitTime) {
    m_dWaitTime = waitTime;
    StartAt(LogicClock::Current().LogicTime);
}
