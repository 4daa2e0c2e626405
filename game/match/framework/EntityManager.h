#pragma once
// The registry from entity id to entity. It refers to the entities and never owns them. Ids only
// grow, so walking it in ascending id order is walking it in registration order.
//
// The registry is a value of the match's record; the framework reaches the current match's through
// GetInstance(), which the record points at whichever registry is the running match's (the
// framework's own while no record has been pointed at).

#include <map>
#include <vector>

#include "game/match/framework/CurrentOf.h"

class MyBaseGameEntity;

class EntityManager {
public:
    // The current match's registry.
    static EntityManager* GetInstance() { return &Held::Get(); }
    static void Use(EntityManager& registry) { Held::Use(registry); }

    // Adds the entity under its id. An id that is already taken keeps its first entity and is
    // reported as an error.
    void RegisterEntity(MyBaseGameEntity* entity);
    // The entity registered under `id`, or null.
    MyBaseGameEntity* GetEntityFromID(int id) const;
    // The first entity whose id is `id` or larger, or null: lets a caller walk the registry while
    // the entities it reaches register or leave.
    MyBaseGameEntity* GetEntityFromIDOnward(int id) const;
    // Every registered entity in registration order.
    std::vector<MyBaseGameEntity*> GetAllEntity() const;
    // Removes the entity when it is the one registered under its id; ignores null and strangers.
    void RemoveEntity(const MyBaseGameEntity* entity);
    // Empties the registry (when a match is left or started); ids are not reset.
    void ClearAllEntity() { m_EntityMap.clear(); }

private:
    std::map<int, MyBaseGameEntity*> m_EntityMap;

    static EntityManager processRegistry;
    using Held = CurrentOf<EntityManager, processRegistry>;
};

inline EntityManager EntityManager::processRegistry;
