#pragma once
// A timer on real time since start-up, for screens that must count while the match is paused or
// the time scale is 0. It starts disabled: IsTimeEnd is false until ResetPeriodTime arms it.

#include "game/match/framework/WaitRegulator.h"

class FlexibleRealTimeController : public WaitRegulator {
public:
    FlexibleRealTimeController() : WaitRegulator(0.0f, 0.0f, false) {}

    // Starts a wait of `waitTime` seconds from now.
    void ResetPeriodTime(float waitTime);
    bool IsTimeEnd() const;
    // Starts the same wait again from now.
    void ReEnableRegulator();
};
