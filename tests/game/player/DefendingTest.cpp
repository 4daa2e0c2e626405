/*
 * Checks the defending decisions of single players against tables of expected answers: how an
 * attacker's position is classed, where a marker stands, his timings, the card for a slide and
 * whether a runner wins the ball. The tests call the player's methods directly, without stepping a
 * match. Most answers follow from the arguments, but the stealing tests also set up shared state
 * first: the ball's place and speed, the side in control and the scripted draws, which successive
 * tackles use up in order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MathCal.h"
#include "tests/game/player/PlayerAgentFixture.h"

namespace {

using engine::Vector3;
using Area = DefendedPlayerStandArea;

// Red defends the right half (own goal at +z), blue the left.
class DefendingTest : public PlayerAgentTest {
protected:
    MyPlayerBase& RedDefender() const { return RedMember(2); }
    MyPlayerBase& BlueDefender() const { return BlueMember(2); }
};

// One attacker is judged by both sides, so the columns swap when z changes sign: at z 12.2 red
// answers midfieldArea and blue forwardArea, at z -12.2 the reverse. Width counts as well as
// depth: at z 40 the centre is BigExclusionArea for red, but x 25 is backwardArea.
TEST_F(DefendingTest, TheAttackersAreaIsSeenFromTheDefendersOwnGoal) {
    struct Row {
        Vector3 attacker;
        Area red, blue;
    };
    for (const Row& row : {
             Row{{0.0f, 0.0f, 12.2f}, Area::midfieldArea, Area::forwardArea},
             Row{{0.0f, 0.0f, -12.2f}, Area::forwardArea, Area::midfieldArea},
             Row{{0.0f, 0.0f, 20.0f}, Area::backwardArea, Area::forwardArea},
             Row{{0.0f, 0.0f, 40.0f}, Area::BigExclusionArea, Area::forwardArea},
             Row{{25.0f, 0.0f, 40.0f}, Area::backwardArea, Area::forwardArea},
             Row{{0.0f, 0.0f, -40.0f}, Area::forwardArea, Area::BigExclusionArea},
         }) {
        EXPECT_EQ(RedDefender().GetDefendedPlayerStandArea(row.attacker), row.red)
            << row.attacker.x << ", " << row.attacker.z;
        EXPECT_EQ(BlueDefender().GetDefendedPlayerStandArea(row.attacker), row.blue)
            << row.attacker.x << ", " << row.attacker.z;
    }
}

TEST_F(DefendingTest, AMarkerStandsBetweenTheAttackerAndHisGoalAtTheDistanceOfAreaAndDifficulty) {
    struct Row {
        Area area;
        int difficulty;
        float distance;
    };
    // Red's goal lies at +z, so the marking distance is added to the attacker's z: with 9 m the
    // marker stands at z 29.
    const Vector3 attacker{0.0f, 0.0f, 20.0f};
    // Values outside the table have answers too: difficulty 5 in midfieldArea gives 9 m, -1 in
    // BigExclusionArea gives 5 m, and an unknown area gives 10 m even at difficulty 2.
    for (const Row& row :
         {Row{Area::forwardArea, 0, 9.0f}, Row{Area::midfieldArea, 1, 8.0f}, Row{Area::forwardArea, 2, 7.0f},
          Row{Area::midfieldArea, 5, 9.0f}, Row{Area::backwardArea, 0, 8.0f}, Row{Area::backwardArea, 2, 6.0f},
          Row{Area::BigExclusionArea, 1, 4.0f}, Row{Area::BigExclusionArea, -1, 5.0f},
          Row{static_cast<Area>(9), 2, 10.0f}}) {
        const Vector3 point = RedDefender().GetNormalDefendPlayerStandPosition(row.area, row.difficulty, attacker);
        // The call also leaves its result in the player's own distance and destination, so each
        // call overwrites what the one before stored.
        EXPECT_FLOAT_EQ(RedDefender().distance, row.distance);
        EXPECT_NEAR(point.z, attacker.z + row.distance, 1e-4f);
        EXPECT_EQ(RedDefender().destination, point);
    }

    // By the corner flag the point stays on the pitch: |x| at most 30, |z| at most 50.
    const Vector3 corner =
        BlueDefender().GetNormalDefendPlayerStandPosition(Area::backwardArea, 0, {-34.0f, 0.0f, -52.0f});
    EXPECT_LE(std::fabs(corner.x), 30.0f);
    // The attacker is already at z -52 and blue's marker belongs on the goal side of him, so the
    // unlimited point would lie even further out.
    EXPECT_FLOAT_EQ(corner.z, -50.0f);
    EXPECT_EQ(BlueDefender().triplePoint, GameRegion::leftGoalDefendRef);

    // The 2 m are measured from the attacker toward blue's goal: -51 - 2 = -53, past the 50 m
    // limit that holds for marking.
    const Vector3 tackle = BlueDefender().GetStealBallStandPosition(2.0f, {0.0f, 0.0f, -51.0f});
    EXPECT_NEAR(tackle.z, -53.0f, 1e-4f);  // no limit for the tackling point
}

TEST_F(DefendingTest, MarkingTimingsAndTacklingTimeFollowTheirTables) {
    struct Row {
        Area area;
        int difficulty;
        float wait, update, probability;
    };
    MyPlayerBaseData& record = RedDefender().m_dMyPlayerBaseData;
    for (const Row& row :
         {Row{Area::forwardArea, 0, 4.0f, 3.0f, 0.1f}, Row{Area::forwardArea, 2, 3.0f, 3.0f, 0.3f},
          Row{Area::midfieldArea, 1, 4.0f, 3.0f, 0.5f}, Row{Area::backwardArea, 1, 3.5f, 1.5f, 0.65f},
          Row{Area::backwardArea, 2, 3.0f, 1.5f, 0.8f}, Row{Area::BigExclusionArea, 0, 2.0f, 1.0f, 0.7f},
          Row{Area::BigExclusionArea, 2, 2.0f, 1.0f, 1.0f},
          // Outside the table the caller's values stay.
          Row{Area::midfieldArea, 3, 0.0f, 0.0f, 0.0f}, Row{static_cast<Area>(4), 1, 0.0f, 0.0f, 0.0f}}) {
        // GetDefendPlayerParameter takes the area alone and reads the difficulty from the player's
        // record, so it must be set before the call.
        record.gameDifficulty = row.difficulty;
        // Starting from zero shows which calls write nothing: for midfieldArea at difficulty 3 all
        // three values are still zero afterwards.
        float wait = 0.0f, update = 0.0f, probability = 0.0f;
        RedDefender().GetDefendPlayerParameter(row.area, wait, update, probability);
        EXPECT_FLOAT_EQ(wait, row.wait) << static_cast<int>(row.area) << "/" << row.difficulty;
        EXPECT_FLOAT_EQ(update, row.update) << static_cast<int>(row.area) << "/" << row.difficulty;
        EXPECT_FLOAT_EQ(probability, row.probability) << static_cast<int>(row.area) << "/" << row.difficulty;
    }
    for (const auto& [area, time] :
         {std::pair{Area::forwardArea, 5.0f}, std::pair{Area::midfieldArea, 6.25f}, std::pair{Area::backwardArea, 7.5f},
          std::pair{Area::BigExclusionArea, 15.0f}, std::pair{static_cast<Area>(7), 10.0f}}) {
        // The time is both input and output, so it is set to 10 again for each area. It comes back
        // as 5 in forwardArea and 15 in BigExclusionArea, and an unknown area leaves the 10 alone.
        float stealTime = 10.0f;
        RedDefender().GetStealTime(area, stealTime);
        EXPECT_FLOAT_EQ(stealTime, time);
    }
}

TEST_F(DefendingTest, ASlideIntoTheCarrierEarnsItsCardByTheAngleToTheBall) {
    MyPlayerBase& slider = RedDefender();
    Place(slider, {0.0f, 0.0f, 0.0f});  // facing +z
    const Vector3 carrier{0.0f, 0.0f, 0.5f};
    // The ball high up, 0.3 m from the carrier at an angle to the slide's direction.
    const auto ballAt = [&carrier](float degrees, float height) {
        // The angle is measured from +z, the way the slider faces, so sine goes to x and cosine to
        // z. At 150 degrees the ball is 0.15 m to the side and 0.26 m nearer the slider than the
        // carrier is.
        const float a = degrees * MathCal::DegToRad;
        return carrier + Vector3{std::sin(a) * 0.3f, height, std::cos(a) * 0.3f};
    };
    using S = SlidingBallStates;
    // The rows close in on the two borders from both sides: red turns to yellow between 7.4 and
    // 7.6 degrees, yellow to no card between 37.4 and 37.6. At 2 m height the ball is out of the
    // slide's reach, so the carrier is what it touches.
    for (const auto& [degrees, outcome] :
         {std::pair{0.0f, S::FirstTouchPlayer_RedCard}, std::pair{7.4f, S::FirstTouchPlayer_RedCard},
          std::pair{7.6f, S::FirstTouchPlayer_YellowCard}, std::pair{37.4f, S::FirstTouchPlayer_YellowCard},
          std::pair{37.6f, S::FirstTouchPlayer_NoCard}, std::pair{150.0f, S::FirstTouchPlayer_NoCard}}) {
        EXPECT_EQ(slider.GetCurrentSlidingBallStates(carrier, ballAt(degrees, 2.0f)), outcome) << degrees;
    }
    // A low ball the slide reaches comes first, even with the carrier in reach too.
    EXPECT_EQ(slider.GetCurrentSlidingBallStates(carrier, {0.0f, 0.1f, 0.6f}), S::FirstTouchBall);
    EXPECT_EQ(slider.GetCurrentSlidingBallStates({0.0f, 0.0f, 5.0f}, {0.0f, 0.1f, 5.3f}), S::TouchNothing);
}

class StealByRunningTest : public DefendingTest {
protected:
    // The user's footballer at the centre spot facing +z, the ball 0.5 m in front of him.
    void SetUp() override {
        // The base set-up comes first because the lines after it place a member of the blue side
        // and the ball.
        DefendingTest::SetUp();
        Place(User(), {0.0f, 0.0f, 0.0f});
        BallAt(ball);
    }
    MyPlayerBase& User() const { return BlueMember(9); }
    MyPlayerBase& Holder() const { return RedMember(9); }
    // The squared distance is handed in, not worked out from the position, so a case can state a
    // figure that differs from the real one.
    void HolderAt(const Vector3& at, float closestSq) const {
        Place(Holder(), at);
        Red().SetControllingPlayer(&Holder());
        Red().m_dSoccerTeamData.m_dDistSqToBallOfClosestPlayer = closestSq;
    }

    Vector3 ball{0.0f, 0.1f, 0.5f};
};

TEST_F(StealByRunningTest, TheUserWinsALooseBallInFrontOfHimButNotBehindHimOrAwayFromHim) {
    EXPECT_TRUE(User().CanStealBall(ball));
    // The ball itself still lies in front of him; the position passed in is what makes the answer
    // no.
    EXPECT_FALSE(User().CanStealBall({0.0f, 0.1f, -0.5f}));
    BallAt({0.0f, 0.1f, 0.5f}, {0.0f, 0.0f, 16.0f});  // faster than 15 m/s
    EXPECT_FALSE(User().CanStealBall(ball));
    BallAt({0.0f, 0.1f, 2.0f});
    EXPECT_FALSE(User().CanStealBall({0.0f, 0.1f, 2.0f}));
    BallAt(ball);
    // An inactive ball can't be won even from the spot where the first check succeeded. It is
    // switched on again for the cases below.
    pitch->Ball()->SetObjectActivity(false);
    EXPECT_FALSE(User().CanStealBall(ball));
    pitch->Ball()->SetObjectActivity(true);

    // While his own side has the ball he takes it within 1 m.
    Blue().SetControllingPlayer(&BlueMember(3));
    EXPECT_TRUE(User().CanStealBall(ball));
    BallAt({0.0f, 0.1f, 1.1f});
    EXPECT_FALSE(User().CanStealBall({0.0f, 0.1f, 1.1f}));
}

TEST_F(StealByRunningTest, AgainstTheHolderHeWinsFromTheSideOrByTheTackleDraw) {
    // The holder is 0.05 m from the ball, and 0.05 squared is 0.0025.
    HolderAt({0.0f, 0.0f, 0.55f}, 0.0025f);  // the ball at his feet
    EXPECT_FALSE(User().CanStealBall(ball));
    // He stands exactly where he does in the last of these cases; the closest distance alone, 1
    // here against 0.49 there, turns the answer round.
    HolderAt({0.0f, 0.0f, 1.2f}, 1.0f);  // none of them close enough to control it
    EXPECT_TRUE(User().CanStealBall(ball));
    HolderAt({0.7f, 0.0f, 0.3f}, 0.53f);  // he comes in from the side
    EXPECT_TRUE(User().CanStealBall(ball));
    HolderAt({0.0f, 0.0f, 1.2f}, 0.49f);  // in front of the ball, too far for a tackle
    EXPECT_FALSE(User().CanStealBall(ball));

    // At his feet the tackle draw decides: (0.5 + 1 - 0.45) / 2 for the user's 50 against the
    // computer's 45.
    ball = {0.0f, 0.1f, 0.25f};
    // Assigning the member doesn't move the real ball, so it has to be placed again.
    BallAt(ball);
    HolderAt({0.0f, 0.0f, 0.6f}, 0.1225f);
    // The chance is 1.05 / 2 = 0.525, so the draw of 0.4 wins the ball and 0.6 doesn't. Each call
    // takes one draw.
    ScriptDraws({0.4f, 0.6f});
    EXPECT_TRUE(User().CanStealBall(ball));
    EXPECT_FALSE(User().CanStealBall(ball));
    EXPECT_EQ(DrawsTaken(), 2);
}

}  // namespace
