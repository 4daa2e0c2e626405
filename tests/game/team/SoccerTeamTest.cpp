#include "game/team/SoccerTeam.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/match/framework/Goal.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;

class SoccerTeamTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        team = pitch->GetRedTeam();
    }
    MyPlayerBase& Member(int index) { return *team->GetMembers()[static_cast<size_t>(index)]; }

    SoccerPitch* pitch = nullptr;
    SoccerTeam* team = nullptr;
};

TEST_F(SoccerTeamTest, EachFootballerStandsOnHisFormationLine) {
    for (const auto& line : team->m_dSoccerTeamData.m_pLinesPeople) {
        for (const MyPlayerBase* member : line) {
            EXPECT_EQ(&line, &team->m_dSoccerTeamData.m_pLinesPeople[static_cast<size_t>(
                                 member->m_dMyPlayerBaseData.m_pStandPositionParameter.ZLineIndex)]);
        }
    }
    EXPECT_EQ(team->m_dSoccerTeamData.m_pLinesPeople[0].size(), 1u);
    EXPECT_EQ(team->m_dSoccerTeamData.m_pLinesPeople[0].front(), team->m_dSoccerTeamData.m_pGoalKeeper);
    EXPECT_EQ(Member(4).Body()->Pos(), GameRegion::rightPitchGameStartPos[4]);
}

TEST_F(SoccerTeamTest, OneServerAndOneReceiverAtATime) {
    team->SetServer(10);
    team->SetServeReceiver(9);
    team->SetServer(3);
    EXPECT_EQ(team->m_dSoccerTeamData.teamServer, &Member(3));
    EXPECT_TRUE(Member(3).m_dMyPlayerBaseData.isServer);
    EXPECT_FALSE(Member(10).m_dMyPlayerBaseData.isServer);
    EXPECT_EQ(team->m_dSoccerTeamData.m_pReceivingPlayer, &Member(9));
    EXPECT_TRUE(Member(9).m_dMyPlayerBaseData.isServeReceiver);

    team->SetServer(-1);
    team->SetServeReceiver(-1);
    EXPECT_EQ(team->m_dSoccerTeamData.teamServer, nullptr);
    EXPECT_FALSE(Member(3).m_dMyPlayerBaseData.isServer);
    EXPECT_EQ(team->m_dSoccerTeamData.m_pReceivingPlayer, nullptr);
    EXPECT_FALSE(Member(9).m_dMyPlayerBaseData.isServeReceiver);

    engine::LogCapture log;
    team->SetServer(11);
    EXPECT_EQ(team->m_dSoccerTeamData.teamServer, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no server at list index 11"));
}

TEST_F(SoccerTeamTest, TheClosestFootballerToTheBallIsNeverTheKeeperAndTiesKeepTheEarlierOne) {
    HoldBallAt(*pitch, {0.0f, 0.1f, 40.0f});
    Member(0).Body()->SetPosition({0.0f, 0.0f, 40.0f});
    Member(2).Body()->SetPosition({1.0f, 0.0f, 40.0f});
    Member(5).Body()->SetPosition({-1.0f, 0.0f, 40.0f});
    team->CalculateClosestPlayerToBall();
    EXPECT_EQ(team->m_dSoccerTeamData.m_pPlayerClosestToBall, &Member(2));
    EXPECT_FLOAT_EQ(team->ClosestDistToBallSq(), 1.0f + 0.01f);
}

TEST_F(SoccerTeamTest, APassGoesToNeitherThePasserNorTheKeeperAndAShotNeedsAClearLine) {
    EXPECT_EQ(team->MidfielderAreaGetBestReceiver(&Member(1)), &Member(2));
    EXPECT_EQ(team->OppsRestrictedAreaGetBestReceiver(&Member(2)), &Member(1));

    HoldBallAt(*pitch, {0.0f, 0.1f, -30.0f});
    for (MyPlayerBase* opponent : team->GetOpponents()->GetMembers()) {
        opponent->Body()->SetPosition({60.0f, 0.0f, 0.0f});
    }
    EXPECT_TRUE(team->CanShoot(&Member(9)));
    EXPECT_EQ(SoccerTeam::ShootTarget, team->OpponentsGoal()->Center());
    team->GetOpponents()->GetMembers()[0]->Body()->SetPosition({0.3f, 0.0f, -45.0f});
    EXPECT_FALSE(team->CanShoot(&Member(9)));
}

}  // namespace
