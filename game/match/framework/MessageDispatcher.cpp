/*
 * Turns one send call into telegrams and hands each to its receiver's HandleMessage through
 * Discharge. A single receiver is looked up in EntityManager by id, while a group becomes a walk
 * over the whole registry or over one or two teams. Groups relative to the sender are resolved
 * through TeamOfSender and OpponentsOf, where a null team means that nobody receives.
 */
#include "game/match/framework/MessageDispatcher.h"

#include <limits>

#include "game/match/framework/EntityManager.h"
#include "game/match/framework/MyBaseGameEntity.h"
#include "game/match/framework/TelegramTeam.h"

void MessageDispatcher::SetTeams(const TelegramTeam* blueTeam, const TelegramTeam* redTeam) {
    // Only the pointers are kept, so both teams must stay alive until SetTeams replaces them or
    // the dispatcher is no longer used.
    m_pBlueTeam = blueTeam;
    m_pRedTeam = redTeam;
}

void MessageDispatcher::DispatchMsg(int sender, int receiver, MessageType msg, TelegramExtraInfo extraInfo) {
    MyBaseGameEntity* entity = EntityManager::GetInstance()->GetEntityFromID(receiver);
    if (entity == nullptr) return;
    Discharge(entity, Telegram(SEND_MSG_IMMEDIATELY, sender, receiver, msg, extraInfo));
}

void MessageDispatcher::DispatchMsg(MessageSendTarget target, int sender, MessageType msg,
                                    TelegramExtraInfo extraInfo) {
    switch (target) {
        case MessageSendTarget::Mst_Pitch:
            DispatchToEveryEntity(sender, msg, extraInfo);
            break;
        case MessageSendTarget::Mst_AllPlayers:
            DispatchToTeam(m_pBlueTeam, false, sender, msg, extraInfo);
            DispatchToTeam(m_pRedTeam, false, sender, msg, extraInfo);
            break;
        case MessageSendTarget::Mst_AllTeammates:
            // A sender that is not registered or has no team gives null here, and DispatchToTeam
            // then does nothing.
            DispatchToTeam(TeamOfSender(sender), false, sender, msg, extraInfo);
            break;
        case MessageSendTarget::Mst_AllOpponents:
            DispatchToTeam(OpponentsOf(TeamOfSender(sender)), false, sender, msg, extraInfo);
            break;
        case MessageSendTarget::Mst_BlueTeam:
            DispatchToTeam(m_pBlueTeam, false, sender, msg, extraInfo);
            break;
        case MessageSendTarget::Mst_RedTeam:
            DispatchToTeam(m_pRedTeam, false, sender, msg, extraInfo);
            break;
        case MessageSendTarget::Mst_AllPlayersExciptGK:
            DispatchToTeam(m_pBlueTeam, true, sender, msg, extraInfo);
            DispatchToTeam(m_pRedTeam, true, sender, msg, extraInfo);
            break;
    }
}

void MessageDispatcher::Discharge(MyBaseGameEntity* receiver, const Telegram& telegram) {
    if (receiver != nullptr) receiver->HandleMessage(telegram);
}

void MessageDispatcher::DispatchToEveryEntity(int sender, MessageType msg, const TelegramExtraInfo& extraInfo) {
    // Walks by id rather than by iterator, so that a handler's own registry changes cannot leave the
    // walk on a removed entry. The sender is left out by id, so sender 0 leaves out entity 0.
    const EntityManager* registry = EntityManager::GetInstance();
    // Starts at the lowest int so that negative ids are walked too, such as the -1 of an entity
    // whose id was refused.
    int nextId = std::numeric_limits<int>::min();
    while (MyBaseGameEntity* entity = registry->GetEntityFromIDOnward(nextId)) {
        // Read before delivery, because the handler may remove the entity and the next step still
        // needs its id.
        const int id = entity->ID();
        if (id != sender) Discharge(entity, Telegram(SEND_MSG_IMMEDIATELY, sender, id, msg, extraInfo));
        // Here id + 1 would overflow a signed int, which is undefined behaviour.
        if (id == std::numeric_limits<int>::max()) break;
        nextId = id + 1;
    }
}

void MessageDispatcher::DispatchToTeam(const TelegramTeam* team, bool skipGoalKeeper, int sender, MessageType msg,
                                       const TelegramExtraInfo& extraInfo) {
    if (team == nullptr) return;
    for (int i = 0; i < team->MemberCount(); ++i) {
        MyBaseGameEntity* member = team->Member(i);
        // Empty slots are skipped, and the keeper is told apart by address rather than by id.
        if (member == nullptr || (skipGoalKeeper && member == team->GoalKeeperEntity())) continue;
        Discharge(member, Telegram(SEND_MSG_IMMEDIATELY, sender, member->ID(), msg, extraInfo));
    }
}

const TelegramTeam* MessageDispatcher::TeamOfSender(int sender) const {
    const MyBaseGameEntity* entity = EntityManager::GetInstance()->GetEntityFromID(sender);
    return entity == nullptr ? nullptr : entity->GetParent();
}

const TelegramTeam* MessageDispatcher::OpponentsOf(const TelegramTeam* team) const {
    if (team == nullptr) return nullptr;
    if (team == m_pBlueTeam) return m_pRedTeam;
    if (team == m_pRedTeam) return m_pBlueTeam;
    // A team that is neither of the two set sides has no opponents.
    return nullptr;
}
