/*
 * Checks the numeric rules that turn a player's capacities and the ball's place into speeds,
 * targets and yes-or-no outcomes. The tests set capacities and positions on members of a built
 * match, script the random draws where an exact threshold matters, and then compare the result and
 * the number of draws taken. Draws and body-dependent answers are kept in shared match state, so a
 * replay repeats them only if each rule consumes the same number in the same order. One test
 * instead uses free draws and checks the shares over many shots.
 */
#include "game/match/pitch/MatchState.h"
#include "game/player/PlayerCapacitySteeringClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Object.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/tables/GameRegion.h"
#include "tests/game/player/PlayerAgentFixture.h"

namespace {

using engine::Vector3;
using Rules = PlayerCapacitySteeringClass;

class CapacitySteeringTest : public PlayerAgentTest {
protected:
    // One value feeds both the tackle chance and the keenness to slide, and each call overwrites
    // all three fields, so passing 0 for one quality clears what an earlier call gave.
    static void GiveCapacity(MyPlayerBase& player, float steal, float control) {
        player.m_dMyPlayerBaseData.m_pPlayerCapacity.StealProbability = steal;
        player.m_dMyPlayerBaseData.m_pPlayerCapacity.WantToDefendRadio = steal;
        player.m_dMyPlayerBaseData.m_pPlayerCapacity.ControlPower = control;
    }
};

// The pass limit runs from 0.4 to 0.9 of 34 as power goes from 0 to 1; a shot at power 0.5 reaches
// 0.7 of it.
TEST_F(CapacitySteeringTest, PassesAndShotsAreAsFastAsThePlayersPowerAllows) {
    EXPECT_FLOAT_EQ(Rules::GetMaxPassXZSpeed(1.0f), 0.9f * 34.0f);
    EXPECT_FLOAT_EQ(Rules::GetMaxPassXZSpeed(0.0f), 0.4f * 34.0f);
    EXPECT_FLOAT_EQ(Rules::GetMaxShootSpeed(0.5f), 0.7f * 34.0f);
    const Vector3 from{0.0f, 0.1f, 0.0f};
    for (const float distance : {10.0f, 30.0f, 200.0f}) {
        // The factor 1.2 is applied after the cap, so a pass may exceed GetMaxPassXZSpeed: at
        // power 0.5 the cap is 22.1 and the fastest pass 26.52. The target's height of 3 plays no
        // part in the distance.
        const float table =
            std::min(SoccerBall::GetXZPassSpeedDependDistance(distance), Rules::GetMaxPassXZSpeed(0.5f));
        EXPECT_FLOAT_EQ(Rules::GetPassXZSpeed(0.5f, from, {0.0f, 3.0f, distance}), 1.2f * table) << distance;
    }

    // A perfect passer lands on the target; one of no precision a tenth of the distance off it.
    const Vector3 target{0.0f, 0.0f, 20.0f};
    // The perfect passer also consumes a draw, the 37, although it cannot move his target. The 90
    // therefore belongs to the second call and turns its offset of 20 * 0.1 = 2 towards +z, hence
    // 22.
    ScriptDraws({37.0f, 90.0f});
    EXPECT_EQ(Rules::GetPassLandPosition(1.0f, from, target), target);
    const Vector3 scattered = Rules::GetPassLandPosition(0.0f, from, target);
    EXPECT_NEAR(scattered.x, 0.0f, 1e-4f);
    EXPECT_NEAR(scattered.z, 22.0f, 1e-4f);
    EXPECT_EQ(DrawsTaken(), 2);
}

// The target is not returned, so it is rebuilt from the three recorded draws, taken as x, y and z
// in that order. The assertion on their number has to precede the indexing.
TEST_F(CapacitySteeringTest, AHeaderGoesToARandomPointOfTheGoalMouthAtTwoThirdsOfTheShotSpeed) {
    MyPlayerBase& header = BlueMember(9);
    header.m_dMyPlayerBaseData.m_pPlayerCapacity.ShootPower = 1.0f;
    const Vector3 ball{0.0f, 2.0f, 40.0f};
    const Vector3 velocity = Rules::GetHeadHitSpeed(&header, ball, {});
    ASSERT_EQ(MatchState::Current().range.randomFloat.Length(), 3);
    const Goal& goal = *Blue().OpponentsGoal();
    const std::vector<float>& draws = MatchState::Current().range.randomFloat.Held();
    const Vector3 target{draws[0], draws[1], draws[2]};
    EXPECT_GE(target.x, goal.LeftPost().x);
    EXPECT_LE(target.x, goal.RightPost().x);
    EXPECT_GE(target.y, goal.LeftPost().y);
    EXPECT_LE(target.y, goal.RightPost().y);
    // Between the goal line and the back of the net.
    EXPECT_GE(target.z, std::min(goal.LeftPost().z, goal.RightPost().z));
    EXPECT_LE(target.z, std::max(goal.LeftPost().z, goal.RightPost().z));
    // At full shooting power the shot speed is 34, so the header flies at about 22.67 over the
    // ground. The vertical part is worked out separately from that flat speed, the ball and the
    // target.
    EXPECT_NEAR(velocity.Flat().Magnitude(), 34.0f / 1.5f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(velocity.Flat(), (target - ball).Flat()), 0.0f, 1e-2f);
    EXPECT_FLOAT_EQ(velocity.y, SoccerBall::GetYShootSpeed(34.0f / 1.5f, ball, target));
}

// Both rules compare a draw with a chance, and a draw equal to the chance succeeds. The count of
// draws is checked as well, because the sure case must take none.
TEST_F(CapacitySteeringTest, TheKeepersReachAndPenaltyGuessFollowHisCapacityAndTheBall) {
    struct Row {
        float capacity, speed, handSqr, draw;
        bool reaches;
        int drawsTaken;
    };
    for (const Row& row : {
             Row{0.0f, 10.0f, 1.0f, 1.0f, true, 0},     // close and slow: sure, no draw
             Row{0.0f, 30.0f, 2.0f, 0.001f, false, 1},  // no chance at all
             Row{1.0f, 40.0f, 3.0f, 0.5f, true, 1},     // fast and far: half the capacity
             Row{1.0f, 40.0f, 3.0f, 0.51f, false, 1},
             // 0.25 + (30 - 12) * 0.6 / 22 + 0: about 0.741.
             Row{0.5f, 12.0f, 2.5f, 0.74f, true, 1},
             Row{0.5f, 12.0f, 2.5f, 0.75f, false, 1},
         }) {
        ScriptDraws({row.draw});
        // Only the speed over the ground counts. In the last two rows 12 gives about 0.741,
        // whereas including the vertical 5 would make it 13 and about 0.714, and the draw of 0.74
        // would then fail.
        EXPECT_EQ(Rules::GetGoalKeeperCanGetBall(row.capacity, {0.0f, 5.0f, row.speed}, row.handSqr), row.reaches)
            << row.capacity << ", " << row.speed << ", " << row.handSqr;
        EXPECT_EQ(DrawsTaken(), row.drawsTaken);
    }
    ScriptDraws({0.3f, 0.31f});
    EXPECT_TRUE(Rules::GetGKPushRightPosition(0.3f));
    EXPECT_FALSE(Rules::GetGKPushRightPosition(0.3f));
}

// The geometric limits are tested apart from the chance: where a ball is meant to be out of reach
// the draw is a favourable one, so that only its position or motion can cause the refusal.
TEST_F(CapacitySteeringTest, TacklesAndSlidesAreDrawnFromTheDefendersAndTheCarriersQualities) {
    MyPlayerBase& stealer = RedMember(2);
    MyPlayerBase& carrier = BlueMember(9);
    struct Row {
        float steal, control, draw;
        bool wins;
    };
    // The extremes are certain either way, even at draws of 1 and 0.001. Equal qualities of 0.5
    // leave a chance of 0.5, which a draw of 0.5 still wins and 0.51 loses.
    for (const Row& row : {Row{1.0f, 0.0f, 1.0f, true}, Row{0.0f, 1.0f, 0.001f, false}, Row{0.5f, 0.5f, 0.5f, true},
                           Row{0.5f, 0.5f, 0.51f, false}}) {
        GiveCapacity(stealer, row.steal, 0.0f);
        GiveCapacity(carrier, 0.0f, row.control);
        ScriptDraws({row.draw});
        EXPECT_EQ(Rules::GetStealBallProbility(&stealer, &carrier), row.wins)
            << row.steal << " against " << row.control;
    }

    // A standing tackle needs the ball active, low or still, and within 0.8 m.
    GiveCapacity(stealer, 1.0f, 0.0f);
    Place(stealer, {0.0f, 0.0f, 0.0f});
    struct Case {
        Vector3 ball, velocity;
        bool wins;
    };
    // The last two cases differ only in velocity: a ball at height 1 is refused while it rises but
    // may be taken when it is still.
    for (const Case& c : {Case{{0.0f, 0.1f, 0.7f}, {}, true}, Case{{0.0f, 0.1f, 0.9f}, {}, false},
                          Case{{0.0f, 1.0f, 0.5f}, {0.0f, 1.0f, 0.0f}, false}, Case{{0.0f, 1.0f, 0.5f}, {}, true}}) {
        BallAt(c.ball, c.velocity);
        ScriptDraws({0.5f});
        EXPECT_EQ(Rules::CanStealBallSuccess(&stealer, &carrier, c.ball), c.wins) << c.ball.y << ", " << c.ball.z;
    }
    // The place would win with an active ball, so the refusal comes from the activity alone. The
    // ball is switched on again for the slides that follow.
    pitch->Ball()->SetObjectActivity(false);
    EXPECT_FALSE(Rules::CanStealBallSuccess(&stealer, &carrier, {0.0f, 0.1f, 0.5f}));
    pitch->Ball()->SetObjectActivity(true);

    // The computer's defender slides at a low ball between 0.7 m and 2 m away, as keen as he is.
    GiveCapacity(stealer, 0.4f, 0.0f);
    // The first two rows straddle the keenness of 0.4. The other three use a draw of 0, which
    // would always be willing, and fail because the ball is too high at 0.6, too near at 0.6 m or
    // too far at 2.1 m.
    for (const auto& [ball, draw, slides] :
         {std::tuple{Vector3{0.0f, 0.1f, 1.0f}, 0.4f, true}, std::tuple{Vector3{0.0f, 0.1f, 1.0f}, 0.41f, false},
          std::tuple{Vector3{0.0f, 0.6f, 1.0f}, 0.0f, false}, std::tuple{Vector3{0.0f, 0.1f, 0.6f}, 0.0f, false},
          std::tuple{Vector3{0.0f, 0.1f, 2.1f}, 0.0f, false}}) {
        ScriptDraws({draw});
        EXPECT_EQ(Rules::GetPlayerWantToSlidingBallProbability(&stealer, ball), slides) << ball.y << ", " << ball.z;
    }
}

TEST_F(CapacitySteeringTest, TheComputersShotIsOnTargetByPrecisionAndElseMissesWideOrHighInTheirShares) {
    MyPlayerBase& shooter = RedMember(9);  // attacks the goal at -z
    const Vector3 aim{1.0f, 1.0f, GameRegion::pitchLeftBottom.z};

    // From 7 m in front of the goal line the aim comes back unchanged and no draw is recorded, so
    // precision is not consulted.
    Place(shooter, {0.0f, 0.0f, GameRegion::pitchLeftBottom.z + 7.0f});
    EXPECT_EQ(Rules::GetAIPlayerPenalityShootPosition(&shooter, aim), aim);
    EXPECT_TRUE(MatchState::Current().range.randomFloat.Held().empty());

    Place(shooter, {0.0f, 0.0f, -30.0f});
    // Farther out, a precision of 0.9 still keeps the aim even with a draw of 1.
    shooter.m_dMyPlayerBaseData.m_pPlayerCapacity.ShootPrecise = 0.9f;
    ScriptDraws({1.0f});
    EXPECT_EQ(Rules::GetAIPlayerPenalityShootPosition(&shooter, aim), aim);

    // Of no precision he always misses: 25 % wide of either post, 30 % high, 10 % wide and high
    // on either side.
    MatchState::Current().pitchReplay.isPlayingBack = false;
    // The scripted values must be gone before the long run: with playback off and the recorded
    // draws cleared, each shot draws afresh.
    MyRange::ClearMyRange();
    shooter.m_dMyPlayerBaseData.m_pPlayerCapacity.ShootPrecise = 0.0f;
    constexpr int kShots = 4000;
    std::array<int, 5> misses{};  // wide at -x, wide at +x, high, wide at -x and high, wide at +x and high
    for (int shot = 0; shot < kShots; ++shot) {
        const Vector3 miss = Rules::GetAIPlayerShootPosition(&shooter, aim);
        // A coordinate that is not missed is returned exactly as aimed, so plain inequality is
        // enough to tell which way a shot went astray.
        const bool high = miss.y != aim.y;
        // Low and High in these two names mean the sign of x, not the height: wideLow is wide at
        // -x and wideHigh wide at +x.
        const bool wideLow = miss.x != aim.x && miss.x < 0.0f;
        const bool wideHigh = miss.x != aim.x && miss.x > 0.0f;
        if (high) {
            ASSERT_GE(miss.y, GameRegion::goalYEdge + 0.3f);
            ASSERT_LE(miss.y, GameRegion::goalYEdge + 1.8f);
        }
        if (wideLow || wideHigh) {
            // The miss is measured from the goal's edge, 1 to 3 beyond the post, and never starts
            // closer, so a wide shot cannot graze the frame.
            ASSERT_GE(std::fabs(miss.x), GameRegion::goalXEdge + 1.0f);
            ASSERT_LE(std::fabs(miss.x), GameRegion::goalXEdge + 3.0f);
        }
        ASSERT_EQ(miss.z, aim.z);
        ++misses[static_cast<size_t>(high ? (wideLow ? 3 : wideHigh ? 4 : 2) : (wideLow ? 0 : 1))];
    }
    const std::array<float, 5> shares{0.25f, 0.25f, 0.3f, 0.1f, 0.1f};
    for (size_t kind = 0; kind < misses.size(); ++kind) {
        // With 4000 shots a share of 0.3 has a standard deviation of about 0.007, so 0.025 allows
        // more than three of them and still separates 0.25 from 0.3 on average.
        EXPECT_NEAR(static_cast<float>(misses[kind]) / kShots, shares[kind], 0.025f) << "miss kind " << kind;
    }
    // The aim counts no shot on target: the shot is counted once it is struck.
    EXPECT_EQ(pitch->m_dSoccerPitchData.m_pScoreController->RedShootInTarget, 0);
}

// Where the hands are depends on the animated body, so each test stores its answer, and a replay
// reads the answers back by index instead of measuring again.
TEST_F(CapacitySteeringTest, TheKeepersHandTestsAreRecordedAndAReplayTakesTheRecordedAnswers) {
    MyPlayerBase& keeper = BlueMember(0);
    Place(keeper, {0.0f, 0.0f, -50.0f});
    Player& body = *keeper.Body();
    ASSERT_NE(body.leftHandCenter, nullptr);
    ASSERT_NE(body.rightHandCenter, nullptr);
    body.leftHandCenter->GetTransform().SetPosition({-0.5f, 1.0f, -50.0f});
    body.rightHandCenter->GetTransform().SetPosition({0.5f, 1.0f, -50.0f});
    // This squared range applies to the push or pick-up. The facing catch reaches farther: its
    // first case has a squared distance of 1 + 0.25 + 0.25 = 1.5 and succeeds.
    keeper.m_dMyPlayerBaseData.CatchBallRangeSqr = 0.25f;

    EXPECT_TRUE(Rules::GK_FacingCatchBall(&keeper, {-1.5f, 1.5f, -49.5f}));  // 1.22 m from the left hand
    EXPECT_FALSE(Rules::GK_FacingCatchBall(&keeper, {2.5f, 1.0f, -50.0f}));  // 2 m from the right hand
    // The first position is 2.5 m from the right hand and out of range, but the second is only
    // 0.01 + 0.04 = 0.05 squared, so either one suffices. At x = 1.1 it is 0.36, over 0.25, and
    // both fail.
    EXPECT_TRUE(Rules::GK_PushOrPickBall(&keeper, {3.0f, 1.0f, -50.0f}, {0.6f, 1.2f, -50.0f}));  // a step ago
    EXPECT_FALSE(Rules::GK_PushOrPickBall(&keeper, {3.0f, 1.0f, -50.0f}, {1.1f, 1.0f, -50.0f}));
    ASSERT_EQ(MatchState::Current().body.m_dDataRelativeToBody.Length(), 4);

    // In the replay the hands are elsewhere, but the answers come back in their order.
    body.leftHandCenter->GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    body.rightHandCenter->GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    MatchState::Current().pitchReplay.isPlayingBack = true;
    // Playback starts from this index, so it must be rewound to 0 or the first answer read would
    // not be the first one recorded.
    MatchState::Current().body.m_dBoolDataRelativeToBodyIndex = 0;
    // The balls are at the origin and the hands 30 m away, so measuring would refuse all four;
    // each true can only come from the record.
    EXPECT_TRUE(Rules::GK_FacingCatchBall(&keeper, {}));
    EXPECT_FALSE(Rules::GK_FacingCatchBall(&keeper, {}));
    EXPECT_TRUE(Rules::GK_PushOrPickBall(&keeper, {}, {}));
    EXPECT_FALSE(Rules::GK_PushOrPickBall(&keeper, {}, {}));
    // Reading back adds nothing: still four entries, so another replay would find the same
    // sequence.
    EXPECT_EQ(MatchState::Current().body.m_dDataRelativeToBody.Length(), 4);
}

}  // namespace
