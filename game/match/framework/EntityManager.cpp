/*
 * Files raw pointers in a map sorted by id, which gives lookups by id and walks in ascending
 * order. The id is read from the entity on entry and again on removal, so it must not change in
 * between. An entity has to leave the map before it is destroyed, or lookups return a dangling
 * pointer.
 */
#include "game/match/framework/EntityManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/match/framework/MyBaseGameEntity.h"

void EntityManager::RegisterEntity(MyBaseGameEntity* entity) {
    if (entity == nullptr) return;
    if (!m_EntityMap.emplace(entity->ID(), entity).second) {
        engine::Log::Error("EntityManager: entity id " + std::to_string(entity->ID()) +
                           " is already registered; the first entity keeps it");
    }
}

MyBaseGameEntity* EntityManager::GetEntityFromID(int id) const {
    const auto it = m_EntityMap.find(id);
    return it == m_EntityMap.end() ? nullptr : it->second;
}

// With ids 3 and 7 registered, asking from 4 gives 7. A walk continues by asking for the last id
// plus one, so it holds no iterator that a removal could invalidate.
MyBaseGameEntity* EntityManager::GetEntityFromIDOnward(int id) const {
    const auto it = m_EntityMap.lower_bound(id);
    return it == m_EntityMap.end() ? nullptr : it->second;
}

std::vector<MyBaseGameEntity*> EntityManager::GetAllEntity() const {
    std::vector<MyBaseGameEntity*> all;
    all.reserve(m_EntityMap.size());
    for (const auto& [id, entity] : m_EntityMap) all.push_back(entity);
    return all;
}

// The pointer is compared as well as the id, so an entity refused as a duplicate cannot remove the
// one that holds the id.
void EntityManager::RemoveEntity(const MyBaseGameEntity* entity) {
    if (entity == nullptr) return;
    const auto it = m_EntityMap.find(entity->ID());
    if (it != m_EntityMap.end() && it->second == entity) m_EntityMap.erase(it);
}
