/*
 * Copies the match record for a snapshot, which shares the live actors because only their pointers
 * are copied.
 */
#include "game/match/pitch/SoccerPitchData.h"

SoccerPitchData SoccerPitchData::Snapshot() const {
    SoccerPitchData copy(*this);
    copy.HasShowGamePauseAds = false;
    return copy;
}
