#pragma once
// The registry from entity id to entity. It refers to the entities and never owns them. Ids only
// grow, so walking it in ascending id order is walking it in registration order.

#include <map>
#include <vector>

class MyBaseGameEntity;

class EntityManager {
public:
    static EntityManager* GetInstance();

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
    EntityManager() = default;

    std::map<int, MyBaseGameEntity*> m_EntityMap;
};
