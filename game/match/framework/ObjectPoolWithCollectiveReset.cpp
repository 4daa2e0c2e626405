/*
 * Hands out pooled objects by moving an index through a list that only grows; a reset rewinds the
 * index, so objects come back in the order they were made.
 */
#include "game/match/framework/ObjectPoolWithCollectiveReset.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

engine::Object* ObjectPoolWithCollectiveReset::New() {
    if (m_nextAvailableIndex < m_objectList.size()) {
        engine::Object* pooled = m_objectList[m_nextAvailableIndex++];
        pooled->SetActive(true);
        return pooled;
    }
    engine::Object* created = engine::Templates::Instantiate(objectCube, &Owner());
    // A failed creation leaves the list and the index untouched, so the next call tries the
    // template again.
    if (created == nullptr) {
        engine::Log::Error("ObjectPoolWithCollectiveReset: cannot make a pooled object from " + objectCube);
        return nullptr;
    }
    m_objectList.push_back(created);
    ++m_nextAvailableIndex;
    created->SetActive(true);
    return created;
}

void ObjectPoolWithCollectiveReset::ResetAll() {
    m_nextAvailableIndex = 0;
    for (engine::Object* pooled : m_objectList) pooled->SetActive(false);
}
