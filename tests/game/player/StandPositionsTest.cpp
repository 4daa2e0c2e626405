#include <gtest/gtest.h>

#include <cmath>

#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/GameFoulPara.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "tests/game/player/PlayerAgentFixture.h"

namespace {

using engine::Vector3;

class StandPositionsTest : public PlayerAgentTest {
protected:
    // Gives the player his own line and x base, and puts that line of his side at z.
    static void StandOn(MyPlayerBase& player, int line, float x, float z) {
        AboutStandPositionParameter& stand = player.m_dMyPlayerBaseData.m_pStandPositionParameter;
        stand.zSrcLineIndex = line;
        stand.xSrcBaseStandPos = x;
        player.Team()->m_dSoccerTeamData.m_dPlayersLines[static_cast<size_t>(line)] = z;
    }
    static float FlatDistance(const Vector3& a, const Vector3& b) { return (a - b).Flat().Magnitude(); }
};

TEST_F(StandPositionsTest, AtAKickOffEveryoneStandsInHisOwnHalfOutsideTheCentreCircle) {
    MyPlayerBase& blue = BlueMember(9);
    MyPlayerBase& red = RedMember(9);
    struct Row {
        float x;
        int line;
        Vector3 blueSpot;
    };
    // Line 5 stands 3 m from the halfway line: a point 9.3 m from the centre spot stays, one
    // 9.2 m from it is pushed out to 10.15 m.
    const float at93 = std::sqrt(9.3f * 9.3f - 9.0f);
    const float at92 = std::sqrt(9.2f * 9.2f - 9.0f);
    for (const Row& row : {Row{0.0f, 5, {0.0f, 0.0f, -10.15f}}, Row{at93, 5, {at93, 0.0f, -3.0f}},
                           Row{at92, 5, Vector3{at92, 0.0f, -3.0f}.Normalized() * 10.15f},
                           Row{40.0f, 3, {33.06583f, 0.0f, -12.0f}}, Row{0.0f, 0, {0.0f, 0.0f, -51.55745f}}}) {
        for (MyPlayerBase* player : {&blue, &red}) StandOn(*player, row.line, row.x, 0.0f);
        const Vector3 blueSpot = blue.GetMiddleServeStandPosition();
        const Vector3 redSpot = red.GetMiddleServeStandPosition();
        EXPECT_NEAR(blueSpot.x, row.blueSpot.x, 1e-4f) << "x " << row.x << ", line " << row.line;
        EXPECT_NEAR(blueSpot.z, row.blueSpot.z, 1e-4f) << "x " << row.x << ", line " << row.line;
        EXPECT_NEAR(redSpot.z, -row.blueSpot.z, 1e-4f) << "x " << row.x << ", line " << row.line;
    }
}

TEST_F(StandPositionsTest, AtAPenaltyThePlayersKeepTheirDistanceFromTheSpotTheKickIsTakenFrom) {
    // Blue plays in the left half and takes the penalty at the right end, at (0, 0.1, 41.5).
    Blue().SetIsServeTeam(true);
    MyPlayerBase& defender = RedMember(2);
    StandOn(defender, 1, 5.0f, 40.0f);
    const Vector3 spot = defender.GetGamePenaltiesStandPosition();
    const Vector3 pushed = GameRegion::penaltiesBallRightPitchPostion +
                           Vector3{5.0f, 0.0f, -1.5f}.Normalized() * ParamLoader::kickOffMinDis;
    EXPECT_NEAR(spot.x, pushed.x, 1e-4f);
    EXPECT_FLOAT_EQ(spot.z, 30.97899f);  // then out of the area, whichever end
    EXPECT_GT(FlatDistance(spot, GameRegion::penaltiesBallRightPitchPostion), ParamLoader::kickOffMinDis);

    // At the other end the same defender would be pushed from the left spot instead.
    Blue().SetIsServeTeam(false);
    Red().SetIsServeTeam(true);
    StandOn(defender, 1, 5.0f, -40.0f);
    const Vector3 atLeft = defender.GetGamePenaltiesStandPosition();
    EXPECT_NEAR(atLeft.x, pushed.x, 1e-4f);
    EXPECT_FLOAT_EQ(atLeft.z, -30.97899f);

    // The shoot-out keeps everyone 15 m off the penalty-area line at the other end.
    MyPlayerBase& attacker = RedMember(9);
    StandOn(attacker, 5, 0.0f, 25.0f);
    EXPECT_FLOAT_EQ(attacker.GetGamePenaltiesShoutOutStandPosition().z, 20.97899f);
    EXPECT_FLOAT_EQ(attacker.GetGamePenaltiesStandPosition().z, 25.0f);
}

TEST_F(StandPositionsTest, AThrowInReceiverComesWithinFifteenMetresAndMakesRoomFromTeamMates) {
    MatchState::Current().ball.m_vOutPos = {34.06583f, 0.1f, 0.0f};
    MyPlayerBase& receiver = RedMember(6);
    StandOn(receiver, 3, 34.06583f - 40.0f, 0.0f);
    const Vector3 alone = receiver.GetEdgeServeStandPosition();
    EXPECT_NEAR(alone.x, 34.06583f - 40.0f, 1e-4f);  // not the receiver: his line point

    receiver.SetIsServeReceiver(true);
    EXPECT_NEAR(receiver.GetEdgeServeStandPosition().x, 34.06583f - 15.0f, 1e-4f);
    Place(RedMember(7), {34.06583f - 18.0f, 0.0f, 0.0f});
    EXPECT_NEAR(receiver.GetEdgeServeStandPosition().x, 34.06583f - 18.0f + 7.0f, 1e-4f);
    EXPECT_NEAR(receiver.GetEdgeServeStandPosition().z, 0.0f, 1e-4f);

    StandOn(receiver, 3, 0.0f, 60.0f);
    receiver.SetIsServeReceiver(false);
    EXPECT_FLOAT_EQ(receiver.GetGoalServeStandPosition().z, 51.55745f);
}

TEST_F(StandPositionsTest, AtAFreeKickTheWallKeepsNinePointFifteenMetresFromTheBallWhateverTheArea) {
    const Vector3 ball{0.0f, 0.1f, 10.0f};
    BallAt(ball);
    using Area = DirectAndIndirectPosition;
    for (const Area area : {Area::BlueTeamSmallArea, Area::BlueTeamExclusionArea, Area::RedTeamSmallArea,
                            Area::RedTeamExclusionArea, Area::OtherArea}) {
        pitch->m_dSoccerPitchData.m_dFoulParameter.kickArea = area;
        for (MyPlayerBase* player : {&BlueMember(6), &RedMember(6)}) {
            StandOn(*player, 3, 0.0f, 13.0f);
            const Vector3 spot = player->GetIndirectStandPosition();
            EXPECT_NEAR(FlatDistance(spot, ball), 9.15f, 1e-4f) << "area " << static_cast<int>(area);
            EXPECT_NEAR(spot.z, 19.15f, 1e-4f) << "area " << static_cast<int>(area);
            // The chosen receiver is not pushed.
            player->SetIsServeReceiver(true);
            EXPECT_FLOAT_EQ(player->GetIndirectStandPosition().z, 13.0f);
            player->SetIsServeReceiver(false);
        }
    }

    // In front of the opponents' goal nobody goes deeper than their penalty-area line; the keeper
    // keeps his kick-off distance.
    pitch->m_dSoccerPitchData.m_dFoulParameter.kickArea = Area::RedTeamExclusionArea;
    StandOn(BlueMember(9), 5, 2.0f, 45.0f);
    EXPECT_FLOAT_EQ(BlueMember(9).GetIndirectStandPosition().z, 35.97899f);
    StandOn(BlueMember(0), 0, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(BlueMember(0).GetIndirectStandPosition().z, -51.9f);
}

class FreeKickReceiverTest : public StandPositionsTest {
protected:
    // Red attacks -z: blue's keeper at -51 and a defender at -30 are the last two.
    void SetUp() override {
        StandPositionsTest::SetUp();
        Place(BlueMember(0), {0.0f, 0.0f, -51.0f});
        Place(BlueMember(1), {0.0f, 0.0f, -30.0f});
    }
    MyPlayerBase& Taker() const { return RedMember(8); }
};

TEST_F(FreeKickReceiverTest, WellBehindTheLastDefendersTheReceiverStandsSixToTenMetresAhead) {
    const Vector3 ball{0.0f, 0.1f, -10.0f};
    BallAt(ball);
    Vector3 server, receiver;
    Taker().GetIndirectServeBestReceivePosition(ball, server, receiver);
    ASSERT_EQ(MatchState::Current().range.randomFloat.Length(), 3);  // the spot's z, its x, then its distance
    EXPECT_GE(MatchState::Current().range.randomFloat.Held()[0], -15.0f);
    EXPECT_LE(MatchState::Current().range.randomFloat.Held()[0], -10.0f);
    EXPECT_GE(MatchState::Current().range.randomFloat.Held()[1], -8.0f);
    EXPECT_LE(MatchState::Current().range.randomFloat.Held()[1], 8.0f);
    EXPECT_NEAR(FlatDistance(receiver, ball), MatchState::Current().range.randomFloat.Held()[2], 1e-4f);
    EXPECT_GE(MatchState::Current().range.randomFloat.Held()[2], 6.0f);
    EXPECT_LE(MatchState::Current().range.randomFloat.Held()[2], 10.0f);
    EXPECT_LE(receiver.z, ball.z);
    EXPECT_NEAR(FlatDistance(server, ball), 0.7f, 1e-3f);
    EXPECT_GT(server.z, ball.z);  // behind the ball, on the line from the receiver
}

TEST_F(FreeKickReceiverTest, AReceiverBeyondTheSecondLastOpponentIsPulledBackLevelWithHim) {
    const Vector3 ball{0.0f, 0.1f, -28.0f};
    BallAt(ball);
    ScriptDraws({-30.0f, 0.0f, 10.0f});  // straight ahead, 10 m: 8 m beyond the defender
    Vector3 server, receiver;
    Taker().GetIndirectServeBestReceivePosition(ball, server, receiver);
    EXPECT_EQ(DrawsTaken(), 3);
    EXPECT_FLOAT_EQ(receiver.z, -30.0f);

    // A team-mate standing on the spot makes the receiver keep 7 m from him.
    Place(RedMember(9), {0.0f, 0.0f, -36.0f});
    ScriptDraws({-30.0f, 0.0f, 10.0f});
    Taker().GetIndirectServeBestReceivePosition(ball, server, receiver);
    EXPECT_FLOAT_EQ(receiver.z, -30.0f);
    EXPECT_NEAR(receiver.x, 0.0f, 1e-4f);
}

}  // namespace
