// The keeper's questions: whether a team-mate covers the attacker, how deep the ball is in the
// long-ball zone, whether he runs for the ball himself, whom he kicks to, and where he meets a ball
// within a height band.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/GlobalDefine.h"
#include "tests/game/behaviours/KeeperFixture.h"

namespace {

using engine::Vector3;

class GoalKeeperQueriesTest : public KeeperTest {
protected:
    GoalKeeper& RedKeeper() { return *static_cast<GoalKeeper*>(Red().GetMembers()[0]); }
    MyPlayerBase& Mate() { return *Blue().GetMembers()[5]; }
    void Place(MyPlayerBase& player, const Vector3& at) { player.Body()->SetToDestation(at); }
    static int IndexOf(const SoccerTeam& team, const MyPlayerBase* member) {
        const auto& members = team.GetMembers();
        return static_cast<int>(std::find(members.begin(), members.end(), member) - members.begin());
    }
};

// Blue's own penalty area runs from the goal line to z = -35.97899, x within +-20.1.
TEST_F(GoalKeeperQueriesTest, ATeamMateCoversTheAttacker) {
    struct Case {
        Vector3 attacker;
        Vector3 mate;
        bool covered;
        const char* why;
    };
    const Case cases[] = {
        {{0, 0, -20}, {0, 0, -10.01f}, true, "upfield but within 10 m"},
        {{0, 0, -20}, {0, 0, -10}, false, "upfield and exactly 10 m away"},
        {{0, 0, -20}, {11, 0, -20}, true, "inside the ellipse across"},
        {{0, 0, -20}, {12, 0, -20}, false, "on the ellipse across"},
        {{0, 0, -20}, {0, 0, -37}, true, "in the penalty area"},
        {{0, 0, -20}, {19, 0, -50}, true, "anywhere in the penalty area"},
        {{-15, 0, -40}, {-15, 0, -30}, false, "attacker in the area, exactly 10 m"},
        {{-15, 0, -40}, {-15, 0, -30.01f}, true, "attacker in the area, within 10 m"},
        {{-15, 0, -38}, {-15, 0, -27}, false, "attacker in the area: the ellipse does not count"},
    };
    for (const Case& c : cases) {
        Place(Mate(), c.mate);
        EXPECT_EQ(Keeper().IsThereHasDefendPlayer(c.attacker), c.covered) << c.why;
    }
}

TEST_F(GoalKeeperQueriesTest, TheLongBallZoneRunsFromTheThirdsEdgeToTheLongBallEdge) {
    struct Case {
        bool rightHalf;
        float z;
        bool inZone;
        float kadio;
    };
    const Case cases[] = {
        {true, 16.5f, true, 0.0f},     {true, 35.2753f, true, 1.0f}, {true, 25.88765f, true, 0.5f},
        {true, 35.3f, false, -1.0f},   {true, 16.4f, false, -1.0f},  {false, -16.5f, true, 0.0f},
        {false, -35.2753f, true, 1.0f}, {false, -35.3f, false, -1.0f}, {false, 16.5f, false, -1.0f},
    };
    for (const Case& c : cases) {
        Ball().SetPosition({0.0f, 0.1f, c.z});
        float kadio = -1.0f;
        GoalKeeper& keeper = c.rightHalf ? RedKeeper() : Keeper();
        EXPECT_EQ(keeper.IsBallInLongPlace(kadio), c.inZone) << c.z;
        EXPECT_NEAR(kadio, c.kadio, 1e-5f) << c.z;
    }
}

// The keeper is 5 m from a still ball; who else is as near decides.
TEST_F(GoalKeeperQueriesTest, HeRunsForASlowBallNobodyIsNearer) {
    Keeper().Body()->SetToDestation({0, 0, -50});
    Ball().SetPosition({0, 0, -45});
    MyPlayerBase& attacker = *Red().GetMembers()[9];
    ASSERT_EQ(Red().GetControllingPlayer(), &attacker);
    struct Case {
        Vector3 mate;
        Vector3 attacker;
        bool runs;
        const char* why;
    };
    const Case cases[] = {
        {{-15, 0, 30}, {0, 0, 30}, true, "nobody near"},
        {{5, 0, -45}, {0, 0, 30}, true, "a team-mate as near does not stop him"},
        {{4.99f, 0, -45}, {0, 0, 30}, false, "a team-mate nearer"},
        {{-15, 0, 30}, {0, 0, -40}, false, "the attacker as near"},
        {{-15, 0, 30}, {0, 0, -39.99f}, true, "the attacker farther"},
    };
    for (const Case& c : cases) {
        Place(Mate(), c.mate);
        Place(attacker, c.attacker);
        EXPECT_EQ(Keeper().CanGoalKeeperRunToChaseBall(), c.runs) << c.why;
    }
    // Without a controller the opponents' outfield member nearest the ball is the attacker.
    Place(Mate(), {-15, 0, 30});
    Red().LostControl();
    Place(*Red().GetMembers()[4], {0, 0, -41});
    EXPECT_FALSE(Keeper().CanGoalKeeperRunToChaseBall());
    Place(*Red().GetMembers()[4], {0, 0, 30});
    EXPECT_TRUE(Keeper().CanGoalKeeperRunToChaseBall());
    // Faster than 10 m/s it is not his to run for.
    Ball().SetVelocity({10.1f, 0, 0});
    EXPECT_FALSE(Keeper().CanGoalKeeperRunToChaseBall());
}

// The long kick goes to one of the last four members, the goal kick to one of the last three, and
// never to the keeper, even in a reduced side.
TEST_F(GoalKeeperQueriesTest, HisReceiverIsOneOfTheLastMembersNeverHimself) {
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        MyPlayerBase* receiver = nullptr;
        EXPECT_TRUE(Keeper().GetGKIsLongPass(receiver));
        drawn.insert(IndexOf(Blue(), receiver));
    }
    EXPECT_EQ(drawn, (std::set<int>{7, 8, 9, 10}));
    drawn.clear();
    for (int i = 0; i < 60; ++i) drawn.insert(IndexOf(Blue(), Keeper().DrawReceiverAmongTheLast(3)));
    EXPECT_EQ(drawn, (std::set<int>{8, 9, 10}));

