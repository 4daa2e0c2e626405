#include "game/match/replay/ReplayRecords.h"

#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/match/replay/SaveEveryFrameData.h"

InputAndRandomInfo ReplayRecords::Lengths() {
    const MatchState& match = MatchState::Current();
    return {match.range.randomInt.Length(), match.range.randomFloat.Length(), match.everyFrame.everyFrameList.Length(),
            match.body.m_dDataRelativeToBody.Length(), match.body.m_dVec3DataRelativeToBody.Length()};
}

void ReplayRecords::ReadFrom(const InputAndRandomInfo& lengths) {
    MatchState& match = MatchState::Current();
    match.range.randomFloatCurrentIndex = lengths.RandomFloatIndex;
    match.range.randomIntCurrentIndex = lengths.RandomIntIndex;
    SaveEveryFrameData::ReadFrom(lengths.InputCurrentIndex);
    match.body.m_dBoolDataRelativeToBodyIndex = lengths.BoolDataRelativeToBodyIndex;
    match.body.m_dVec3DataRelativeToBodyIndex = lengths.Vec3DataRelativeToBodyIndex;
}

void ReplayRecords::DropBefore(const InputAndRandomInfo& lengths) {
    MatchState& match = MatchState::Current();
    match.range.randomInt.DropBefore(lengths.RandomIntIndex);
    match.range.randomFloat.DropBefore(lengths.RandomFloatIndex);
    match.everyFrame.everyFrameList.DropBefore(lengths.InputCurrentIndex);
    match.body.m_dDataRelativeToBody.DropBefore(lengths.BoolDataRelativeToBodyIndex);
    match.body.m_dVec3DataRelativeToBody.DropBefore(lengths.Vec3DataRelativeToBodyIndex);
}

void ReplayRecords::DropAll() { DropBefore(Lengths()); }

void ReplayRecords::Clear() {
    MyRange::ClearMyRange();
    SaveEveryFrameData::Clear();
    SaveDataRelativeToBody::Clear();
}

size_t ReplayRecords::HeldBytes() {
    const MatchState& match = MatchState::Current();
    return match.range.randomInt.HeldBytes() + match.range.randomFloat.HeldBytes() +
           match.everyFrame.everyFrameList.HeldBytes() + match.body.m_dDataRelativeToBody.HeldBytes() +
           match.body.m_dVec3DataRelativeToBody.HeldBytes();
}
