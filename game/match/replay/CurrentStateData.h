#pragma once
// The snapshots of the instant replay: a ring of two, filled at each restart and at the kick of
// every pass or shot, and the live state set aside while a replay runs. A replay starts from the
// older of the two snapshots, or the only one; giving it up puts the live state back.
//
// Taking a snapshot drops the recorded entries made before the older snapshot kept, and clearing
// the ring at a restart drops them all, so that memory stays bounded by what a replay can still
// reach. All of it is class-wide.

#include <array>
#include <cstddef>
#include <optional>

#include "game/match/replay/EachFrameData.h"

class SoccerPitch;

class CurrentStateData {
public:
    static constexpr int Max_Number_Frame = 2;
    // How many slots a replay steps back from the newest snapshot.
    static inline int FrameBackFrameNumber = 1;
    // The slot the next snapshot goes into.
    static inline int current_Frame_Number = 0;
    // The live state saved when a replay started.
    static inline std::optional<EachFrameData> resumeFrameData;
    static inline std::array<std::optional<EachFrameData>, Max_Number_Frame> currentFrameData;

    // Takes a snapshot into the next slot, replacing what was there.
    static void SaveCurrentFrameData(SoccerPitch& pitch);
    // Empties the ring and drops every recorded entry; the saved live state stays.
    static void ClearSavedFrameData();
    // Saves the live state, raises the record's isPlayingBack and restores the snapshot to
    // replay; false, with nothing done, when the ring is empty.
    static bool ResumeFrameData(SoccerPitch& pitch);
    // Restores the saved live state; false when there is none.
    static bool GiveUpResumeFrameData(SoccerPitch& pitch);
    static bool HasFrameData();
    // A new match: the ring, the live state and the recorded lists empty, the peak back to 0.
    static void Reset();

    // What the ring, the live state and the recorded lists hold now, and the most they held at
    // once since the match was built (brought up to date by NoteHeldBytes).
    static size_t HeldBytes();
    static void NoteHeldBytes();
    static size_t PeakBytes() { return peakBytes; }

private:
    // The snapshot a replay starts from, or null.
    static const EachFrameData* SnapshotToReplay();

    static inline size_t peakBytes = 0;
};
