/*
 * Treats the five recorded lists as one, so that a snapshot needs only one set of lengths. Lengths
 * marks a moment, ReadFrom moves reading back to it, and DropBefore releases what was recorded
 * earlier.
 */
#include "game/match/replay/ReplayRecords.h"

#include "game/match/pitch/MatchState.h"
#include "game/match/replay/SaveEveryFrameData.h"

// The values are filled in by position and are all ints, so their order must follow the fields of
// InputAndRandomInfo; two swapped ones would still compile.
InputAndRandomInfo ReplayRecords::Lengths(const MatchState& match) {
    return {match.range.randomInt.Length(), match.range.randomFloat.Length(), match.everyFrame.everyFrameList.Length(),
            match.body.m_dDataRelativeToBody.Length(), match.body.m_dVec3DataRelativeToBody.Length()};
}

void ReplayRecords::ReadFrom(MatchState& match, const InputAndRandomInfo& lengths) {
    match.range.randomFloatCurrentIndex = lengths.RandomFloatIndex;
    match.range.randomIntCurrentIndex = lengths.RandomIntIndex;
    SaveEveryFrameData::ReadFrom(match, lengths.InputCurrentIndex);
    match.body.m_dBoolDataRelativeToBodyIndex = lengths.BoolDataRelativeToBodyIndex;
    match.body.m_dVec3DataRelativeToBodyIndex = lengths.Vec3DataRelativeToBodyIndex;
}

void ReplayRecords::DropBefore(MatchState& match, const InputAndRandomInfo& lengths) {
    match.range.randomInt.DropBefore(lengths.RandomIntIndex);
    match.range.randomFloat.DropBefore(lengths.RandomFloatIndex);
    match.everyFrame.everyFrameList.DropBefore(lengths.InputCurrentIndex);
    match.body.m_dDataRelativeToBody.DropBefore(lengths.BoolDataRelativeToBodyIndex);
    match.body.m_dVec3DataRelativeToBody.DropBefore(lengths.Vec3DataRelativeToBodyIndex);
}

// The current lengths as the limit take in every entry. The read positions stay as they are.
void ReplayRecords::DropAll(MatchState& match) { DropBefore(match, Lengths(match)); }

// Fresh parts replace the old ones whole, so the read positions are reset along with the lists,
// unlike in DropAll.
void ReplayRecords::Clear(MatchState& match) {
    match.range = MatchState::RangePart{};
    match.everyFrame = MatchState::EveryFramePart{};
    match.body = MatchState::BodyPart{};
}

size_t ReplayRecords::HeldBytes(const MatchState& match) {
    return match.range.randomInt.HeldBytes() + match.range.randomFloat.HeldBytes() +
           match.everyFrame.everyFrameList.HeldBytes() + match.body.m_dDataRelativeToBody.HeldBytes() +
           match.body.m_dVec3DataRelativeToBody.HeldBytes();
}
