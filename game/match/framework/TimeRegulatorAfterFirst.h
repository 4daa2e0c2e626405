#pragma once
// A logic-time timer whose first test already succeeds: it starts at minus infinity, so the first
// IsTimeEnd is true for any wait. For repeated actions that may happen at once the first time.

#include "game/match/framework/LogicClock.h"
#include "game/match/framework/WaitRegulator.h"

class TimeRegulatorAfterFirst : public WaitRegulator {
public:
    explicit TimeRegulatorAfterFirst(float waitTime);

    bool IsTimeEnd() const { return IsOverAt(LogicClock::Current().LogicTime); }
    // Starts the wait from the current logic time.
    void ReEnableRegulator() { StartAt(LogicClock::Current().LogicTime); }
    // Back to the state in which the next test succeeds.
    void ReSetTimeRegulator();
};
