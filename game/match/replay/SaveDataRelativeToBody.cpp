/*
 * Appends measured answers to two lists in the match record and hands them back one at a time
 * during a replay. Each list has its own read position, so the reads of one kind must come in the
 * order its answers were added, while the other kind is unaffected.
 */
#include "game/match/replay/SaveDataRelativeToBody.h"

#include "game/match/framework/PlayingBackSetting.h"
#include "game/match/pitch/MatchState.h"

namespace {

// The entry at the read position, advancing it; null once the list is used up.
template <class T>
const T* Next(const RecordedList<T>& list, int& index) {
    const T* entry = list.At(index);
    // Moves only on a hit, so reading again after a miss leaves the position where it was.
    if (entry != nullptr) ++index;
    return entry;
}

}  // namespace

void SaveDataRelativeToBody::AddBoolDataRelativeToBody(MatchState& match, bool isClose) {
    if (PlayingBackSetting::enablePlayingBack) match.body.m_dDataRelativeToBody.Append({isClose});
}

bool SaveDataRelativeToBody::GetBoolDataRelativeToBody(MatchState& match) {
    MatchState::BodyPart& body = match.body;
    const BoolDataRelativeToBody* entry = Next(body.m_dDataRelativeToBody, body.m_dBoolDataRelativeToBodyIndex);
    // A used-up list and a recorded false look the same to the caller.
    return entry != nullptr && entry->isClose;
}

void SaveDataRelativeToBody::AddVec3DataRelativeToBody(MatchState& match, const engine::Vector3& position) {
    if (PlayingBackSetting::enablePlayingBack) match.body.m_dVec3DataRelativeToBody.Append({position});
}

engine::Vector3 SaveDataRelativeToBody::GetVec3DataRelativeToBody(MatchState& match) {
    MatchState::BodyPart& body = match.body;
    const Vec3DataRelativeToBody* entry = Next(body.m_dVec3DataRelativeToBody, body.m_dVec3DataRelativeToBodyIndex);
    // Zero is also the centre spot, so it does not prove the list ran out.
    return entry != nullptr ? entry->position : engine::Vector3::zero();
}
