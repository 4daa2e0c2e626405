// The side's shot decisions: the computer's aim by skill, the clear-line test, the user's stick
// turned by the sector rules, and the shot's velocity and telegram.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/roles/backline/BacklineRoles.h"
#include "game/roles/forward/ForwardRoles.h"
#include "tests/game/team/TeamFixture.h"

namespace {

using engine::Vector3;

// Sets players and ball at known points, calls the side's shot methods directly and compares the
// results with angles and distances worked out from the pitch geometry. The aim is shared state:
// GetShootTargetDependCapacity and CanShoot leave it in MatchState::Current().team.ShootTarget,
// and the tests read it from there. Random draws are logged in range.randomFloat, so a test takes
// the list's length before a call and again after it to count what the call used. Positions must
// be set before the call, because the answers depend on where the keeper, the opponents, the
// shooter and the ball stand. Blue attacks +z and red attacks -z, so expected angles for red are
// blue's turned by 180 degrees.
class SoccerTeamShotsTest : public TeamTest {
protected:
    // The direction angle from a point to another, 0 to 360 from +z toward +x.
    static float Toward(const Vector3& from, float x, float z) {
        // The arguments go in as x, then z, so that 0 points along +z and 90 along +x. This
        // matches the sine for x and cosine for z checked in ShotAngle.
        const float a = std::atan2(x - from.x, z - from.z) * MathCal::RadToDeg;
        // atan2 gives -180 to 180. A point to the left, at -46.3 say, becomes 313.7, the range in
        // which the arcs are compared.
        return a < 0.0f ? a + 360.0f : a;
    }
    // Whether the angle lies on the arc from low up to high, through 360 when high is the smaller.
    static bool OnArc(float angle, float low, float high) {
        // Both ends count as on the arc. From 350 to 20, 355 passes the first test and 10 the
        // second, while 30 fails both.
        return low <= high ? angle >= low && angle <= high : angle >= low || angle <= high;
    }
    // The shot angle the side's rule gives the shooter at `at` for the stick angle.
    float ShotAngle(SoccerTeam* side, MyPlayerBase& shooter, const Vector3& at, float stick) {
        Place(shooter, at);
        Vector3 dir;
        // GetShootDir overwrites this with the angle it chose, so after the call it no longer
        // holds the stick, and the sine and cosine checks tie the direction to the chosen angle.
        float angle = stick;
        const Vector3 result = side->GetShootDir(&shooter, dir, angle);
        EXPECT_EQ(result, dir);
        EXPECT_NEAR(dir.x, std::sin(angle * MathCal::DegToRad), 1e-5f);
        EXPECT_NEAR(dir.z, std::cos(angle * MathCal::DegToRad), 1e-5f);
        return angle;
    }
};

// Distances from the pitch centre: kEdge to the side edge in x, kLine to the goal line in z, and
// kPost to a goal post in x. A change of sign gives the opposite side or end.
constexpr float kEdge = 34.06583f;
constexpr float kLine = 52.55745f;
constexpr float kPost = 3.68694f;

TEST_F(SoccerTeamShotsTest, TheAimOfNoSkillIsWideOfAPostAndOfFullSkillOffCentreAwayFromTheKeeper) {
    MyPlayerBase& keeper = Of(blue, 0);  // red attacks the blue goal
    // The ball's centre cannot be lower than one radius above the foot of the post, so this is the
    // floor for the aim's height.
    const float lowest = pitch->Ball()->BRadius() + red->OpponentsGoal()->LeftPost().y;
    struct Case {
        float skill;
        float keeperX;
        float low, high;  // |x| band, and the sign of x (0 for either)
        float sign;
        int draws;
    };
    // With no skill the aim starts at 3.8, beyond the post at 3.687, on either side, and takes
    // five draws. With full skill it takes four, and its side is opposite the keeper's: a keeper
    // at x = 1 gives a negative x. A keeper exactly in the middle also gives a negative x.
    for (const Case c : {Case{0.0f, 1.0f, 3.8f, 5.0f, 0.0f, 5}, Case{1.0f, 1.0f, 2.1f, 3.8f, -1.0f, 4},
                         Case{1.0f, -1.0f, 2.1f, 3.8f, 1.0f, 4}, Case{1.0f, 0.0f, 2.1f, 3.8f, -1.0f, 4}}) {
        Place(keeper, {c.keeperX, 0.0f, -51.0f});
        // The aim is random, so one call could land in the band by luck; forty make a wrong range
        // likely to show.
        for (int i = 0; i < 40; ++i) {
            const int before = MatchState::Current().range.randomFloat.Length();
            red->GetShootTargetDependCapacity(c.skill);
            const Vector3 aim = MatchState::Current().team.ShootTarget;
            EXPECT_EQ(MatchState::Current().range.randomFloat.Length() - before, c.draws);
            EXPECT_GE(std::fabs(aim.x), c.low) << c.skill;
            EXPECT_LE(std::fabs(aim.x), c.high) << c.skill;
            if (c.sign != 0.0f) {
                EXPECT_GT(aim.x * c.sign, 0.0f) << "keeper at " << c.keeperX;
            }
            EXPECT_FLOAT_EQ(aim.z, red->OpponentsGoal()->Center().z);
            EXPECT_GE(aim.y, lowest);
            EXPECT_LE(aim.y, 3.010133f);
        }
    }
}

TEST_F(SoccerTeamShotsTest, ALineIsBlockedOnlyByAnOpponentBetweenItsEndsAlongZAndNearIt) {
    // At z = 500 the whole side is beyond every line tested, so only the one opponent moved in the
    // loop can block.
    PlaceAll(blue, {0.0f, 0.0f, 500.0f});
    MyPlayerBase& opponent = Of(blue, 5);
    const Vector3 from{0.0f, 0.1f, 0.0f};
    struct Case {
        const char* name;
        Vector3 target;
        Vector3 opponentAt;
        bool safe;
    };
    // The 0.69 and 0.71 rows sit either side of the 0.7 m clearance. On the slanted line the
    // offset must be square to it: 0.3536 in both x and z from the midpoint (10, -10) is 0.5 m
    // across, and 0.7071 in both is 1 m.
    const Case cases[] = {
        {"a target 0.3 m away is safe on top of him", {0.3f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}, true},
        {"on the line between the ends", {0.0f, 0.0f, -20.0f}, {0.0f, 0.0f, -10.0f}, false},
        {"0.69 m off the line", {0.0f, 0.0f, -20.0f}, {0.69f, 0.0f, -10.0f}, false},
        {"0.71 m off the line", {0.0f, 0.0f, -20.0f}, {0.71f, 0.0f, -10.0f}, true},
        {"beyond the target along z", {0.0f, 0.0f, -20.0f}, {0.0f, 0.0f, -20.5f}, true},
        {"behind the start along z", {0.0f, 0.0f, -20.0f}, {0.0f, 0.0f, 0.5f}, true},
        {"a slanted line, 0.5 m across it", {20.0f, 0.0f, -20.0f}, {10.0f + 0.3536f, 0.0f, -10.0f + 0.3536f}, false},
        {"a slanted line, 1 m across it", {20.0f, 0.0f, -20.0f}, {10.0f + 0.7071f, 0.0f, -10.0f + 0.7071f}, true},
    };
    for (const Case& c : cases) {
        Place(opponent, c.opponentAt);
        EXPECT_EQ(red->isShootSafeFromAllOpponents(from, c.target, 0.7f), c.safe) << c.name;
    }
}

TEST_F(SoccerTeamShotsTest, AShotTriesTenAimsAndKeepsTheLastOneDrawn) {
    MyPlayerBase& shooter = Of(red, 9);
    HoldBallAt(*pitch, {0.0f, 0.1f, -30.0f});
    // Eleven opponents a metre apart across the mouth block every aim.
    for (int i = 0; i < 11; ++i) Place(Of(blue, i), {static_cast<float>(i) - 5.0f, 0.0f, -45.0f});
    // Full skill fixes the cost of an aim at four draws, so the totals below can be read as
    // numbers of tries.
    shooter.m_dMyPlayerBaseData.m_pPlayerCapacity.ShootPrecise = 1.0f;
    int before = MatchState::Current().range.randomFloat.Length();
    EXPECT_FALSE(red->CanShoot(&shooter));
    // Ten tries of four draws make 40, so the search stops after ten even though none of them was
    // clear.
    EXPECT_EQ(MatchState::Current().range.randomFloat.Length() - before, 10 * 4);
    const RecordedList<float>& draws = MatchState::Current().range.randomFloat;
    // The aim's x is the third of its four draws, second from the end of the log. Matching the
    // newest one shows that a refused shot still leaves its last aim in the shared state.
    EXPECT_FLOAT_EQ(MatchState::Current().team.ShootTarget.x, *draws.At(draws.Length() - 2));

    PlaceAll(blue, {0.0f, 0.0f, 500.0f});
    before = MatchState::Current().range.randomFloat.Length();
    EXPECT_TRUE(red->CanShoot(&shooter));
    // Four draws mean that the first clear aim is taken and no further one is tried.
    EXPECT_EQ(MatchState::Current().range.randomFloat.Length() - before, 4);
    EXPECT_GE(std::fabs(MatchState::Current().team.ShootTarget.x), 2.1f);
}

TEST_F(SoccerTeamShotsTest, AnArcRunsUpwardFromItsFirstAngleAndThroughNoughtWhenItsLastIsSmaller) {
    struct Case {
        float angle, from, to;
        bool between;
    };
    // Both ends belong to the arc, as 10 and 30 show. From 350 to 20 it passes through 0, so 355
    // and 10 are inside and 340 and 30 are outside.
    for (const Case c : {Case{20, 10, 30, true}, Case{10, 10, 30, true}, Case{30, 10, 30, true}, Case{5, 10, 30, false},
                         Case{40, 10, 30, false}, Case{355, 350, 20, true}, Case{10, 350, 20, true},
                         Case{340, 350, 20, false}, Case{30, 350, 20, false}}) {
        EXPECT_EQ(SoccerTeam::isBetweenAngle(c.angle, c.from, c.to), c.between) << c.angle << " " << c.from << " " << c.to;
    }
}

// The blue side attacks +z: its own half is z < 0, its left is -x.
TEST_F(SoccerTeamShotsTest, InHisOwnHalfTheStickIsSentOverTheWiderArcOfItsRow) {
    MyPlayerBase& shooter = Of(blue, 9);
    const Vector3 at{0.0f, 0.0f, -20.0f};
    // From (0, -20) these come to about 59.6 for A1, 25.2 for A2 and 15.5 for A3. A5, A6 and A7
    // mirror them at 344.5, 334.9 and 300.4.
    const float A1 = Toward(at, kEdge, 0), A2 = Toward(at, kEdge, kLine), A3 = Toward(at, 20.1f, kLine);
    const float A4 = Toward(at, 0, kLine), A5 = Toward(at, -20.1f, kLine), A6 = Toward(at, -kEdge, kLine);
    const float A7 = Toward(at, -kEdge, 0);
    EXPECT_FLOAT_EQ(A4, 0.0f);
    // The back point P halves the arc behind him from A1 round to A7.
    const float P = A1 + (A7 - A1) / 2.0f;
    struct Case {
        const char* name;
        float stick, low, high;
    };
    // A stick at 340 lies between A6 (334.9) and A4 (0), and its shot may go anywhere from A6
    // through 0 to A3 (15.5). That arc has a low end above its high end, which OnArc handles.
    const Case cases[] = {
        {"between A1 and A2", 80.0f, A4, A1},   {"between A2 and A4", 10.0f, A5, A2},
        {"between A4 and A6", 340.0f, A6, A3},  {"between A6 and A7", 310.0f, A7, A4},
        {"exactly at P", P, A7, A5}, {"between P and A1", 120.0f, A3, A1},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 20; ++i) {
            const float angle = ShotAngle(blue, shooter, at, c.stick);
            EXPECT_TRUE(OnArc(angle, c.low, c.high)) << c.name << ": " << angle;
        }
    }
}

