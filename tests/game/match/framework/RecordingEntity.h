#pragma once
// A stand-in entity that records every telegram it is handed into a shared journal, and a stand-in
// side for the dispatcher's team groups.

#include <functional>
#include <string>
#include <vector>

#include "game/match/framework/MyBaseGameEntity.h"
#include "game/match/framework/TelegramTeam.h"

struct Delivery {
    int entity;    // the id of the entity that was handed the telegram
    int receiver;  // the address the telegram carried
    int sender;
    MessageType msg;
    bool operator==(const Delivery&) const = default;
};

class RecordingEntity : public MyBaseGameEntity {
public:
    explicit RecordingEntity(std::vector<Delivery>& journal, TelegramTeam* team = nullptr)
        : m_journal(journal), m_team(team) {}

    bool HandleMessage(const Telegram& msg) override {
        m_journal.push_back({ID(), msg.receiver, msg.sender, msg.msg});
        m_lastTelegram = msg;
        if (onMessage) onMessage(msg);
        return true;
    }
    TelegramTeam* GetParent() const override { return m_team; }

    // Runs inside HandleMessage after the telegram is recorded.
    std::function<void(const Telegram&)> onMessage;
    Telegram m_lastTelegram;

private:
    std::vector<Delivery>& m_journal;
    TelegramTeam* m_team;
};

class StandInTeam : public TelegramTeam {
public:
    int MemberCount() const override { return static_cast<int>(members.size()); }
    MyBaseGameEntity* Member(int index) const override { return members[index]; }
    const MyBaseGameEntity* GoalKeeperEntity() const override { return keeper; }

    std::vector<MyBaseGameEntity*> members;
    const MyBaseGameEntity* keeper = nullptr;
};
