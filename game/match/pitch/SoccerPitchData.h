#pragma once
// The match-wide record. Its class-wide values outlive a single match.
//
// The class-wide values are inline so that the match timers can read them without linking the
// match controller's library.

class SoccerPitchData {
public:
    // The match's logic clock in seconds: 0 when a match is built, advanced by one logic step per
    // step, saved and put back with replay snapshots. Every match timer reads it.
    static inline float LogicTime = 0.0f;
};
