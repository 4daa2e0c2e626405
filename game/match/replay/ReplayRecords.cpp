#include "game/match/replay/ReplayRecords.h"

#include "game/match/framework/MyRange.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/match/replay/SaveEveryFrameData.h"

namespace {

using Body = SaveDataRelativeToBody;

}  // namespace

InputAndRandomInfo ReplayRecords::Lengths() {
    return {MyRange::randomInt.Length(), MyRange::randomFloat.Length(), SaveEveryFrameData::everyFrameList.Length(),
            Body::m_dDataRelativeToBody.Length(), Body::m_dVec3DataRelativeToBody.Length()};
}

void ReplayRecords::ReadFrom(const InputAndRandomInfo& lengths) {
    MyRange::randomFloatCurrentIndex = lengths.RandomFloatIndex;
    MyRange::randomIntCurrentIndex = lengths.RandomIntIndex;
    SaveEveryFrameData::ReadFrom(lengths.InputCurrentIndex);
    Body::m_dBoolDataRelativeToBodyIndex = lengths.BoolDataRelativeToBodyIndex;
    Body::m_dVec3DataRelativeToBodyIndex = lengths.Vec3DataRelativeToBodyIndex;
}

void ReplayRecords::DropBefore(const InputAndRandomInfo& lengths) {
    MyRange::randomInt.DropBefore(lengths.RandomIntIndex);
    MyRange::randomFloat.DropBefore(lengths.RandomFloatIndex);
    SaveEveryFrameData::everyFrameList.DropBefore(lengths.InputCurrentIndex);
    Body::m_dDataRelativeToBody.DropBefore(lengths.BoolDataRelativeToBodyIndex);
    Body::m_dVec3DataRelativeToBody.DropBefore(lengths.Vec3DataRelativeToBodyIndex);
}

void ReplayRecords::DropAll() { DropBefore(Lengths()); }

void ReplayRecords::Clear() {
    MyRange::ClearMyRange();
    SaveEveryFrameData::Clear();
    Body::Clear();
}

size_t ReplayRecords::HeldBytes() {
    return MyRange::randomInt.HeldBytes() + MyRange::randomFloat.HeldBytes() +
           SaveEveryFrameData::everyFrameList.HeldBytes() + Body::m_dDataRelativeToBody.HeldBytes() +
           Body::m_dVec3DataRelativeToBody.HeldBytes();
}
