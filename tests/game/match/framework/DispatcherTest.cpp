/*
 * Checks how MessageDispatcher hands telegrams to a single entity, to the whole pitch or to a
 * group of the two teams. The entities of a test write what they receive into one shared journal,
 * so the order of its entries is the order of delivery across all of them. Delivery happens inside
 * DispatchMsg, which is why the journal is compared right after the call. The dispatcher and the
 * entity manager are singletons that outlive a test, so the fixture empties them before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/match/framework/EntityManager.h"
#include "game/match/framework/MessageDispatcher.h"
#include "tests/game/match/framework/RecordingEntity.h"

namespace {

// Must stay above the entity below: objects in one source file are initialised from top to bottom,
// and the entity's constructor takes this journal.
std::vector<Delivery> firstEntityJournal;
// Built during static initialisation, before any test creates an entity: the first entity of the
// run, so its id is 0.
RecordingEntity firstEntityOfTheRun(firstEntityJournal);

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also drops the static entity above, so the test that needs it has to register it again.
        EntityManager::GetInstance()->ClearAllEntity();
        MessageDispatcher::GetInstance()->SetTeams(nullptr, nullptr);
        firstEntityJournal.clear();
    }
    // The teams are locals of a test and are gone by now, so the dispatcher must not keep pointers
    // to them.
    void TearDown() override { SetUp(); }

    // Builds the entry for an ordinary delivery, in which the entity that got the telegram is also
    // the receiver it names.
    static Delivery To(const MyBaseGameEntity& e, int sender, MessageType msg) { return {e.ID(), e.ID(), sender, msg}; }

    MessageDispatcher* dispatcher = MessageDispatcher::GetInstance();
    std::vector<Delivery> journal;
};

TEST_F(DispatcherTest, DeliversToOneEntityWithItsPayloadAndDropsUnknownIds) {
    RecordingEntity a(journal), b(journal);
    dispatcher->DispatchMsg(a.ID(), b.ID(), MessageType::Msg_ClickedA, 0.7f);
    ASSERT_EQ(journal, (std::vector<Delivery>{To(b, a.ID(), MessageType::Msg_ClickedA)}));
    // A dispatch time of 0 goes with a telegram that is delivered at once.
    EXPECT_EQ(b.m_lastTelegram.dispatchTime, 0.0f);
    ASSERT_NE(b.m_lastTelegram.ExtraFloat(), nullptr);
    EXPECT_EQ(*b.m_lastTelegram.ExtraFloat(), 0.7f);

    dispatcher->DispatchMsg(a.ID(), b.ID(), MessageType::Msg_ClickedB);
    // Sent without a payload, the second telegram must give a null pointer and not the 0.7 of the
    // first.
    EXPECT_EQ(b.m_lastTelegram.ExtraFloat(), nullptr);

    journal.clear();
    // No entity has this id; the telegram is dropped and no error reaches the caller.
    dispatcher->DispatchMsg(a.ID(), b.ID() + 1000, MessageType::Msg_Wait);
    EntityManager::GetInstance()->ClearAllEntity();
    // Both entities still exist but are no longer registered, so b cannot be found by its id.
    dispatcher->DispatchMsg(a.ID(), b.ID(), MessageType::Msg_Wait);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DispatcherTest, PitchBroadcastGoesToEveryEntityInCreationOrderButTheSender) {
    RecordingEntity a(journal), b(journal), c(journal), d(journal);
    dispatcher->DispatchMsg(MessageSendTarget::Mst_Pitch, b.ID(), MessageType::Msg_WalkToPitch);
    EXPECT_EQ(journal, (std::vector<Delivery>{To(a, b.ID(), MessageType::Msg_WalkToPitch),
                                              To(c, b.ID(), MessageType::Msg_WalkToPitch),
                                              To(d, b.ID(), MessageType::Msg_WalkToPitch)}));
}

TEST_F(DispatcherTest, NestedDeliveriesFinishBeforeTheBroadcastGoesOn) {
    RecordingEntity a(journal), b(journal), c(journal);
    // Sends from inside a handler, while the broadcast is still under way.
    a.onMessage = [&](const Telegram&) { dispatcher->DispatchMsg(a.ID(), c.ID(), MessageType::Msg_ReceiveBall); };
    // Sender -1 is the id of no entity, so nobody is left out of the broadcast. The journal shows
    // c getting the message from a before b gets the broadcast, and c getting the broadcast last.
    dispatcher->DispatchMsg(MessageSendTarget::Mst_Pitch, -1, MessageType::Msg_GameStart);
    EXPECT_EQ(journal, (std::vector<Delivery>{To(a, -1, MessageType::Msg_GameStart),
                                              To(c, a.ID(), MessageType::Msg_ReceiveBall),
                                              To(b, -1, MessageType::Msg_GameStart),
                                              To(c, -1, MessageType::Msg_GameStart)}));
}

TEST_F(DispatcherTest, PitchBroadcastSurvivesAnEntityLeavingDuringIt) {
    RecordingEntity a(journal), c(journal);
    // Created on the heap so that it can be destroyed in the middle of the broadcast. It stands
    // between a and c: a is reached first and deletes it, and c must still get its message.
    auto* b = new RecordingEntity(journal);
    a.onMessage = [&](const Telegram&) {
        delete b;
        b = nullptr;
    };
    dispatcher->DispatchMsg(MessageSendTarget::Mst_Pitch, -1, MessageType::Msg_GameOver);
    EXPECT_EQ(journal, (std::vector<Delivery>{To(a, -1, MessageType::Msg_GameOver),
                                              To(c, -1, MessageType::Msg_GameOver)}));
}

TEST_F(DispatcherTest, SenderZeroLeavesOutTheFirstEntityOfTheRun) {
    // The rest of the test depends on this id, so it stops here if another entity was created
    // earlier.
    ASSERT_EQ(firstEntityOfTheRun.ID(), 0);
    EntityManager::GetInstance()->RegisterEntity(&firstEntityOfTheRun);
    RecordingEntity a(journal);
    dispatcher->DispatchMsg(MessageSendTarget::Mst_Pitch, 0, MessageType::Msg_WalkToPitch);
    // Id 0 is a real entity and not a sign for "no sender", so a broadcast sent by 0 skips it like
    // any other sender.
    EXPECT_TRUE(firstEntityJournal.empty());
    EXPECT_EQ(journal, (std::vector<Delivery>{To(a, 0, MessageType::Msg_WalkToPitch)}));

    // Sent to it directly, entity 0 is an ordinary receiver.
    dispatcher->DispatchMsg(a.ID(), 0, MessageType::Msg_Wait);
    EXPECT_EQ(firstEntityJournal, (std::vector<Delivery>{To(firstEntityOfTheRun, a.ID(), MessageType::Msg_Wait)}));
}

TEST_F(DispatcherTest, TeamGroupsReachTheirMembersInListOrder) {
    StandInTeam blue, red;
    RecordingEntity b1(journal, &blue), blueKeeper(journal, &blue), b2(journal, &blue);
    RecordingEntity redKeeper(journal, &red), r1(journal, &red);
    RecordingEntity referee(journal);
    // The keeper stands second in the list, so the expected order can only come from the list and
    // not from a rule that puts keepers first.
    blue.members = {&b1, &blueKeeper, &b2};
    blue.keeper = &blueKeeper;
    red.members = {&redKeeper, &r1};
    red.keeper = &redKeeper;

    using Ids = std::vector<int>;
    const Ids blueIds{b1.ID(), blueKeeper.ID(), b2.ID()};
    const Ids redIds{redKeeper.ID(), r1.ID()};
    // Blue comes before red, whichever side the sender plays for.
    const Ids everyone{b1.ID(), blueKeeper.ID(), b2.ID(), redKeeper.ID(), r1.ID()};
    struct Case {
        MessageSendTarget target;
        int sender;
        Ids receivers;
    };
    // Unlike the pitch broadcast, the team groups include the sender: r1 and b2 are among their
    // own receivers. Teammates and opponents depend on the side of the sender, so the same target
    // gives red for b2 and blue for r1, while the groups named after a colour give the same
    // members for a sender on neither side.
    const Case cases[] = {
        {MessageSendTarget::Mst_AllPlayers, r1.ID(), everyone},
        {MessageSendTarget::Mst_AllTeammates, b2.ID(), blueIds},
        {MessageSendTarget::Mst_AllOpponents, b2.ID(), redIds},
        {MessageSendTarget::Mst_AllOpponents, r1.ID(), blueIds},
        {MessageSendTarget::Mst_BlueTeam, 0, blueIds},
        {MessageSendTarget::Mst_RedTeam, 0, redIds},
        {MessageSendTarget::Mst_AllPlayersExciptGK, 0, {b1.ID(), b2.ID(), r1.ID()}},
        // A referee belongs to no side, and an unknown sender to nothing at all.
        {MessageSendTarget::Mst_AllTeammates, referee.ID(), {}},
        {MessageSendTarget::Mst_AllOpponents, referee.ID() + 100, {}},
        {static_cast<MessageSendTarget>(7), 0, {}},
    };

    dispatcher->SetTeams(&blue, &red);
    for (const Case& c : cases) {
        // Empties the journal for each case, so that receivers of the previous one are not counted
        // again.
        journal.clear();
        dispatcher->DispatchMsg(c.target, c.sender, MessageType::Msg_HasShoot);
        Ids reached;
        for (const Delivery& d : journal) {
            EXPECT_EQ(d.receiver, d.entity);
            EXPECT_EQ(d.sender, c.sender);
            reached.push_back(d.entity);
        }
        // Compares whole vectors, so a wrong order or a second delivery fails as well as a missing
        // receiver.
        EXPECT_EQ(reached, c.receivers) << "target " << static_cast<int>(c.target);
    }

    // Without the sides of a running match the team groups reach nobody.
    dispatcher->SetTeams(nullptr, nullptr);
    journal.clear();
    dispatcher->DispatchMsg(MessageSendTarget::Mst_AllPlayers, 0, MessageType::Msg_HasShoot);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
