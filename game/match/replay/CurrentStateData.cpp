#include "game/match/replay/CurrentStateData.h"

#include <algorithm>

#include "game/match/pitch/SoccerPitch.h"
#include "game/match/replay/ReplayRecords.h"

namespace {

// The ring's slot of a snapshot count, also for counts below 0.
int Slot(int number) {
    constexpr int size = CurrentStateData::Max_Number_Frame;
    return (number % size + size) % size;
}

}  // namespace

void CurrentStateData::SaveCurrentFrameData(SoccerPitch& pitch) {
    currentFrameData[static_cast<size_t>(current_Frame_Number)].emplace(pitch);
    current_Frame_Number = Slot(current_Frame_Number + 1);
    NoteHeldBytes();
    if (const EachFrameData* oldest = SnapshotToReplay()) ReplayRecords::DropBefore(oldest->m_dInputAndRandomInfo);
}

void CurrentStateData::ClearSavedFrameData() {
    NoteHeldBytes();
    for (std::optional<EachFrameData>& slot : currentFrameData) slot.reset();
    current_Frame_Number = 0;
    ReplayRecords::DropAll();
}

const EachFrameData* CurrentStateData::SnapshotToReplay() {
    const std::optional<EachFrameData>& newest = currentFrameData[static_cast<size_t>(Slot(current_Frame_Number - 1))];
    if (!newest) return nullptr;
    const std::optional<EachFrameData>& back =
        currentFrameData[static_cast<size_t>(Slot(current_Frame_Number - 1 - FrameBackFrameNumber))];
    return back ? &*back : &*newest;
}

bool CurrentStateData::ResumeFrameData(SoccerPitch& pitch) {
    const EachFrameData* snapshot = SnapshotToReplay();
    if (snapshot == nullptr) return false;
    resumeFrameData.emplace(pitch);
    pitch.m_dMatchState.pitchReplay.isPlayingBack = true;
    snapshot->ResumeFrameData(pitch);
    NoteHeldBytes();
    return true;
}

bool CurrentStateData::GiveUpResumeFrameData(SoccerPitch& pitch) {
    if (!resumeFrameData) return false;
    resumeFrameData->ResumeFrameData(pitch);
    return true;
}

bool CurrentStateData::HasFrameData() { return SnapshotToReplay() != nullptr; }

void CurrentStateData::Reset() {
    for (std::optional<EachFrameData>& slot : currentFrameData) slot.reset();
    current_Frame_Number = 0;
    resumeFrameData.reset();
    ReplayRecords::Clear();
    peakBytes = 0;
}

size_t CurrentStateData::HeldBytes() {
    size_t bytes = ReplayRecords::HeldBytes();
    if (resumeFrameData) bytes += resumeFrameData->Bytes();
    for (const std::optional<EachFrameData>& slot : currentFrameData) {
        if (slot) bytes += slot->Bytes();
    }
    return bytes;
}

void CurrentStateData::NoteHeldBytes() { peakBytes = std::max(peakBytes, HeldBytes()); }
