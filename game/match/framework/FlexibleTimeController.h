#pragma once
// The timer of almost all match logic. It counts logic time, so it freezes whenever the logic does
// and runs identically when a stretch of play is replayed. It starts disabled: IsTimeEnd is false
// until ResetPeriodTime arms it.

#include "game/match/framework/LogicClock.h"
#include "game/match/framework/WaitRegulator.h"

class FlexibleTimeController : public WaitRegulator {
public:
    FlexibleTimeController() : WaitRegulator(0.0f, 0.0f, false) {}

    // Starts a wait of `waitTime` seconds from the current logic time.
    void ResetPeriodTime(float waitTime);
    bool IsTimeEnd() const { return IsOverAt(LogicClock::Current().LogicTime); }
    // Starts the same wait again from the current logic time.
    void ReEnableRegulator() { StartAt(LogicClock::Current().LogicTime); }
};
