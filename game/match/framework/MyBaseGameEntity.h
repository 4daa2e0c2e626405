#pragma once
// Base of everything that receives telegrams: the pitch entity, the team entities, footballers,
// referees, the input entity and the controlled player. Each entity takes the next id of a counter
// that is never reset while the program runs, so an id is never given twice, and registers itself
// in EntityManager as the first step of its creation.

#include "game/match/framework/Telegram.h"

class TelegramTeam;

class MyBaseGameEntity {
public:
    // Takes the next free id.
    MyBaseGameEntity();
    // Takes `id` when it is not below the next free id (the counter then grows by one); a smaller id
    // is refused and the entity keeps -1. Either way the entity is registered.
    explicit MyBaseGameEntity(int id);
    // Leaves the registry if it is still registered there.
    virtual ~MyBaseGameEntity();

    MyBaseGameEntity(const MyBaseGameEntity&) = delete;
    MyBaseGameEntity& operator=(const MyBaseGameEntity&) = delete;

    // Whether the entity acted on the telegram; the base ignores every telegram.
    virtual bool HandleMessage(const Telegram& msg);
    // The side a footballer plays for; none for every other entity.
    virtual TelegramTeam* GetParent() const;

    int ID() const { return m_ID; }
    static int GetNextValidID() { return m_iNextValidID; }

private:
    void SetID(int val);

    int m_ID = -1;
    static int m_iNextValidID;
};
