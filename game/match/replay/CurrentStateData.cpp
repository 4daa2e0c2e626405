/*
 * Keeps the snapshots a replay can go back to and trims the recorded lists to match them. Saving
 * fills the current slot, moves the index on and drops the entries older than the snapshot a
 * replay would start from. Starting a replay first sets the live match aside and then restores
 * that snapshot; giving up restores the live match. The ring, the live copy and the peak all sit
 * in the match's record, so these static functions hold no state of their own.
 */
#include "game/match/replay/CurrentStateData.h"

#include <algorithm>

#include "game/match/pitch/SoccerPitch.h"
#include "game/match/replay/ReplayRecords.h"

namespace {

// The ring's slot of a snapshot count, also for counts below 0.
int Slot(int number) {
    // The remainder of a negative number is negative or zero in C++, hence the second step: for -1
    // and size 2, -1 % 2 is -1, plus 2 is 1, and 1 % 2 is 1.
    constexpr int size = CurrentStateData::Max_Number_Frame;
    return (number % size + size) % size;
}

}  // namespace

void CurrentStateData::SaveCurrentFrameData(SoccerPitch& pitch) {
    CurrentStateValues& ring = pitch.m_dMatchState.currentState.Get();
    ring.currentFrameData[static_cast<size_t>(ring.current_Frame_Number)].emplace(pitch);
    ring.current_Frame_Number = Slot(ring.current_Frame_Number + 1);
    // Measured before the drop below, while the new snapshot and the untrimmed lists are both
    // held; afterwards the peak would come out too low.
    NoteHeldBytes(pitch.m_dMatchState);
    // With a single snapshot in the ring this is the one just taken, so everything recorded before
    // it goes.
    if (const EachFrameData* oldest = SnapshotToReplay(pitch.m_dMatchState)) {
        ReplayRecords::DropBefore(pitch.m_dMatchState, oldest->m_dInputAndRandomInfo);
    }
}

void CurrentStateData::ClearSavedFrameData(MatchState& match) {
    // Must come before the slots are emptied, or the peak would miss what they held.
    NoteHeldBytes(match);
    CurrentStateValues& ring = match.currentState.Get();
    for (std::optional<EachFrameData>& slot : ring.currentFrameData) slot.reset();
    ring.current_Frame_Number = 0;
    ReplayRecords::DropAll(match);
}

const EachFrameData* CurrentStateData::SnapshotToReplay(const MatchState& match) {
    const CurrentStateValues* held = match.currentState.Find();
    if (held == nullptr) return nullptr;
    const CurrentStateValues& ring = *held;
    const std::optional<EachFrameData>& newest =
        ring.currentFrameData[static_cast<size_t>(Slot(ring.current_Frame_Number - 1))];
    if (!newest) return nullptr;
    // After two saves the index is back at 0: the newest is Slot(-1) = 1 and the older one
    // Slot(-2) = 0. After only one save the index is 1, the newest is slot 0 and slot 1 is empty,
    // so the newest is used.
    const int backSlot = Slot(ring.current_Frame_Number - 1 - CurrentStateValues::FrameBackFrameNumber);
    const std::optional<EachFrameData>& back = ring.currentFrameData[static_cast<size_t>(backSlot)];
    return back ? &*back : &*newest;
}

bool CurrentStateData::ResumeFrameData(SoccerPitch& pitch) {
    const EachFrameData* snapshot = SnapshotToReplay(pitch.m_dMatchState);
    if (snapshot == nullptr) return false;
    // The live match must be copied before the restore overwrites it. The snapshot pointer stays
    // valid, since this fills a separate member and not a slot of the ring.
    pitch.m_dMatchState.currentState.Get().resumeFrameData.emplace(pitch);
    pitch.m_dMatchState.pitchReplay.isPlayingBack = true;
    snapshot->ResumeFrameData(pitch);
    NoteHeldBytes(pitch.m_dMatchState);
    return true;
}

bool CurrentStateData::GiveUpResumeFrameData(SoccerPitch& pitch) {
    const CurrentStateValues* ring = pitch.m_dMatchState.currentState.Find();
    if (ring == nullptr || !ring->resumeFrameData) return false;
    const std::optional<EachFrameData>& live = ring->resumeFrameData;
    // The saved state is not released, so it goes on counting in HeldBytes until another replay
    // replaces it or Reset clears it.
    live->ResumeFrameData(pitch);
    return true;
}

bool CurrentStateData::HasFrameData(const MatchState& match) { return SnapshotToReplay(match) != nullptr; }

void CurrentStateData::Reset(MatchState& match) {
    CurrentStateValues& ring = match.currentState.Get();
    for (std::optional<EachFrameData>& slot : ring.currentFrameData) slot.reset();
    ring.current_Frame_Number = 0;
    ring.resumeFrameData.reset();
    ReplayRecords::Clear(match);
    // Cleared last, so the new match's peak starts without the old one's memory.
    ring.peakBytes = 0;
}

size_t CurrentStateData::HeldBytes(const MatchState& match) {
    size_t bytes = ReplayRecords::HeldBytes(match);
    const CurrentStateValues* ring = match.currentState.Find();
    if (ring == nullptr) return bytes;
    if (ring->resumeFrameData) bytes += ring->resumeFrameData->Bytes();
    for (const std::optional<EachFrameData>& slot : ring->currentFrameData) {
        if (slot) bytes += slot->Bytes();
    }
    return bytes;
}

void CurrentStateData::NoteHeldBytes(MatchState& match) {
    size_t& peak = match.currentState.Get().peakBytes;
    peak = std::max(peak, HeldBytes(match));
}

size_t CurrentStateData::PeakBytes(const MatchState& match) {
    const CurrentStateValues* ring = match.currentState.Find();
    return ring == nullptr ? 0 : ring->peakBytes;
}