    std::vector<MyPlayerBase*>& members = Blue().GetMembers();
    const std::vector<MyPlayerBase*> all = members;
    members.resize(3);
    drawn.clear();
    for (int i = 0; i < 60; ++i) {
        MyPlayerBase* receiver = nullptr;
        Keeper().GetGKIsLongPass(receiver);
        drawn.insert(IndexOf(Blue(), receiver));
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
    members.resize(1);
    MyPlayerBase* receiver = members[0];
    EXPECT_TRUE(Keeper().GetGKIsLongPass(receiver));
    EXPECT_EQ(receiver, nullptr);
    members = all;
}

// Where he meets a ball within a height band, for a keeper at (0, 0, -50).
TEST_F(GoalKeeperQueriesTest, TheMeetingPointOnTheBallsTrackInTheBand) {
    Keeper().Body()->SetToDestation({0, 0, -50});
    Vector3 at{99, 99, 99};
    const auto closest = [&](float low, float high) {
        return Keeper().GetGKClosestPositionToBall(Ball().GetPosition(), Ball().GetVelocity(), low, high, at);
    };
    // A ground ball rolling across in front of him: the point of its track straight ahead of him.
    Shoot({-10, 0.1f, -47}, {20, 0, 0});
    ASSERT_TRUE(closest(-0.1f, 0.5f));
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, -47.0f, 1e-4f);
    EXPECT_EQ(at.y, 0.0f);
    // A track that starts and ends outside his area but crosses it is not his.
    Shoot({-30, 0.1f, -45}, {25, 0, 0});
    EXPECT_FALSE(closest(-0.1f, 0.5f));
    // A falling ball already below the band.
    Shoot({0, 0.4f, -45}, {0, -1, -5});
    EXPECT_FALSE(closest(0.5f, 1.8f));
    // A ball that never rises into the band.
    Shoot({0, 0.1f, -45}, {0, 2, -5});
    EXPECT_FALSE(closest(1.0f, 2.38f));

    // A ball rising through the band and leaving it above: the first stretch below the band's top
    // and the second after it comes down again. The nearer to him wins.
    const Vector3 from{0, 0.1f, -38};
    const Vector3 velocity{0, 8, -12};
    Shoot(from, velocity);
    const float g = GlobalDefine::g;
    const float leaves = (velocity.y - std::sqrt(velocity.y * velocity.y - 2 * g * (1.7f - from.y))) / g;
    const float returns = (velocity.y + std::sqrt(velocity.y * velocity.y - 2 * g * (1.7f - from.y))) / g;
    const Vector3 first = Ball().GetBallFuturePosition(leaves);
    const Vector3 second = Ball().GetBallFuturePosition(returns);
    ASSERT_GT(first.z, second.z);
    Keeper().Body()->SetToDestation({0, 0, first.z - 0.5f});
    ASSERT_TRUE(closest(-0.1f, 1.7f));
    EXPECT_NEAR(at.z, first.z, 1e-3f);
    Keeper().Body()->SetToDestation({0, 0, second.z + 0.5f});
    ASSERT_TRUE(closest(-0.1f, 1.7f));
    EXPECT_NEAR(at.z, second.z, 1e-3f);
}

}  // namespace
