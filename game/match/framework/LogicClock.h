#pragma once
// The logic clock in seconds: 0 when a match is built, advanced by one step per logic step (the
// pitch's loop moves it). Every match timer reads it. The clock is a value of the match's record;
// the timers sit below the pitch and reach the current match's clock through Current(), which the
// record points at whichever clock is the running match's (a process-wide one while none is).

#include "game/match/framework/CurrentOf.h"

struct LogicClock {
    float LogicTime = 0.0f;

    static LogicClock& Current() { return Held::Get(); }
    static void Use(LogicClock& clock) { Held::Use(clock); }

private:
    static LogicClock processClock;
    using Held = CurrentOf<LogicClock, processClock>;
};

inline LogicClock LogicClock::processClock;
