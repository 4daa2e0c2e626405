/*
 * Pins down the boundaries that decide whether the ball is in play and whether a goal is scored,
 * together with the sizes, centres and random positions of regions. Most cases sit just on either
 * side of a limit, so a changed margin, or a strict comparison swapped for an inclusive one, makes
 * a test fail. The pitch and goal are built from the GameRegion values, while many of the expected
 * coordinates are written out as numbers and have to follow if those values change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "tests/game/match/pitch/FreshMatchState.h"

using engine::Vector3;

namespace {

const Region& PlayingArea() {
    // Built on the first call, from inside a test, and so after the start-up initialization of the
    // GameRegion values.
    static const Region area(GameRegion::pitchLeftBottom, GameRegion::pitchRightTop);
    return area;
}

// The right goal as the match builds it: from the goal line 2.75 m back into the net.
Goal RightGoal() {
    // The two corners span the goal box: the y of the second is the crossbar height, and its z is
    // the back of the net. The last argument is the goal line.
    return Goal({-GameRegion::goalXEdge, 0.0f, GameRegion::pitchRightTop.z},
                {GameRegion::goalXEdge, GameRegion::goalYEdge, GameRegion::pitchRightTop.z + GameRegion::goalZposDis},
                GameRegion::rightGoalFacing, GameRegion::pitchRightTop.z);
}

TEST(RegionTest, BallInPlayAllowsTheMarginsBeyondTheLines) {
    struct Case {
        Vector3 ball;
        bool inPlay;
    };
    // The touchline is at x 34.06583 and the end line at z 52.55745. The margins differ: 0.134 m
    // beyond the touchline is still in play, while 0.113 m beyond the end line (52.67) is already
    // out.
    const Case cases[] = {
        {{34.2f, 0.1f, 0.0f}, true},     // 0.134 m beyond the touchline
        {{34.24f, 0.1f, 0.0f}, false},
        {{-34.2f, 0.1f, 0.0f}, true},
        {{-34.24f, 0.1f, 0.0f}, false},
        {{0.0f, 0.1f, 52.66f}, true},
        {{0.0f, 0.1f, 52.67f}, false},
        {{0.0f, 0.1f, -52.66f}, true},
        {{0.0f, 0.1f, -52.67f}, false},
        {{34.06583f, 5.0f, 52.55745f}, true},  // on the lines, at any height
    };
    for (const Case& c : cases) EXPECT_EQ(PlayingArea().Inside(c.ball), c.inPlay) << c.ball;
}

TEST(RegionTest, PlainInsideIsStrictAndHalfsizeShrinksByAQuarter) {
    const Region r(0.0f, 8.0f, 0.0f, 4.0f);
    const Vector3 onEdge{8.0f, 0.0f, 2.0f};
    EXPECT_FALSE(r.Inside(onEdge, Region::normal));
    // Without a modifier the check is the one with margins used for the ball, so the same edge
    // point counts as inside.
    EXPECT_TRUE(r.Inside(onEdge));
    EXPECT_TRUE(r.Inside({7.9f, 0.0f, 2.0f}, Region::normal));
    // Each side moves in by a quarter of the size: x 0 to 8 becomes 2 to 6, and z 0 to 4 becomes 1
    // to 3. The comparison stays strict, so x 6 and z 1 are outside.
    EXPECT_FALSE(r.Inside({6.0f, 0.0f, 2.0f}, Region::halfsize));
    EXPECT_TRUE(r.Inside({5.9f, 0.0f, 2.0f}, Region::halfsize));
    EXPECT_FALSE(r.Inside({4.0f, 0.0f, 1.0f}, Region::halfsize));
}

TEST(RegionTest, ConstructionFormsAndSizes) {
    // Corners given the wrong way round still give a non-negative size.
    const Region swapped(Vector3{-2.0f, 1.0f, 10.0f}, Vector3{6.0f, 3.0f, 4.0f});
    // Height is the extent along z (10 - 4) and width the extent along x (6 + 2). The centre has y
    // 0 whatever the corners' heights.
    EXPECT_EQ(swapped.Height(), 6.0f);
    EXPECT_EQ(swapped.Width(), 8.0f);
    EXPECT_EQ(swapped.Center(), (Vector3{2.0f, 0.0f, 7.0f}));
    EXPECT_EQ(swapped.ID(), -1);
    EXPECT_EQ(swapped.Length(), 8.0f);
    EXPECT_EQ(swapped.Breadth(), 6.0f);

    // The plain numbers come in the order left, right, bottom, top, id.
    const Region withId(-1.0f, 1.0f, -3.0f, 3.0f, 7);
    EXPECT_EQ(withId.ID(), 7);
    EXPECT_EQ(withId.Top(), 3.0f);
    EXPECT_EQ(withId.Bottom(), -3.0f);
    EXPECT_EQ(withId.Left(), -1.0f);
    EXPECT_EQ(withId.Right(), 1.0f);
}

TEST(RegionTest, RandomPositionLiesInsideAndIsRecorded) {
    engine::Clock::SetSource(std::make_unique<engine::CountingTickSource>(3));
    const FreshMatchState fresh;
    const Region r(-5.0f, 5.0f, 10.0f, 20.0f);
    for (int i = 0; i < 100; ++i) {
        const Vector3 p = r.GetRandomPosition();
        ASSERT_TRUE(p.x >= -5.0f && p.x <= 5.0f && p.z >= 10.0f && p.z <= 20.0f && p.y == 0.0f) << p;
    }
    // Each position takes two recorded float draws, one for x and one for z, so 100 positions
    // leave 200 entries for a replay to read.
    EXPECT_EQ(MatchState::Current().range.randomFloat.Length(), 200);
    engine::Clock::SetSource(nullptr);
}

TEST(GoalTest, ScoredBoundsIncludeThePostsAndCrossbarButNotAFloor) {
    const Goal goal = RightGoal();
    struct Case {
        Vector3 ball;
        bool scored;
    };
    // The box is inclusive on its limits: x up to 3.68694 either way, y up to 2.440747, and z from
    // 52.55745 to 52.55745 + 2.75 = 55.30745.
    const Case cases[] = {
        {{0.0f, -5.0f, 53.0f}, true},  // no lower height bound
        {{0.0f, 2.440747f, 53.0f}, true},
        {{0.0f, 2.45f, 53.0f}, false},
        {{3.68694f, 1.0f, 53.0f}, true},
        {{-3.68694f, 1.0f, 53.0f}, true},
        {{3.69f, 1.0f, 53.0f}, false},
        {{0.0f, 1.0f, 52.55745f}, true},  // on the goal line
        {{0.0f, 1.0f, 52.5f}, false},
        {{0.0f, 1.0f, GameRegion::pitchRightTop.z + GameRegion::goalZposDis}, true},  // the back of the net
        {{0.0f, 1.0f, 55.4f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(goal.Scored(c.ball), c.scored) << c.ball;
}

TEST(GoalTest, CentreIsTheMiddleOfTheMouthOnTheGoalLine) {
    const Goal goal = RightGoal();
    // The centre stays on the goal line instead of halfway into the net, at half the crossbar
    // height.
    EXPECT_EQ(goal.Center(), (Vector3{0.0f, GameRegion::goalYEdge * 0.5f, 52.55745f}));
    EXPECT_EQ(goal.Facing(), (Vector3{0.0f, 0.0f, -1.0f}));
    EXPECT_EQ(goal.GoalFaceZPos(), 52.55745f);
    EXPECT_EQ(goal.LeftPost().x, -GameRegion::goalXEdge);
    // The posts keep the corners passed in, so the right one lies at the back of the net, not on
    // the goal line.
    EXPECT_EQ(goal.RightPost().z, 52.55745f + 2.75f);
    EXPECT_EQ(goal.NumGoalsScored(), 0);
}

}  // namespace
