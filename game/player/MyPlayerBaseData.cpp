/*
 * Copies an actor's record for a replay and finishes putting it back. The sub machine is shared by
 * the live record and its copies, so its current state is saved as a separate pointer, while the
 * role's own machine passes through the entity.
 */
#include "game/player/MyPlayerBaseData.h"

#include "engine/core/Log.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

namespace {

// The entity the record belongs to, reached through its body as the snapshot hooks are.
MyPlayerBase* EntityOf(const MyPlayerBaseData& data) {
    if (data.m_pPlayer != nullptr && data.m_pPlayer->m_player != nullptr) return data.m_pPlayer->m_player;
    engine::Log::Warning("MyPlayerBaseData: a record without a body's entity keeps no role machine in a snapshot");
    return nullptr;
}

}  // namespace

MyPlayerBaseData MyPlayerBaseData::Snapshot() const {
    MyPlayerBaseData copy = *this;
    copy.m_dSubCurrentState = m_pSubMathchine != nullptr ? m_pSubMathchine->GetCurrentState() : nullptr;
    copy.m_pStateMachine.reset();
    copy.m_dCurrentState.reset();
    if (MyPlayerBase* entity = EntityOf(*this))
        entity->SaveCurrentStateAndMachine(copy.m_pStateMachine, copy.m_dCurrentState);
    return copy;
}

// Call it on the record already installed in the entity, because the role takes its machine back
// from there.
void MyPlayerBaseData::ResumeStateAndStaticData() const {
    if (m_pSubMathchine != nullptr) m_pSubMathchine->SetCurrentState(m_dSubCurrentState);
    if (MyPlayerBase* entity = EntityOf(*this)) entity->ReadCurrentStateAndMachine();
}
