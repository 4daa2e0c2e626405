/*
 * Checks how a player judges places on the pitch from his own side's point of view: the band the
 * ball is in, the zones to shoot from, an opponent's threat and the areas near either goal. Most
 * tests walk through a table of spots with the expected answers. Methods about the ball take a
 * point or read the match state, while those about the player use where he stands, so Place must
 * come before the question. Blue attacks +z and red -z, so a spot for one side is mirrored in z to
 * mean the same for the other.
 */
#include <gtest/gtest.h>

#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "tests/game/player/PlayerAgentFixture.h"

namespace {

using engine::Vector3;

class ZonesTest : public PlayerAgentTest {
protected:
    // Blue plays in the left half and attacks +z, red the other way.
    MyPlayerBase& BlueCarrier() const { return BlueMember(9); }
    MyPlayerBase& RedCarrier() const { return RedMember(9); }
    // The point `depth` metres from the goal the player's side attacks, `across` from the long axis.
    static Vector3 FromGoal(const MyPlayerBase& player, float depth, float across) {
        // The left side attacks the end with the larger z, so its depth is subtracted there; the
        // right side's is added at the other end. A depth of 5 thus lies 5 m inside the pitch for
        // both.
        const bool left = player.Team()->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
        return {across, 0.0f, left ? GameRegion::pitchRightTop.z - depth : GameRegion::pitchLeftBottom.z + depth};
    }
};

// Upper means the larger z for both sides, so the edges are not mirrored. At -12.2 both sides see
// midfield, but at 12.2 blue already sees the front court and red its back court.
TEST_F(ZonesTest, BandsOfThePitchAreSeenFromEachSidesOwnGoalAndTheirEdgesBelongToTheUpperBand) {
    struct Row {
        float z;
        BallArea left, right;
    };
    using B = BallArea;
    for (const Row& row : {
             Row{-50.0f, B::WeRestrictedArea, B::OppsRestrictedArea},
             Row{-36.25999f, B::WeBackcourtArea, B::Frontcourt},
             Row{-12.21f, B::WeBackcourtArea, B::Frontcourt},
             Row{-12.2f, B::MidfielderArea, B::MidfielderArea},
             Row{12.19f, B::MidfielderArea, B::MidfielderArea},
             Row{12.2f, B::Frontcourt, B::WeBackcourtArea},
             Row{36.25f, B::Frontcourt, B::WeBackcourtArea},
             Row{36.25999f, B::OppsRestrictedArea, B::WeRestrictedArea},
         }) {
        // Both sides are asked about the same point, unlike in the tests that mirror it, so a row
        // shows how one band is named from each end.
        EXPECT_EQ(BlueCarrier().GetBallCurrentPosition({0.0f, 0.1f, row.z}), row.left) << "z " << row.z;
        EXPECT_EQ(RedCarrier().GetBallCurrentPosition({0.0f, 0.1f, row.z}), row.right) << "z " << row.z;
    }
}

// The must-shoot zone lies inside the shooting zone, and both widen at first with the depth: 7.1 m
// across is out at 1 m, yet 14 m is in at 10 m. Farther out the shooting zone narrows again, as 20
// m across is out at 17 m.
TEST_F(ZonesTest, TheShootingZonesNarrowAwayFromTheGoalAndReachAsFarAsTheDifficultyAllows) {
    struct Row {
        float depth, across;
        bool mustShoot;
        bool shootByDifficulty[4];  // easy, normal, hard, any other
    };
    // From 23 m on only the difficulty decides: hard drops out first, then normal at 26 m and easy
    // at 29 m. Any other value still shoots there, but at 31 m nobody does.
    for (const Row& row : {
             Row{1.0f, 7.0f, true, {true, true, true, true}},
             Row{1.0f, 7.1f, false, {false, false, false, false}},
             Row{5.0f, 11.9f, true, {true, true, true, true}},
             Row{5.0f, 12.1f, false, {true, true, true, true}},
             Row{5.0f, 14.3f, false, {false, false, false, false}},
             Row{10.0f, 14.0f, true, {true, true, true, true}},
             Row{10.0f, 22.9f, false, {true, true, true, true}},
             Row{17.0f, 0.0f, false, {true, true, true, true}},
             Row{17.0f, 20.0f, false, {false, false, false, false}},
             Row{23.0f, 5.0f, false, {true, true, false, true}},
             Row{26.0f, 5.0f, false, {true, false, false, true}},
             Row{29.0f, 5.0f, false, {false, false, false, true}},
             Row{31.0f, 0.0f, false, {false, false, false, false}},
         }) {
        for (MyPlayerBase* carrier : {&BlueCarrier(), &RedCarrier()}) {
            Place(*carrier, FromGoal(*carrier, row.depth, row.across));
            EXPECT_EQ(carrier->InMustShootArea(), row.mustShoot) << "depth " << row.depth << ", across " << row.across;
            for (int difficulty = 0; difficulty < 4; ++difficulty) {
                // The fourth column asks with 7, a value outside the three named difficulties, to
                // reach the fallback.
                EXPECT_EQ(carrier->InShootArea(difficulty == 3 ? 7 : difficulty), row.shootByDifficulty[difficulty])
                    << "depth " << row.depth << ", across " << row.across << ", difficulty " << difficulty;
            }
        }
    }
}

TEST_F(ZonesTest, OnlyAnOpponentInFrontWithinThreeMetresThreatens) {
    MyPlayerBase& carrier = BlueCarrier();
    MyPlayerBase& opponent = RedMember(4);
    Place(carrier, {0.0f, 0.0f, 10.0f});  // facing +z
    struct Row {
        Vector3 at;
        bool threatens;
    };
    // The opponent at (2, 11) is about 2.24 m away and 1 m ahead, so he counts though he is well
    // to the side. The one at (2.5, 10) is near enough but exactly level, and the one at z 8 is
    // behind.
    for (const Row& row :
         {Row{{0.0f, 0.0f, 12.9f}, true}, Row{{2.0f, 0.0f, 11.0f}, true}, Row{{2.5f, 0.0f, 10.0f}, false},
          Row{{0.0f, 0.0f, 13.1f}, false}, Row{{0.0f, 0.0f, 8.0f}, false}}) {
        Place(opponent, row.at);
        Vector3 where;
        EXPECT_EQ(carrier.isThreatened(where), row.threatens) << row.at.x << ", " << row.at.z;
        // The position handed back is checked only when there is a threat; otherwise the test
        // expects nothing of it.
        if (row.threatens) {
            EXPECT_EQ(where, row.at);
        }
    }
}

// The exclusion areas here are the side's own: z -40 is in blue's big one, and 40, at the other
// end, is not.
TEST_F(ZonesTest, TheSidesOwnAreasThirdsAndTheAreasNearTheOpponentsGoal) {
    MyPlayerBase& blue = BlueCarrier();
    EXPECT_TRUE(blue.BallInBigExclusionArea({0.0f, 0.1f, -40.0f}));
    EXPECT_FALSE(blue.BallInBigExclusionArea({0.0f, 0.1f, 40.0f}));
    EXPECT_TRUE(blue.BallInSmallExclusionArea({5.0f, 0.1f, -50.0f}));
    EXPECT_FALSE(blue.BallInSmallExclusionArea({5.0f, 0.1f, -45.0f}));
    // BallInDangerousRegion takes no point but reads this region from the match state, so the same
    // value gives blue and red opposite answers.
    MatchState::Current().ball.ballRegion = 1;
    EXPECT_TRUE(blue.BallInDangerousRegion());
    EXPECT_FALSE(RedCarrier().BallInDangerousRegion());

    struct Row {
        Vector3 at;
        bool shootPosition, edgeArea, hot;
    };
    // Close to the goal line the shooting position is narrow: at z 51, 3 m across is in and 4 m is
    // out. The edge area holds 21 m across at z 40 but not at z 35, and the hot region ends
    // somewhere between z 35 and 26.
    for (const Row& row :
         {Row{{0.0f, 0.0f, 45.0f}, true, false, true}, Row{{3.0f, 0.0f, 51.0f}, true, false, true},
          Row{{4.0f, 0.0f, 51.0f}, false, false, true}, Row{{21.0f, 0.0f, 40.0f}, false, true, true},
          Row{{-21.0f, 0.0f, 35.0f}, false, false, true}, Row{{0.0f, 0.0f, 26.0f}, false, false, false}}) {
        Place(blue, row.at);
        EXPECT_EQ(blue.InShootPosition(), row.shootPosition) << row.at.x << ", " << row.at.z;
        EXPECT_EQ(blue.InBigExclusionEdgeArea(), row.edgeArea) << row.at.x << ", " << row.at.z;
        EXPECT_EQ(blue.InHotRegion(), row.hot) << row.at.x << ", " << row.at.z;
        // The same spot seen from the red side's end.
        Place(RedCarrier(), {row.at.x, 0.0f, -row.at.z});
        // Only z changes sign for red and x stays, so the spot falls on his other hand and the
        // answers must not depend on left or right.
        EXPECT_EQ(RedCarrier().InShootPosition(), row.shootPosition) << row.at.x << ", " << -row.at.z;
        EXPECT_EQ(RedCarrier().InBigExclusionEdgeArea(), row.edgeArea) << row.at.x << ", " << -row.at.z;
    }
}

}  // namespace
