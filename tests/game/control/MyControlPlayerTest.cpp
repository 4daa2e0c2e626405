#include "game/control/states/MyControlPlayer.h"

#include <gtest/gtest.h>

#include "game/control/states/MyControlPlayerStates.h"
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
    int enters = 0;
    int exits = 0;
    void Enter(MyControlPlayer*) override { ++enters; }
    void Exit(MyControlPlayer*) override { ++exits; }
};

TEST_F(MatchTest, ControlPassesFromFootballerToFootballerWithoutTheOldStatesExit) {
    SoccerPitch* pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    MyControlPlayer& user = *pitch->m_dSoccerPitchData.m_pControlledPlayer;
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
    EXPECT_EQ(counting.enters, 2);
    EXPECT_EQ(counting.exits, 1);
    EXPECT_EQ(label.currentPlayer, second);

    user.SetUncontrolPlayer();
    EXPECT_EQ(user.ControlledPlayer(), nullptr);
    EXPECT_EQ(user.GetFSM(), nullptr);
    EXPECT_EQ(counting.exits, 1);
}

}  // namespace
