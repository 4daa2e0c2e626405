#pragma once
// Delivers telegrams at once: the receiver's HandleMessage runs before DispatchMsg returns, and a
// handler may send further telegrams, which are delivered first. A telegram to an id with no
// registered entity, or to a group outside the known ones, is dropped. The receiver's answer is
// ignored.
//
// The team groups read the two sides of the running match, which the pitch sets with SetTeams when
// it builds the match; without them the team groups reach nobody. The dispatcher is a value of the
// match's record, reached through GetInstance() as the registry is (EntityManager.h): a released
// match leaves a fresh one, with no sides, current.

#include "game/match/framework/CurrentOf.h"
#include "game/match/framework/MessageSendTarget.h"
#include "game/match/framework/Telegram.h"

class MyBaseGameEntity;
class TelegramTeam;

class MessageDispatcher {
public:
    static constexpr float SEND_MSG_IMMEDIATELY = 0.0f;
    static constexpr int SENDER_ID_IRRELEVANT = -1;
    static constexpr TelegramExtraInfo NO_ADDITIONAL_INFO{};

    // The current match's dispatcher.
    static MessageDispatcher* GetInstance() { return &Held::Get(); }
    static void Use(MessageDispatcher& dispatcher) { Held::Use(dispatcher); }

    void SetTeams(const TelegramTeam* blueTeam, const TelegramTeam* redTeam);

    // To one entity.
    void DispatchMsg(int sender, int receiver, MessageType msg, TelegramExtraInfo extraInfo = NO_ADDITIONAL_INFO);
    // One telegram per receiver of the group, delivered in the group's order, each finishing before
    // the next begins. The group is walked live, so handlers must not change the team lists or the
    // registry while a broadcast is delivered.
    void DispatchMsg(MessageSendTarget target, int sender, MessageType msg,
                     TelegramExtraInfo extraInfo = NO_ADDITIONAL_INFO);

    // Hands the telegram to a receiver that is not null.
    void Discharge(MyBaseGameEntity* receiver, const Telegram& telegram);

private:
    void DispatchToEveryEntity(int sender, MessageType msg, const TelegramExtraInfo& extraInfo);
    void DispatchToTeam(const TelegramTeam* team, bool skipGoalKeeper, int sender, MessageType msg,
                        const TelegramExtraInfo& extraInfo);
    const TelegramTeam* TeamOfSender(int sender) const;
    const TelegramTeam* OpponentsOf(const TelegramTeam* team) const;

    const TelegramTeam* m_pBlueTeam = nullptr;
    const TelegramTeam* m_pRedTeam = nullptr;

    static MessageDispatcher processDispatcher;
    using Held = CurrentOf<MessageDispatcher, processDispatcher>;
};

inline MessageDispatcher MessageDispatcher::processDispatcher;
