#pragma once
// The match controller.
//
// The class-wide values are inline so that the framework (the recording random source among
// others) can read them without linking the match controller's library.

class SoccerPitch {
public:
    // An instant replay is running: match logic takes recorded values instead of fresh ones.
    static inline bool isPlayingBack = false;
};