TEST_F(SoccerTeamShotsTest, InTheOpponentsHalfAStickAtGoalStandsAndOneAwayGoesBetweenALandmarkPair) {
    struct Side {
        SoccerTeam* team;
        float sign;  // the left-region table's points times this
    };
    for (const Side side : {Side{blue, 1.0f}, Side{red, -1.0f}}) {
        MyPlayerBase& shooter = Of(side.team, 9);
        const Vector3 at{0.0f, 0.0f, 20.0f * side.sign};
        // Both x and z are multiplied by the sign, which turns the landmarks half round the centre
        // spot, so left and right stay those of a player facing the goal he attacks. The left post
        // is at 353.5 for blue and 173.5 for red.
        const auto toward = [&](float x) { return Toward(at, side.sign * x, side.sign * kLine); };
        const float a = toward(-kEdge), B = toward(-kPost), w = toward(0.0f), D = toward(kPost), b = toward(kEdge);
        // Straight back from a shooter at x = 0 splits the back arc: behind him and to his left goes
        // between the left corner and the left post, to his right between the right post and corner.
        const float back = side.sign > 0.0f ? 180.0f : 0.0f;
        struct Case {
            const char* name;
            float stick, low, high;
            bool unchanged;
        };
        const Case cases[] = {
            {"inside the mouth", w + 1.0f, 0, 0, true},
            {"just wide of the left post", B - 2.0f, B, w, false},
            {"just wide of the right post", D + 2.0f, w, D, false},
            {"back and to his left", back + 45.0f, a, B, false},
            {"back and to his right", back - 45.0f, D, b, false},
        };
        for (const Case& c : cases) {
            // For red, back is 0, so the stick to his right is -45 and has to become 315 before it
            // is passed on.
            const float stick = c.stick < 0.0f ? c.stick + 360.0f : c.stick >= 360.0f ? c.stick - 360.0f : c.stick;
            const float angle = ShotAngle(side.team, shooter, at, stick);
            if (c.unchanged) {
                // A stick already inside the mouth must come back exactly as given, so its low and
                // high are unused zeros.
                EXPECT_FLOAT_EQ(angle, stick) << c.name;
            } else {
                EXPECT_TRUE(OnArc(angle, c.low, c.high)) << c.name << ": " << angle << " sign " << side.sign;
            }
        }
    }
}

