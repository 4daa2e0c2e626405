/*
 * Checks how the user's control object moves between footballers and what its state machine does
 * on the way. Small stub states stand in for real ones: one counts its Enter and Exit calls, the
 * other drops control while the machine is still running it. The match tests load a full match and
 * drive its control object through SetControlPlayer, updates and telegrams, then read back the
 * machine, the label and the counts. The last test needs no match: it calls the uncontrolled state
 * directly and listens through a stub team registered with the dispatcher.
 */
#include "game/control/states/MyControlPlayer.h"

#include <gtest/gtest.h>

#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/match/framework/TelegramTeam.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/presentation/PlayerInfoControl.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

// A control state that counts its Enter and Exit.
class Counting : public SingletonState<Counting, MyControlPlayer> {
public:
    // The state is a singleton, so these counts carry over from one test to the next; a test
    // zeroes them before it relies on exact values.
    int enters = 0;
    int exits = 0;
    void Enter(MyControlPlayer*) override { ++enters; }
    void Exit(MyControlPlayer*) override { ++exits; }
};

TEST_F(MatchTest, ControlPassesFromFootballerToFootballerWithoutTheOldStatesExit) {
    SoccerPitch* pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    MyControlPlayer& user = *pitch->m_dSoccerPitchData.m_pControlledPlayer;
    // Held by reference, so the later checks see the same label follow each change of footballer.
    const PlayerInfoControl& label = *user.m_dMyControlePlayerData.playingControl->playerInfoControl;
    Player* first = pitch->GetBlueTeam()->GetMembers()[9]->Body();
    Player* second = pitch->GetBlueTeam()->GetMembers()[10]->Body();
    Counting& counting = *Counting::GetInstance();
    counting.enters = counting.exits = 0;

    user.SetControlPlayer(first, &counting);
    ASSERT_NE(user.GetFSM(), nullptr);
    EXPECT_EQ(user.GetFSM()->GetGlobalState(), MyControlPlayerStates::GlobalPlayerState::GetInstance());
    EXPECT_EQ(counting.enters, 1);
    EXPECT_EQ(label.currentPlayer, first);

    // The same footballer in the state he is in: nothing to change.
    user.SetControlPlayer(first, &counting);
    EXPECT_EQ(counting.enters, 1);
    EXPECT_EQ(counting.exits, 0);
    // The same footballer in another state: the change runs Exit and Enter.
    user.SetControlPlayer(first, MyControlPlayerStates::RunWithoutBall::GetInstance());
    EXPECT_EQ(counting.exits, 1);
    EXPECT_TRUE(user.GetFSM()->IsInState(MyControlPlayerStates::RunWithoutBall::GetInstance()));

    // Another footballer: the new state is entered without the old one's Exit.
    user.SetControlPlayer(second, &counting);
    EXPECT_EQ(user.ControlledPlayer(), second);
    // The second Enter is this hand-over's. Exits stay at 1, the one counted when the first
    // footballer changed state, so a state can't rely on its Exit to clean up when control moves
    // on.
    EXPECT_EQ(counting.enters, 2);
    EXPECT_EQ(counting.exits, 1);
    EXPECT_EQ(label.currentPlayer, second);

    user.SetUncontrolPlayer();
    EXPECT_EQ(user.ControlledPlayer(), nullptr);
    EXPECT_EQ(user.GetFSM(), nullptr);
    // The counting state was current when control was dropped, so an unchanged 1 shows that the
    // drop runs no Exit either.
    EXPECT_EQ(counting.exits, 1);
}

// A state that drops control from inside its own step or telegram; the telegram then goes on
// to the global state of the machine it came through.
class DropsControl : public SingletonState<DropsControl, MyControlPlayer> {
public:
    void Execute(MyControlPlayer* owner) override { owner->SetUncontrolPlayer(); }
    bool OnMessage(MyControlPlayer* owner, const Telegram&) override {
        owner->SetUncontrolPlayer();
        return false;
    }
};

// The drop leaves GetFSM() null while the machine that called the state is still on the call
// stack, so that machine has to stay alive until its call returns. The step and the telegram are
// tried in turn, with control taken again between them.
TEST_F(MatchTest, ARunningMachineOutlivesTheDropOfControlItAskedFor) {
    SoccerPitch* pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    MyControlPlayer& user = *pitch->m_dSoccerPitchData.m_pControlledPlayer;
    Player* body = pitch->GetBlueTeam()->GetMembers()[9]->Body();
    user.SetControlPlayer(body, DropsControl::GetInstance());
    user.MyUpdate();
    EXPECT_EQ(user.GetFSM(), nullptr);
    user.SetControlPlayer(body, DropsControl::GetInstance());
    EXPECT_FALSE(user.HandleMessage(Telegram(0.0f, 0, user.ID(), MessageType::Msg_ClickedA)));
    EXPECT_EQ(user.GetFSM(), nullptr);
    // With no machine left, a further telegram is simply reported as unhandled.
    EXPECT_FALSE(user.HandleMessage(Telegram(0.0f, 0, user.ID(), MessageType::Msg_ClickedA)));
}

