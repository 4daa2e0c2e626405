/*
 * Compares the tuning constants of ParamLoader with literal values. The first test covers
 * constants stored already squared, the second the step time, the line limits and the force
 * tables. A retuned value has to be changed here too, in squared form where the constant is
 * squared.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/match/tables/ParamLoader.h"

namespace {

TEST(ParamLoaderTest, SquaredConstantsHoldTheSquaresOfTheirDistances) {
    using P = ParamLoader;
    // Each row is the constant, then the expected square: 9.15 * 9.15 = 83.7225. A plain distance
    // left unsquared would fail, except in the rows of 1.0, where both are the same.
    const float cases[][2] = {
        {P::kickOffMinDisSqr, 83.7225f},
        {P::arriveDisRadiusSqr, 0.0625f},
        {P::pathFollowingArriveDisSqr, 12.25f},
        {P::GK_FacingCatchingBallMyTeamRangeSqr, 4.0f},
        {P::GK_FacingCatchingBallOppTeamRangeSqr, 4.0f},
        {P::GK_CanUsingPickPushMaxXSqr, 36.0f},
        {P::GK_UsingMiddleMaxEdgeXZsqr, 0.64f},
        {P::GK_UsingPushLeftRightLowMaxEdgeXZSqr, 5.29f},
        {P::GK_UsingPushLeftRightUpMaxEdgeXZSqr, 3.24f},
        {P::GK_MiddleHighPickWithHandSqr, 2.25f},
        {P::GK_MiddleHighPushWithHandSqr, 0.49f},
        {P::GK_MiddleMiddlePickWithHandSqr, 2.25f},
        {P::GK_MiddleLowPickWithHandSqr, 2.25f},
        {P::GK_LeftLowWithHandSqr, 2.25f},
        {P::GK_LeftUpWithHandSqr, 2.25f},
        {P::GK_RightLowWithHandSqr, 2.25f},
        {P::GK_RightUpWithHandSqr, 2.25f},
        {P::TouQiuWithHeadSqr, 1.0f},
        {P::PlayerStopBallXZsqr, 1.44f},
        {P::PlayerStopBallLowDisSqr, 1.0f},
        {P::ObstacleRadiusSqr, 4.0f},
        {P::JudeObstacleSqr, 6.25f},
        {P::bestPassDisSqr, 256.0f},
        {P::DribbleSensitiveDisSqr, 36.0f},
        {P::DribbleReturnBackDisSqr, 100.0f},
    };
    // The tolerance scales with the value, about 0.0026 for 256 but under 0.000001 for 0.0625, so
    // small squares are held as tightly as large ones.
    for (const auto& c : cases) EXPECT_NEAR(c[0], c[1], 1e-5f * c[1]);
    EXPECT_EQ(P::GK_FacingCatchedBallWithBodySqr, P::GK_FacingCatchedBallSqr);
}

TEST(ParamLoaderTest, StepAndLineLimits) {
    EXPECT_EQ(ParamLoader::FrameUpdateTime, 0.04f);
    // The back-line limits are the penalty-area lines, not 0.
    EXPECT_EQ(ParamLoader::AttackLeftL1ZLimit, 35.97899f);
    // The right limit is the left one negated, as for L5 below.
    EXPECT_EQ(ParamLoader::AttackRightL1ZLimit, -35.97899f);
    EXPECT_EQ(ParamLoader::AttackLeftL5ZLimit, -ParamLoader::AttackRightL5ZLimit);
    EXPECT_EQ(ParamLoader::NumAttemptsToFindValidStrike, 10);
    EXPECT_EQ(ParamLoader::oppsAddForce, (std::array<int, 5>{80, 40, 10, 5, 1}));
    EXPECT_EQ(ParamLoader::myselfAddForce, (std::array<int, 3>{20, 5, 1}));
}

}  // namespace
