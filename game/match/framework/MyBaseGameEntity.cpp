/*
 * Ties an entity's place in EntityManager to its lifetime: both constructors register it through
 * SetID and the destructor removes it.
 */
#include "game/match/framework/MyBaseGameEntity.h"

#include "game/match/framework/EntityManager.h"

int MyBaseGameEntity::m_iNextValidID = 0;

MyBaseGameEntity::MyBaseGameEntity() { SetID(GetNextValidID()); }

MyBaseGameEntity::MyBaseGameEntity(int id) { SetID(id); }

MyBaseGameEntity::~MyBaseGameEntity() { EntityManager::GetInstance()->RemoveEntity(this); }

bool MyBaseGameEntity::HandleMessage(const Telegram&) { return false; }

TelegramTeam* MyBaseGameEntity::GetParent() const { return nullptr; }

void MyBaseGameEntity::SetID(int val) {
    if (val >= m_iNextValidID) {
        m_ID = val;
        ++m_iNextValidID;
    }
    // Comes after the id is settled, so the registry is handed an entity whose ID() no longer
    // changes.
    EntityManager::GetInstance()->RegisterEntity(this);
}
