/*
 * Checks the pitch geometry in GameRegion, where the two ends mirror each other across z = 0. The
 * first test compares left-end points and tables with their right-end partners, so the distance
 * test can measure mostly at the right end and still speak for both. The remaining tests fix the
 * layout of the position tables: which index holds the keeper, how many entries a table has, and
 * how support spots are numbered. A point moved at one end has to be moved at the other as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/match/tables/GameRegion.h"

using engine::Vector3;

namespace {

constexpr Vector3 MirrorZ(const Vector3& v) { return {v.x, v.y, -v.z}; }

// Both arrays share N, so tables of different lengths fail to compile instead of being compared in
// part.
template <std::size_t N>
void ExpectMirrored(const std::array<Vector3, N>& left, const std::array<Vector3, N>& right) {
    for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(right[i], MirrorZ(left[i])) << "entry " << i;
}

TEST(GameRegionTest, LeftAndRightEndsAreMirrorsInZ) {
    using G = GameRegion;
    // Each pair is the left point, then the right one. For an area the expected corner takes x
    // from one right corner and z from the other: z values of -5 and -3 mirror to 5 and 3, so the
    // lower edge becomes the higher one. The last pair checks that the pitch itself is centred on
    // z = 0.
    const std::pair<Vector3, Vector3> pairs[] = {
        {G::leftGoalFacing, G::rightGoalFacing},
        {G::leftGoalDefendRef, G::rightGoalDefendRef},
        {G::goalServeBallPosLeftTop, G::goalServeBallPosRightTop},
        {G::goalServeBallPosLeftDown, G::goalServeBallPosRightDown},
        {G::goalServePlayerLeftTop_StartPos, G::goalServePlayerRightTop_StartPos},
        {G::goalServePlayerLeftDown_StartPos, G::goalServePlayerRightDown_StartPos},
        {G::cornerServeBallPosLeftTop, G::cornerServeBallPosRightTop},
        {G::cornerServeBallPosLeftDown, G::cornerServeBallPosRightDown},
        {G::penaltiesBallLeftPitchPostion, G::penaltiesBallRightPitchPostion},
        {G::penaltiesPlayerLeftPitchPostion, G::penaltiesPlayerRightPitchPostion},
        // An area's corners swap ends when it is mirrored.
        {G::leftBigExclusionAreaLeftBottom, Vector3{G::rightBigExclusionAreaLeftBottom.x, 0, G::rightBigExclusionAreaRightTop.z}},
        {G::leftBigExclusionAreaRightTop, Vector3{G::rightBigExclusionAreaRightTop.x, 0, G::rightBigExclusionAreaLeftBottom.z}},
        {G::leftSmallExclusionAreaLeftBottom,
         Vector3{G::rightSmallExclusionAreaLeftBottom.x, 0, G::rightSmallExclusionAreaRightTop.z}},
        {G::leftSmallExclusionAreaRightTop,
         Vector3{G::rightSmallExclusionAreaRightTop.x, 0, G::rightSmallExclusionAreaLeftBottom.z}},
        {G::pitchLeftBottom, Vector3{G::pitchLeftBottom.x, 0, G::pitchRightTop.z}},
    };
    for (const auto& [left, right] : pairs) EXPECT_EQ(right, MirrorZ(left)) << left;

    ExpectMirrored(G::leftPitchWalkToPos1, G::rightPitchWalkToPos1);
    ExpectMirrored(G::CornerServeLeftRegionAttackPosition_1_start, G::CornerServeRightRegionAttackPosition_1_start);
    ExpectMirrored(G::CornerServeLeftRegionAttackPosition_1_end, G::CornerServeRightRegionAttackPosition_1_end);
    ExpectMirrored(G::CornerServeLeftRegionDefendPosition_1_start, G::CornerServeRightRegionDefendPosition_1_start);
    ExpectMirrored(G::CornerServeLeftRegionDefendPosition_1_end, G::CornerServeRightRegionDefendPosition_1_end);
    // The right table comes first here, which makes no difference, since mirroring twice gives the
    // same point back.
    ExpectMirrored(G::rightSideSupportSpot, G::leftSideSupportSpot);
}

TEST(GameRegionTest, DistancesBetweenLinesAndSpots) {
    using G = GameRegion;
    // Each row is a measured value, then the expected one. With the pitch centred, its 105.1149
    // length puts the right goal line at z = 52.55745; the penalty ball is then at 52.55745 -
    // 11.05745 = 41.5 and its taker at 40.
    const float cases[][2] = {
        {G::pitchRightTop.x - G::pitchLeftBottom.x, 68.13166f},
        {G::pitchRightTop.z - G::pitchLeftBottom.z, 105.1149f},
        {G::rightBigExclusionAreaRightTop.z - G::rightBigExclusionAreaLeftBottom.z, 16.57846f},
        {G::rightSmallExclusionAreaRightTop.z - G::rightSmallExclusionAreaLeftBottom.z, 5.52729f},
        {G::rightGoalDefendRef.z - G::pitchRightTop.z, 1.33183f},
        {G::pitchRightTop.z - G::penaltiesBallRightPitchPostion.z, 11.05745f},
        {G::penaltiesBallRightPitchPostion.z - G::penaltiesPlayerRightPitchPostion.z, 1.5f},
        {G::pitchRightTop.x - G::cornerServeBallPosRightDown.x, 0.40785f},
        {G::pitchRightTop.z - G::cornerServeBallPosRightDown.z, 0.66757f},
        {G::kickOffPos.x - G::kickOffBallPos.x, 0.2f},
        {G::RightDownRefereeStartPos.x - G::pitchRightTop.x, 0.93417f},
        {G::rightGoalRightTop.x, G::goalXEdge},
        {G::rightGoalRightTop.y, G::goalYEdge},
        {G::CenterbackEdgeZLengh, 20.0f},
        {G::wingerEdgeZMaxPos - G::wingerEdgeZMinPos, G::wingerEdgeZLengh},
    };
    // The tolerance absorbs float rounding: near 52 neighbouring floats are about 0.000004 apart,
    // so a difference of two coordinates rarely equals its decimal literal.
    for (const auto& c : cases) EXPECT_NEAR(c[0], c[1], 1e-4f);

    // Ball spots lie 0.1 m up, players' spots on the ground.
    for (const Vector3& ball : {G::goalServeBallPosLeftTop, G::cornerServeBallPosRightTop, G::penaltiesBallLeftPitchPostion})
        EXPECT_EQ(ball.y, 0.1f);
    // The parentheses around the array keep the macro from splitting the braced list at its
    // commas.
    EXPECT_EQ(G::MiddleServeStandLinePosition, (std::array<float, 6>{51.9f, 27, 20, 12, 6, 3}));
}

TEST(GameRegionTest, PositionTablesHoldTheKeeperFirst) {
    using G = GameRegion;
    // At z = -51.9 the keeper stands about 0.66 m inside the left goal line at -52.55745.
    const Vector3 leftKeeper{0, 0, -51.9f};
    EXPECT_EQ(G::GoalServeLeftRegionAttackPosition[0], leftKeeper);
    EXPECT_EQ(G::GoalServeRightRegionAttackPosition[0], MirrorZ(leftKeeper));
    EXPECT_EQ(G::CornerServeLeftRegionAttackPosition_1_start[0], leftKeeper);
    EXPECT_EQ(G::CornerServeLeftRegionDefendPosition_1_end[0], leftKeeper);
    EXPECT_EQ(G::CornerServeRightRegionAttackPosition_1_end[0], MirrorZ(leftKeeper));

    // The taking side's 10 non-taking players, the other side's 11.
    EXPECT_EQ(G::CornerServeLeftRegionAttackPosition_1_start.size(), 10u);
    EXPECT_EQ(G::CornerServeRightRegionDefendPosition_1_end.size(), 11u);

    // Every spot stands on the ground.
    for (const auto* table : {&G::leftPitchGameStartPos, &G::rightPitchWalkToPos2, &G::GoalServeRightRegionAttackPosition})
        for (const Vector3& p : *table) EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(G::leftPitchGameStartPos[10], (Vector3{26.71824f, 0, -1.030546f}));
    EXPECT_EQ(G::rightPitchWalkToPos1[3], (Vector3{22.47283f, 0, 2.554671f}));
    EXPECT_EQ(G::rightPitchWalkToPos2[8], (Vector3{22.67283f, 0, 11.34161f}));
    // A right-end table may hold a negative z: this player stands beyond the halfway line.
    EXPECT_EQ(G::GoalServeRightRegionAttackPosition[9], (Vector3{0.4695492f, 0, -19.22881f}));
}

TEST(GameRegionTest, SupportSpotsLieOnTheirGrid) {
    using G = GameRegion;
    // A size that differs from the constant ends the test here, before the fixed indices below are
    // read.
    ASSERT_EQ(G::rightSideSupportSpot.size(), static_cast<std::size_t>(G::SupportSpotEverySideNumber));
    EXPECT_EQ(G::rightSideSupportSpot[0], (Vector3{-26.6f, 0, 45.6f}));
    EXPECT_EQ(G::rightSideSupportSpot[87], (Vector3{3.8f, 0, -1.0f}));
    EXPECT_EQ(G::leftSideSupportSpot[87], (Vector3{3.8f, 0, 1.0f}));
    // The index is 8 * row + slot, so 87 above is row 10, slot 7. Slots do not run in order of x:
    // slot 5 here is at 18.6, while slot 7 of row 10 is at 3.8.
    EXPECT_EQ(G::rightSideSupportSpot[8 * 4 + 5], (Vector3{18.6f, 0, 27.5f}));
    EXPECT_EQ(G::leftSideSupportSpot[8 * 10], (Vector3{-26.6f, 0, 1.0f}));
}

}  // namespace