TEST_F(SoccerTeamShotsTest, TheUsersShotGoesWhereTheStickLeavesThePitchOrAtTheGoalFromOffIt) {
    MyPlayerBase& shooter = Of(blue, 9);
    const float speed = PlayerCapacitySteeringClass::GetMaxShootSpeed(shooter.Capacity().ShootPower);
    struct Case {
        const char* name;
        Vector3 ball;
        Vector3 stick;
        Vector3 aimedAt;  // flat
    };
    // From z = 30 a diagonal stick meets the goal line after 22.557 m, at x = 22.557, before it
    // can reach the side edge at 34.07. From z = 60 the ball is already past the goal line, and
    // the aim is the middle of the goal.
    const Case cases[] = {
        {"along the stick", {0.0f, 0.1f, 30.0f}, {1.0f, 0.0f, 1.0f}, {22.55745f, 0.0f, 52.55745f}},
        {"from off the pitch", {0.0f, 0.1f, 60.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 52.55745f}},
    };
    for (const Case& c : cases) {
        HoldBallAt(*pitch, c.ball);
        const Vector3 velocity = blue->MyTeamGetShootSpeed(&shooter, c.stick);
        // The flat part of the velocity alone carries the full shooting speed; any lift in y comes
        // on top of it.
        const Vector3 expected = (c.aimedAt - c.ball).Flat().Normalized() * speed;
        EXPECT_NEAR(velocity.x, expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(velocity.z, expected.z, 1e-3f) << c.name;
        EXPECT_GE(velocity.y, 0.0f) << c.name;
    }
}

TEST_F(SoccerTeamShotsTest, AShotKicksTheBallAndTellsEveryPlayer) {
    RecordingState<CenterBack> redBack;
    RecordingState<CenterForward> blueForward;
    // One listener is a teammate of the kicker and the other an opponent, so the telegram is seen
    // to reach both sides.
    Listen(Of(red, 2), redBack);
    Listen(Of(blue, 9), blueForward);
    HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
    red->ShootBall({1.0f, 2.0f, -20.0f}, 0.0f, Of(red, 9).ID());
    // The velocity is compared exactly: the kick passes it to the ball unchanged.
    EXPECT_EQ(pitch->Ball()->GetVelocity(), (Vector3{1.0f, 2.0f, -20.0f}));
    // A list of one entry, read straight after the call, shows that the telegram arrives once and
    // before ShootBall returns.
    EXPECT_EQ(redBack.received, std::vector<MessageType>{MessageType::Msg_HasShoot});
    EXPECT_EQ(blueForward.received, std::vector<MessageType>{MessageType::Msg_HasShoot});
    // The sender is the id given to ShootBall, so a listener can tell who shot.
    EXPECT_EQ(blueForward.senders, std::vector<int>{Of(red, 9).ID()});
}

}  // namespace
