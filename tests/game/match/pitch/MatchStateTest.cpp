#include <gtest/gtest.h>

#include "game/match/framework/FlexibleTimeController.h"
#include "game/match/pitch/MatchState.h"
#include "tests/game/match/framework/RecordingEntity.h"
#include "tests/game/match/pitch/FreshMatchState.h"

namespace {

class MatchStateTest : public ::testing::Test {
protected:
    FreshMatchState fresh;
};

// A match's record takes over what the process held (what was written for it before its pitch
// existed), becomes the record that code without a pitch and the timers read, and leaves a fresh
// record current when the match is released, so that nothing of it reaches the next match.
TEST_F(MatchStateTest, ARecordTakesOverTheCurrentValuesAndHandsThemBack) {
    MatchState::Current().clock.LogicTime = 4.0f;
    MatchState::Current().ball.m_vPosition = {1.0f, 0.1f, 2.0f};
    MatchState match;
    MatchState::TakeOver(match);
    EXPECT_EQ(&MatchState::Current(), &match);
    EXPECT_EQ(&LogicClock::Current(), &match.clock);
    EXPECT_FLOAT_EQ(match.clock.LogicTime, 4.0f);
    EXPECT_EQ(match.ball.m_vPosition, engine::Vector3(1.0f, 0.1f, 2.0f));

    match.clock.LogicTime = 10.0f;
    FlexibleTimeController timer;
    timer.ResetPeriodTime(1.0f);
    match.clock.LogicTime = 10.5f;
    EXPECT_FALSE(timer.IsTimeEnd());
    match.clock.LogicTime = 11.5f;
    EXPECT_TRUE(timer.IsTimeEnd());

    match.pitch.pitchCurrentState = pitch_state::GamePlaying;
    MatchState::HandBack(match);
    EXPECT_NE(&MatchState::Current(), &match);
    EXPECT_EQ(&LogicClock::Current(), &MatchState::Current().clock);
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameStartState);
    EXPECT_EQ(MatchState::Current().ball.m_vPosition, engine::Vector3());
    EXPECT_FLOAT_EQ(LogicClock::Current().LogicTime, 0.0f);
}

// The registry and the dispatcher are the record's: an entity registered before the pitch exists
// goes over with the record, and a released match leaves no entity and no side behind, while the
// ids count on from match to match.
TEST_F(MatchStateTest, AReleasedMatchLeavesNoEntitiesAndNoSidesBehind) {
    std::vector<Delivery> journal;
    RecordingEntity early(journal);
    MatchState match;
    MatchState::TakeOver(match);
    EXPECT_EQ(EntityManager::GetInstance(), &match.entityManager);
    EXPECT_EQ(MessageDispatcher::GetInstance(), &match.messageDispatcher);
    EXPECT_EQ(EntityManager::GetInstance()->GetEntityFromID(early.ID()), &early);

    StandInTeam side;
    RecordingEntity player(journal, &side);
    side.members = {&player};
    MessageDispatcher::GetInstance()->SetTeams(&side, nullptr);
    MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_AllPlayers, -1, MessageType::Msg_HasShoot);
    EXPECT_EQ(journal.size(), 1u);

    MatchState::HandBack(match);
    EXPECT_EQ(EntityManager::GetInstance(), &MatchState::Current().entityManager);
    EXPECT_EQ(MessageDispatcher::GetInstance(), &MatchState::Current().messageDispatcher);
    EXPECT_TRUE(EntityManager::GetInstance()->GetAllEntity().empty());
    journal.clear();
    MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_AllPlayers, -1, MessageType::Msg_HasShoot);
    MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_Pitch, -1, MessageType::Msg_HasShoot);
    EXPECT_TRUE(journal.empty());

    const RecordingEntity next(journal);
    EXPECT_EQ(next.ID(), player.ID() + 1);
    EXPECT_EQ(EntityManager::GetInstance()->GetEntityFromID(next.ID()), &next);
}

// Only the current record hands back: a record released after another took over leaves the
// current one as it is.
TEST_F(MatchStateTest, ARecordThatIsNotCurrentHandsNothingBack) {
    MatchState first;
    MatchState second;
    MatchState::TakeOver(first);
    MatchState::TakeOver(second);
    first.team.GameDifficulty = 0;
    MatchState::HandBack(first);
    EXPECT_EQ(&MatchState::Current(), &second);
    EXPECT_EQ(MatchState::Current().team.GameDifficulty, 2);
    MatchState::HandBack(second);
}

}  // namespace
