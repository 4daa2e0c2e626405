#include "game/match/replay/SaveDataRelativeToBody.h"

#include "game/match/pitch/SoccerPitch.h"

namespace {

// The entry at the read position, advancing it; null once the list is used up.
template <class T>
const T* Next(const RecordedList<T>& list, int& index) {
    const T* entry = list.At(index);
    if (entry != nullptr) ++index;
    return entry;
}

}  // namespace

void SaveDataRelativeToBody::AddBoolDataRelativeToBody(bool isClose) {
    if (SoccerPitch::enablePlayingBack) m_dDataRelativeToBody.Append({isClose});
}

bool SaveDataRelativeToBody::GetBoolDataRelativeToBody() {
    const BoolDataRelativeToBody* entry = Next(m_dDataRelativeToBody, m_dBoolDataRelativeToBodyIndex);
    return entry != nullptr && entry->isClose;
}

void SaveDataRelativeToBody::AddVec3DataRelativeToBody(const engine::Vector3& position) {
    if (SoccerPitch::enablePlayingBack) m_dVec3DataRelativeToBody.Append({position});
}

engine::Vector3 SaveDataRelativeToBody::GetVec3DataRelativeToBody() {
    const Vec3DataRelativeToBody* entry = Next(m_dVec3DataRelativeToBody, m_dVec3DataRelativeToBodyIndex);
    return entry != nullptr ? entry->position : engine::Vector3::zero();
}

void SaveDataRelativeToBody::Clear() {
    m_dDataRelativeToBody.Clear();
    m_dVec3DataRelativeToBody.Clear();
    m_dBoolDataRelativeToBodyIndex = 0;
    m_dVec3DataRelativeToBodyIndex = 0;
}
