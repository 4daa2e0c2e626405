// The game-over screen's statistics rows from a score record, and the team pictures of a number
// outside the tables.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/ui/framework/TeamPictures.h"
#include "game/ui/screens/UI_GameOver.h"

namespace {

enum Row { Goal, ShootInTarget, Possession, Bookings, Fouls, Corners, Offsides, GoalPersent, Passings };

// Possession is each side's share of the time either side had the ball (the user's truncated, the
// computer's the rest), whatever the dead time.
TEST(GameOverStatisticsTest, RowsTruncateTheirPercentagesAndGuardAgainstNothing) {
    struct Case {
        const char* name;
        float bluePossession, redPossession;
        int penaltiesTaken, penaltiesScored;
        int possession, penaltyPercent;
    };
    for (const Case& c : {Case{"possession 63.9 %", 63.9f, 36.1f, 3, 2, 63, 66},
                          Case{"nobody had the ball", 0.0f, 0.0f, 0, 0, 50, 0},
                          Case{"every penalty scored", 50.0f, 150.0f, 4, 4, 25, 100}}) {
        SCOPED_TRACE(c.name);
        GoalScoresController score(1, "Blue", 2, 2, "Red", 1);
        score.BluePossessionTime = c.bluePossession;
        score.RedPossessionTime = c.redPossession;
        score.BluePenaltyGoalSum = c.penaltiesTaken;
        score.BluePenaltyGoalRight = c.penaltiesScored;
        score.RedCorners = 7;
        engine::Random random(5);
        const auto rows = UI_GameOver::StatisticsOf(score, random).rows;
        EXPECT_EQ(rows[Goal], (std::array{2, 1}));
        EXPECT_EQ(rows[Possession], (std::array{c.possession, 100 - c.possession}));
        EXPECT_EQ(rows[GoalPersent], (std::array{c.penaltyPercent, 0}));
        EXPECT_EQ(rows[Corners][1], 7);
        for (int side = 0; side < 2; ++side) {
            EXPECT_GE(rows[Passings][static_cast<size_t>(side)], 60);
            EXPECT_LT(rows[Passings][static_cast<size_t>(side)], 85);
        }
    }
}

TEST(GameOverStatisticsTest, ATeamNumberOutsideTheTablesShowsNothingWithAWarning) {
    for (const int team : {-1, 32}) {
        engine::LogCapture log;
        EXPECT_EQ(TeamPictures::Flag(false, team), nullptr);
        EXPECT_EQ(TeamPictures::Name(true, team), "");
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << team;
    }
}

}  // namespace
