#pragma once
// The snapshots of the instant replay, kept in the match's record (MatchState::currentState): a
// ring of two, filled at each restart and at the kick of every pass or shot, and the live state set
// aside while a replay runs. A replay starts from the older of the two snapshots, or the only one;
// giving it up puts the live state back.
//
// Taking a snapshot drops the recorded entries made before the older snapshot kept, and clearing
// the ring at a restart drops them all, so that memory stays bounded by what a replay can still
// reach.

#include <cstddef>

#include "game/match/pitch/MatchState.h"
#include "game/match/replay/CurrentStateValues.h"

class SoccerPitch;

class CurrentStateData {
public:
    static constexpr int Max_Number_Frame = CurrentStateValues::Max_Number_Frame;

    // Takes a snapshot into the next slot, replacing what was there.
    static void SaveCurrentFrameData(SoccerPitch& pitch);
    // Empties the ring and drops every recorded entry; the saved live state stays.
    static void ClearSavedFrameData(MatchState& match);
    // Saves the live state, raises the record's isPlayingBack and restores the snapshot to
    // replay; false, with nothing done, when the ring is empty.
    static bool ResumeFrameData(SoccerPitch& pitch);
    // Restores the saved live state; false when there is none.
    static bool GiveUpResumeFrameData(SoccerPitch& pitch);
    static bool HasFrameData(const MatchState& match);
    // A new match: the ring, the live state and the recorded lists empty, the peak back to 0.
    static void Reset(MatchState& match);

    // What the ring, the live state and the recorded lists hold now, and the most they held at
    // once since the match was built (brought up to date by NoteHeldBytes).
    static size_t HeldBytes(const MatchState& match);
    static void NoteHeldBytes(MatchState& match);
    static size_t PeakBytes(const MatchState& match);

private:
    // The snapshot a replay starts from, or null.
    static const EachFrameData* SnapshotToReplay(const MatchState& match);
};
