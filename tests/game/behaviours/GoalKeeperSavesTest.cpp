// Shots at blue's keeper on his home point, in a match on a seeded clock: which he lets go, which
// technique he takes, where he steps in, and when his hands meet the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/behaviours/goalkeeper/GoalKeeperSaveTechniques.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/MathCal.h"
#include "game/match/pitch/MatchState.h"
#include "tests/game/behaviours/KeeperFixture.h"

namespace {

using engine::Vector3;
using T = PickBallTypes;
namespace K = GoalKeeperStates;

class GoalKeeperSavesTest : public KeeperTest {
protected:
    // The shot told to him as a shooter's side tells it.
    void ShotAtHim(const Vector3& from, const Vector3& velocity) {
        Shoot(from, velocity);
        Tell(MessageType::Msg_HasShoot);
    }
    // The shot's velocity from `from` toward `to` at that ground speed, and vertical speed vy.
    static Vector3 Toward(const Vector3& from, const Vector3& to, float speed, float vy) {
        Vector3 velocity = (to - from).Flat().Normalized() * speed;
        velocity.y = vy;
        return velocity;
    }
    bool Saved() const { return LastEvent("save") != nullptr; }
};

// A shot that will cross his line more than 6 m from the centre or higher than 3.743997 m he lets
// go; just inside, he goes for it.
TEST_F(GoalKeeperSavesTest, HeLetsGoABallWideOrHighOfHisGoal) {
    struct Case {
        Vector3 to;
        float vy;
        bool saves;
        const char* why;
    };
    const Vector3 from{0, 0.1f, -38};
    const Case cases[] = {
        {{6.5f, 0, kGoalLineZ}, 0, false, "6.5 m wide"},
        {{5.5f, 0, kGoalLineZ}, 0, true, "5.5 m wide"},
        {{0.5f, 0, kGoalLineZ}, 9.5f, false, "over 3.743997 m"},
        {{0.5f, 0, kGoalLineZ}, 7.0f, true, "under the bar"},
    };
    for (const Case& c : cases) {
        PutKeeperHome();
        Shoot(from, Toward(from, c.to, 20.0f, c.vy));
        Vector3 atLine;
        Vector3 lineVelocity;
        float time = 0.0f;
        ASSERT_TRUE(Ball().GetPositionAndVelocityAppointZPos(kGoalLineZ, atLine, lineVelocity, time)) << c.why;
        Tell(MessageType::Msg_HasShoot);
        if (c.saves) {
            EXPECT_EQ(KeeperState(), K::GK_PushAndPickBall::GetInstance()) << c.why << ", crossing at " << atLine.x
                                                                           << ", " << atLine.y;
        } else {
            EXPECT_EQ(Keeper().GetFSM()->GetPreState(), K::TeamDefending::GetInstance()) << c.why;
            EXPECT_EQ(KeeperState(), K::DefendLeft::GetInstance()) << c.why;
        }
    }
}

// Shots straight down the pitch at his goal: whatever the technique, his hands meet the ball within
// one logic step of its reaching his line.
TEST_F(GoalKeeperSavesTest, HisTouchComesWithinAStepOfTheBallsArrival) {
    struct Shot {
        float x;
        float height;
        float speed;
        T technique;
    };
    // The ball flies from 15.5 m out to reach his line at that height.
    const Shot shots[] = {
        {0.0f, 0.1f, 16.0f, T::PickUpLowBall},      {0.3f, 1.2f, 14.0f, T::PickUpMiddleBall},
        {-1.6f, 0.1f, 22.0f, T::PushLeftDownBall},  {1.6f, 0.1f, 22.0f, T::PushRightDownBall},
        {-1.8f, 1.8f, 18.0f, T::PushLeftUpBall},    {2.0f, 1.8f, 25.0f, T::PushRightUpBall},
        {0.4f, 2.1f, 12.0f, T::PickUpHighBall},      {0.4f, 2.3f, 20.0f, T::PushHighBall},
    };
    for (const Shot& s : shots) {
        PutKeeperHome();
        events.clear();
        const Vector3 from{s.x, 0.1f, -36};
        const float distance = from.z - kHome.z;
        const float t = (s.speed - std::sqrt(s.speed * s.speed - 2.0f * SoccerBall::drags * distance)) / SoccerBall::drags;
        const float vy = s.height <= 0.1f ? 0.0f : (s.height - from.y + GlobalDefine::g * t * t / 2.0f) / t;
        ShotAtHim(from, {0, vy, -s.speed});
        const std::string at = GoalKeeperSaveTechniques::NameOf(s.technique);
        EXPECT_EQ(Record().pickBallType, s.technique) << at << " reaching at " << Record().ballReachPos.y;
        Vector3 reach;
        Vector3 velocity;
        float time = 0.0f;
        ASSERT_TRUE(Ball().GetPositionAndVelocityAppointZPos(kHome.z, reach, velocity, time)) << at;
        const float arrival = MatchState::Current().clock.LogicTime + time;
        ASSERT_TRUE(RunUntil([this] { return Saved(); }, 3.0f)) << at;
        EXPECT_NEAR(LastEvent("save")->logicTime, arrival, kStep + 1e-3f) << at;
        EXPECT_EQ(LastEvent("save")->Text("technique"), at);
    }
}

// A ball rolling across in front of him toward his goal 5.5 m left of the centre, nearest him about
// 2.1 m away on his left: from near he dives; from the corner of his area, more than 25 m and more
// than a second away, he can run there, so he meets it low in front of him, stopping 1.4 m short of
// the nearest point of its track.
TEST_F(GoalKeeperSavesTest, AFarBallHeCanReachOnFootIsMetInFrontOfHim) {
    const Vector3 farFrom{19.9f, 0.1f, -36.2f};
    const Vector3 direction = (Vector3{-5.5f, 0, kGoalLineZ} - farFrom).Flat().Normalized();
    const Vector3 velocity = direction * 15.0f;
    ShotAtHim(farFrom + direction * 15.0f, velocity);
    ASSERT_EQ(KeeperState(), K::GK_PushAndPickBall::GetInstance());
    EXPECT_EQ(Record().pickBallType, T::PushLeftDownBall);

    PutKeeperHome();
    ASSERT_GT(Vector3::Distance(farFrom.Flat(), kHome), 25.0f);
    ShotAtHim(farFrom, velocity);
    ASSERT_EQ(KeeperState(), K::GK_PushAndPickBall::GetInstance());
    EXPECT_GT(Record().ballReachTime, 1.0f);
    EXPECT_EQ(Record().pickBallType, T::PickUpLowBall);
    loop->RunFrame();
    ASSERT_EQ(Record().catchBallCommonStatesCurrentState, CatchBallCommonStates::runToDestination);
    const Vector3 nearest = MathCal::GetPointAndLineSegmentIntersection(farFrom, farFrom + velocity * 10.0f, kHome);
    EXPECT_NEAR(Vector3::Distance(Record().runToDestination, kHome), Vector3::Distance(nearest, kHome) - 1.4f, 0.02f);
    EXPECT_EQ(Keeper().Body()->GetCurrentRunMode(), run_mode::Seek);
}

// A ball that has stopped coming (held still beside his line, stepped without the match) reaches
// him by the predictor but has no meeting point in the band; choosing again would find the same
// every step, so he goes back to positioning.
TEST_F(GoalKeeperSavesTest, ABallThatHasStoppedComingSendsHimBackToPositioning) {
    pitch->SetControlTeam(team_color::blue, Blue().GetMembers()[9]);
    ASSERT_EQ(KeeperState(), K::AttackRight::GetInstance());
    HoldBallAt(*pitch, {25, 0.1f, -51.6f});
    Ball().SetVelocity({0, 0, -0.05f});
    Tell(MessageType::Msg_HasShoot);
    ASSERT_EQ(KeeperState(), K::GK_PushAndPickBall::GetInstance());
    for (int i = 0; i < 5; ++i) {
        MatchState::Current().clock.LogicTime += kStep;
        Keeper().Update();
        EXPECT_EQ(KeeperState(), K::AttackRight::GetInstance()) << i;
    }
}

// The blue side is the user's: the computer's open-play stand-in leaves its members alone.
class UsersKeeperSavesTest : public GoalKeeperSavesTest {
protected:
    UsersKeeperSavesTest() { SoccerPitch::ComputerDrivesBothSides = false; }
};

// A slow ball rolling away across his area, nobody near it: he comes for it, chases it, picks it
// up low once he can stop it, and runs out with it: the ball, red's, is blue's now, one change of
// possession to him among the match's events. (The fixture's footballers have no record, so he is
// given his legs.)
TEST_F(UsersKeeperSavesTest, HeChasesALooseBallInHisAreaAndPicksItUp) {
    PlayerCapacity& capacity = Record().m_pPlayerCapacity;
    capacity.MaxSpeedRun = 7.0f;
    capacity.SlowSpeedRun = 3.0f;
    Keeper().Body()->m_dPlayerData.steering->SetSpeeds(capacity);
    RollAt({3, 0.1f, -47}, {20, 0.1f, -47}, 2.5f);
    ASSERT_TRUE(RunUntil([this] { return LastEvent("save") != nullptr; }, 5.0f));
    const KeptEvent& pickUp = *LastEvent("save");
    EXPECT_EQ(pickUp.Text("technique"), "LowPickUp");
    EXPECT_EQ(pickUp.Text("outcome"), "caught");
    EXPECT_EQ(Count("save"), 1);
    EXPECT_TRUE(Blue().m_dSoccerTeamData.m_pGoalKeeperGetTheBall);
    EXPECT_TRUE(RunUntil([this] { return KeeperState() == K::GK_HungBallRunAndThrowBall::GetInstance(); }, 1.5f));
    EXPECT_EQ(pitch->m_dSoccerPitchData.m_pCurrentControlTeam, team_color::blue);
    ASSERT_EQ(Count("possession"), 1);
    EXPECT_EQ(LastEvent("possession")->Text("side"), "blue");
}

}  // namespace