TEST_F(MatchTest, ASnapshotPutsTheStateBackWithoutExitOrEnterAndKeepsItsOwnTimers) {
    SoccerPitch* pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    MyControlPlayer& user = *pitch->m_dSoccerPitchData.m_pControlledPlayer;
    Counting& counting = *Counting::GetInstance();
    user.SetControlPlayer(pitch->GetBlueTeam()->GetMembers()[9]->Body(), &counting);
    MyControlePlayerData& live = user.m_dMyControlePlayerData;
    // The clock stands still until the last lines of the test, so this one-second period is still
    // running when the snapshot is taken and when it is put back.
    live.commonTimeRegulator.ResetPeriodTime(1.0f);
    live.currentReceiveState = ReceiveBallStates::Wait;
    const MyControlePlayerData snapshot = live.Snapshot();
    // Zeroed after control was taken, so that Enter isn't counted and any later count would come
    // from the change of state or the restore.
    counting.enters = counting.exits = 0;

    // Sets the state directly, unlike a normal change: the exit count is still expected to be 0 at
    // the end.
    user.GetFSM()->SetCurrentState(MyControlPlayerStates::HasOffside::GetInstance());
    live.commonTimeRegulator.ResetPeriodTime(0.0f);
    live.currentReceiveState = ReceiveBallStates::ChaseBall;
    EXPECT_TRUE(live.commonTimeRegulator.IsTimeEnd());
    EXPECT_FALSE(snapshot.commonTimeRegulator.IsTimeEnd()) << "the copy's timer is its own";

    // The record is copied back first, because the resume takes no argument and works on the live
    // record itself.
    live = snapshot;
    live.ResumeStateAndStaticData();
    EXPECT_TRUE(user.GetFSM()->IsInState(&counting));
    EXPECT_EQ(counting.enters, 0);
    EXPECT_EQ(counting.exits, 0);
    EXPECT_EQ(live.currentReceiveState, ReceiveBallStates::Wait);
    EXPECT_FALSE(live.commonTimeRegulator.IsTimeEnd());
    // Moving the clock by exactly the restored period ends the timer, so the end counts as reached
    // at 1.0 and not only beyond it.
    MatchState::Current().clock.LogicTime += 1.0f;
    EXPECT_TRUE(live.commonTimeRegulator.IsTimeEnd());
}

// A side of one entity that keeps what it is told.
class OneMemberSide : public TelegramTeam, public MyBaseGameEntity {
public:
    int MemberCount() const override { return 1; }
    // The index is ignored, as the side is its own sole member; the cast is needed because a const
    // method must return a non-const entity.
    MyBaseGameEntity* Member(int) const override { return const_cast<OneMemberSide*>(this); }
    const MyBaseGameEntity* GoalKeeperEntity() const override { return this; }
    bool HandleMessage(const Telegram& msg) override {
        heard.push_back(msg.msg);
        return true;
    }
    std::vector<MessageType> heard;
};

TEST(UnControlledStateTest, AAndBGoToTheBlueTeamAndTheStateStays) {
    OneMemberSide blue;
    // The dispatcher is a singleton and is given the address of a local, so the teams are set back
    // to null before the test ends.
    MessageDispatcher::GetInstance()->SetTeams(&blue, nullptr);
    MyControlPlayer user(nullptr, nullptr, nullptr);
    State<MyControlPlayer>* uncontrolled = MyControlPlayerStates::UnControlledState::GetInstance();
    for (const MessageType kind : {MessageType::Msg_ClickedA, MessageType::Msg_ClickedB, MessageType::Msg_ButtonAFirstTouched}) {
        // False even for the telegrams the team handles with true: the team's answer isn't passed
        // back.
        EXPECT_FALSE(uncontrolled->OnMessage(&user, Telegram(0.0f, 0, user.ID(), kind)));
    }
    MessageDispatcher::GetInstance()->SetTeams(nullptr, nullptr);
    // Three telegrams went in and two came out, in order; the first touch of A isn't forwarded.
    EXPECT_EQ(blue.heard, (std::vector<MessageType>{MessageType::Msg_ClickedA, MessageType::Msg_ClickedB}));
}

}  // namespace
