/*
 * Restarts a fed timer by giving start and clock one shared reading, so the elapsed time is 0 and
 * a wait of 2 ends once UpdateTime has added 2.
 */
#include "game/match/framework/TimeRegulatorUpdate.h"

#include "game/match/framework/LogicClock.h"

TimeRegulatorUpdate::TimeRegulatorUpdate() : m_dStartTime(LogicClock::Current().LogicTime) {}

void TimeRegulatorUpdate::SetTimeRegualatorTime(float waitTime) {
    m_dWaitTime = waitTime;
    ResetTimeRegualator();
}

void TimeRegulatorUpdate::ResetTimeRegualator() { m_dStartTime = m_dCurrentTime = LogicClock::Current().LogicTime; }
