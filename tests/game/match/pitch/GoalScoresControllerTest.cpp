/*
 * Checks that a new score keeps each side's id, starts level with its statistics at zero, and
 * credits goals to the right side.
 */
#include "game/match/pitch/GoalScoresController.h"

#include <gtest/gtest.h>

namespace {

TEST(GoalScoresControllerTest, AMatchStartsLevelAndCountsEachSidesGoals) {
    GoalScoresController score(3, "Blue", 0, 7, "Red", 0);
    EXPECT_EQ(score.BlueTeamID, 3);
    EXPECT_EQ(score.RedTeamID, 7);
    EXPECT_TRUE(score.GetScoreEquals());
    EXPECT_EQ(score.BlueShootInTarget + score.RedShootInTarget + score.BlueCorners + score.RedOffsides, 0);
    EXPECT_FLOAT_EQ(score.BluePossessionTime + score.RedPossessionTime, 0.0f);
    // Two goals against one, so that crediting the wrong side would show.
    score.BlueTeamGetScore();
    score.BlueTeamGetScore();
    score.RedTeamGetScore();
    EXPECT_EQ(score.GetBlueTeamScores(), 2);
    EXPECT_EQ(score.GetRedTeamScores(), 1);
    EXPECT_FALSE(score.GetScoreEquals());
}

}  // namespace
