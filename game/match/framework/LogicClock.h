#pragma once
// The logic clock in seconds: 0 when a match is built, advanced by one step per logic step (the
// pitch's loop moves it). Every match timer reads it. It is the framework's, below the pitch, so
// that the timers read it without the pitch; the pitch's record reaches it as
// SoccerPitchData::LogicTime.

class LogicClock {
public:
    static inline float LogicTime = 0.0f;
};
