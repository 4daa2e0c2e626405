// The keeper's save techniques and the touch at the end of a dive: which technique a ball calls
// for, what each technique's row holds, and what his hands do with the ball (caught, pushed away,
// not touched), the way a replay repeats it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/behaviours/goalkeeper/GoalKeeperSaveTechniques.h"
#include "game/behaviours/goalkeeper/GoalKeeperTouch.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "tests/game/behaviours/KeeperFixture.h"

namespace {

using engine::Vector3;
using T = PickBallTypes;
using Outcome = PushBallType;

class GoalKeeperTouchTest : public KeeperTest {
protected:
    void SetUp() override {
        KeeperTest::SetUp();
        Keeper().Body()->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    }
    GoalKeeper& RedKeeper() { return *static_cast<GoalKeeper*>(Red().GetMembers()[0]); }
    // The keeper in that technique with that skill; the ball at `offset` from his left hand, where
    // it also was a step ago, moving with `velocity`. The outcome of the touch.
    Outcome Touch(GoalKeeper& keeper, T technique, const Vector3& velocity, float skill,
                  const Vector3& offset = Vector3::zero()) {
        GoalKeeperSaveTechniques::Load(keeper.m_dMyPlayerBaseData, technique);
        keeper.m_dMyPlayerBaseData.m_pPlayerCapacity.GKPushBallProbability = skill;
        const Vector3 at = PlayerCapacitySteeringClass::GK_HandPoint(keeper, true) + offset;
        BallMovingAt(at, velocity);
        MatchState::Current().ball.m_vOldPos = at;
        GoalKeeperTouch::ResolveSave(keeper);
        return keeper.m_dMyPlayerBaseData.pushBallType;
    }
    void BallMovingAt(const Vector3& at, const Vector3& velocity) {
        Ball().SetObjectActivity(true);
        Ball().StopBall();
        Ball().SetPosition(at);
        Ball().SetVelocity(velocity);
    }
    // Of `shots` dives at that speed by a keeper of skill 1, the share of the touched balls pushed.
    float PushedShare(float speed, int shots, int& touched) {
        int pushed = 0;
        touched = 0;
        for (int i = 0; i < shots; ++i) {
            const Outcome outcome = Touch(Keeper(), T::PushLeftDownBall, {0, 0, -speed}, 1.0f);
            touched += outcome != Outcome::NotTouchBall ? 1 : 0;
            pushed += outcome == Outcome::PushedBall ? 1 : 0;
        }
        return touched > 0 ? static_cast<float>(pushed) / static_cast<float>(touched) : 0.0f;
    }
};

TEST_F(GoalKeeperTouchTest, TheBallCallsForItsTechnique) {
    struct Case {
        Vector3 reach;
        float speed;
        bool rightHalf;
        T technique;
        const char* why;
    };
    const Vector3 keeper{0, 0, -51};
    const Case cases[] = {
        {{0.8f, 1.8f, -51}, 10.0f, false, T::PickUpHighBall, "0.8 m off at 1.8 m and 10 m/s"},
        {{0.8f, 1.8f, -51}, 10.01f, false, T::PushHighBall, "faster"},
        {{0, 1.79f, -51}, 20.0f, false, T::PickUpMiddleBall, "below 1.8 m"},
        {{0, 0.5f, -51}, 20.0f, false, T::PickUpMiddleBall, "at 0.5 m"},
        {{0, 0.49f, -51}, 20.0f, false, T::PickUpLowBall, "below 0.5 m"},
        {{-1.5f, 1.3f, -51}, 20.0f, false, T::PushLeftDownBall, "his left at 1.3 m"},
        {{-1.5f, 1.31f, -51}, 20.0f, false, T::PushLeftUpBall, "his left above 1.3 m"},
        {{1.5f, 1.3f, -51}, 20.0f, false, T::PushRightDownBall, "his right at 1.3 m"},
        {{1.5f, 1.31f, -51}, 20.0f, false, T::PushRightUpBall, "his right above 1.3 m"},
        {{1.5f, 0.2f, 51}, 20.0f, true, T::PushLeftDownBall, "facing -z, +x is his left"},
        {{-1.5f, 2.0f, 51}, 20.0f, true, T::PushRightUpBall, "facing -z, -x is his right"},
        {{0, 0.2f, -49}, 20.0f, false, T::PushRightDownBall, "straight ahead beyond 0.8 m counts as his right"},
        {{0, 0.2f, 49}, 20.0f, true, T::PushRightDownBall, "the same facing -z"},
    };
    for (const Case& c : cases) {
        const Vector3 at = c.rightHalf ? Vector3{keeper.x, keeper.y, -keeper.z} : keeper;
        EXPECT_EQ(GoalKeeperSaveTechniques::Choose(c.reach, {0, 0, c.speed}, at, c.rightHalf), c.technique) << c.why;
    }
}

TEST_F(GoalKeeperTouchTest, EachTechniqueLoadsItsRow) {
    struct Row {
        T technique;
        animation_type clip;
        float reach, after;
        Vector3 hand;
        float low, high, bestReceive, minY, maxY, maxXZ, range;
        bool sure;
    };
    const Row rows[] = {
        {T::PickUpLowBall, animation_type::GK_FacingPickUpLowBall, 0.1666667f, 0.9166667f, {0, 0.116608f, 0.5478967f},
         -0.1f, 0.5f, 1.4f, -0.1f, 0.1f, 1.2f, 2.25f, true},
        {T::PickUpMiddleBall, animation_type::GK_FacingPickUpMiddleBall, 0.2564102f, 0.2307692f,
         {-0.04446056f, 0.8676139f, 0.2466552f}, 0.5f, 1.8f, 0, -0.1f, 1.5f, 1.2f, 2.25f, true},
        {T::PickUpHighBall, animation_type::GK_FacingPickUpHighBall, 0.2777778f, 0.3888889f,
         {0.02326768f, 1.968677f, 0.6511259f}, 1.8f, 2.4f, 0, -1, 1, 1.2f, 2.25f, true},
        {T::PushHighBall, animation_type::GK_FacingPushHighBall, 0.1f, 1.366667f, {0.2218782f, 2.400391f, -0.09586594f},
         2, 2.7f, 0, -1, 0.8f, 1.2f, 0.49f, false},
        {T::PushLeftDownBall, animation_type::GK_PushLeftDownBall, 0.6206667f, 1.012667f,
         {-1.541611f, 0.1616705f, 0.1875745f}, -0.1f, 1.7f, 1.4f, -0.1f, 1.5f, 2, 2.25f, false},
        {T::PushLeftUpBall, animation_type::GK_PushLeftUpBall, 0.4222222f, 0.6666666f,
         {-1.121858f, 1.328374f, -0.1953506f}, 1, 2.38f, 1.4f, -1, 1.5f, 2, 2.25f, false},
        {T::PushRightDownBall, animation_type::GK_PushRightDownBall, 0.294f, 1.339333f,
         {1.622205f, 0.09995113f, 0.167021f}, -0.1f, 1.7f, 1.4f, -0.1f, 1.5f, 2, 2.25f, false},
        {T::PushRightUpBall, animation_type::GK_PushRightUpBall, 0.294f, 1.339333f, {1.60669f, 1.152332f, 0.1797842f},
         1, 2.38f, 1.4f, -1, 1.5f, 2, 2.25f, false},
    };
    for (const Row& r : rows) {
        Record().MustCanGetBall = !r.sure;
        GoalKeeperSaveTechniques::Load(Record(), r.technique);
        const MyPlayerBaseData& d = Record();
        const std::string at = GoalKeeperSaveTechniques::NameOf(r.technique);
        EXPECT_EQ(d.pickBallType, r.technique) << at;
        EXPECT_EQ(d.aniType, r.clip) << at;
        EXPECT_NEAR(d.ReachBallAniTime, r.reach, 1e-4f) << at;
        EXPECT_NEAR(d.AfterBallAniTime, r.after, 1e-4f) << at;
        EXPECT_NEAR(Vector3::Distance(d.AniOffset, r.hand), 0.0f, 1e-6f) << at;
        EXPECT_FLOAT_EQ(d.MinHigh, r.low) << at;
        EXPECT_FLOAT_EQ(d.MaxHigh, r.high) << at;
        EXPECT_FLOAT_EQ(d.BestReceiveXZDis, r.bestReceive) << at;
        EXPECT_FLOAT_EQ(d.MinYoffset, r.minY) << at;
        EXPECT_FLOAT_EQ(d.MaxYoffset, r.maxY) << at;
        EXPECT_FLOAT_EQ(d.MaxXZoffset, r.maxXZ) << at;
        EXPECT_NEAR(d.CatchBallRangeSqr, r.range, 1e-5f) << at;
        EXPECT_EQ(d.MustCanGetBall, r.sure) << at;
    }
}

// A dive that reaches the ball holds it up to 17 m/s and parries it from 30 m/s; between, the
// parry chance rises from 0.2 to 0.7 (0.45 at 23.5 m/s).
TEST_F(GoalKeeperTouchTest, TheFasterTheBallTheMoreOftenADiveParriesIt) {
    int touched = 0;
    EXPECT_EQ(PushedShare(16.9f, 40, touched), 0.0f);
    EXPECT_GT(touched, 20);
    EXPECT_EQ(PushedShare(30.0f, 40, touched), 1.0f);
    EXPECT_GT(touched, 10);
    EXPECT_FLOAT_EQ(GoalKeeperTouch::ParryChance(23.5f), 0.45f);
    constexpr int shots = 600;
    const float share = PushedShare(23.5f, shots, touched);
    EXPECT_GT(touched, shots / 2);
    EXPECT_NEAR(share, 0.45f, 0.07f);
    // A weaker keeper touches far fewer of them.
    int weak = 0;
    for (int i = 0; i < shots; ++i) {
        weak += Touch(Keeper(), T::PushLeftDownBall, {0, 0, -23.5f}, 0.1f) != Outcome::NotTouchBall ? 1 : 0;
    }
    EXPECT_LT(weak, touched - shots / 4);
}

// A push over the bar of a ball falling at 3 m/s sends it up at 12 m/s; a parry of a ball crossing
// at 5 m/s sends it out at 15 m/s to the side of the dive, in either half.
TEST_F(GoalKeeperTouchTest, PushesSendTheBallOverTheBarOrOutToTheSideOfTheDive) {
    ASSERT_EQ(Touch(Keeper(), T::PushHighBall, {1.5f, -3, -6}, 0.5f), Outcome::PushedBall);
    const Vector3 over = Ball().GetVelocity();
    EXPECT_NEAR(over.x, 1.0f, 1e-4f);
    EXPECT_NEAR(over.y, 12.0f, 1e-4f);
    EXPECT_NEAR(over.z, -2.0f, 1e-4f);
    EXPECT_EQ(MatchState::Current().pitch.lastTouchTheSoccerTeam, team_color::blue);
    EXPECT_EQ(pitch->m_dSoccerPitchData.m_pCurrentControlTeam, team_color::blue);

    struct Case {
        bool red;
        T dive;
        float across;
    };
    // Blue faces +z (his left is -x), red faces -z (his left is +x).
    for (const Case& c : {Case{false, T::PushLeftDownBall, -15}, Case{false, T::PushRightUpBall, 15},
                          Case{true, T::PushLeftUpBall, 15}, Case{true, T::PushRightDownBall, -15}}) {
        GoalKeeper& keeper = c.red ? RedKeeper() : Keeper();
        Outcome outcome = Outcome::NotTouchBall;
        for (int i = 0; i < 20 && outcome == Outcome::NotTouchBall; ++i) {
            outcome = Touch(keeper, c.dive, {5, 0, c.red ? 30.0f : -30.0f}, 1.0f);
        }
        ASSERT_EQ(outcome, Outcome::PushedBall) << GoalKeeperSaveTechniques::NameOf(c.dive);
        EXPECT_NEAR(Ball().GetVelocity().x, c.across, 1e-4f);
        EXPECT_NEAR(Ball().GetVelocity().z, c.red ? 10.0f : -10.0f, 1e-4f);
    }
}

// A pick-up cannot fail once a hand is near the ball (within twice its range, now or a step ago);
// with no hand near, the ball goes by. A caught ball goes into his hands.
TEST_F(GoalKeeperTouchTest, APickUpNeedsAHandNearTheBall) {
    const float within = std::sqrt(2.0f * 2.25f) - 0.01f;
    EXPECT_EQ(Touch(Keeper(), T::PickUpLowBall, {0, 0, -12}, 0.0f, {0, 0, within}), Outcome::CatchedBall);
    EXPECT_FALSE(Ball().Owner().IsActiveInHierarchy());
    EXPECT_TRUE(Keeper().Body()->bodyBall->IsActiveInHierarchy());
    EXPECT_TRUE(Blue().m_dSoccerTeamData.m_pGoalKeeperGetTheBall);
    EXPECT_EQ(Touch(Keeper(), T::PickUpMiddleBall, {0, 0, -12}, 1.0f, {0, 0, within + 0.02f}), Outcome::NotTouchBall);
    EXPECT_EQ(Ball().GetVelocity(), Vector3(0, 0, -12));

    GoalKeeperSaveTechniques::Load(Record(), T::PickUpHighBall);
    const Vector3 hand = PlayerCapacitySteeringClass::GK_HandPoint(Keeper(), true);
    BallMovingAt(hand + Vector3{3, 0, 0}, {0, 0, -12});
    MatchState::Current().ball.m_vOldPos = hand;
    GoalKeeperTouch::ResolveSave(Keeper());
    EXPECT_EQ(Record().pushBallType, Outcome::CatchedBall);
}

// A catch with the ball already out of play stops it there; play goes on to the restart.
TEST_F(GoalKeeperTouchTest, ACatchOutOfPlayStopsTheBallInstead) {
    Keeper().Body()->SetToDestation({0, 0, -53.5f});
    EXPECT_EQ(Touch(Keeper(), T::PickUpLowBall, {0, 0, -12}, 1.0f), Outcome::PushedBall);
    EXPECT_EQ(Ball().GetVelocity(), Vector3::zero());
    EXPECT_TRUE(Ball().Owner().IsActiveInHierarchy());
    EXPECT_FALSE(Blue().m_dSoccerTeamData.m_pGoalKeeperGetTheBall);
}

// Live, the hand tests, the hand points and the draws are recorded; a replay reads them back and
// repeats the outcome whatever the hands do then.
TEST_F(GoalKeeperTouchTest, AReplayRepeatsEveryTouch) {
    SoccerPitch::enablePlayingBack = true;
    const int bools = MatchState::Current().body.m_dDataRelativeToBody.Length();
    const int points = MatchState::Current().body.m_dVec3DataRelativeToBody.Length();
    const int draws = MatchState::Current().range.randomFloat.Length();
    const T techniques[] = {T::PushLeftDownBall, T::PushRightUpBall, T::PushHighBall, T::PickUpLowBall};
    std::vector<std::pair<Outcome, Vector3>> live;
    for (int i = 0; i < 24; ++i) {
        const Outcome outcome = Touch(Keeper(), techniques[i % 4], {0, 0.5f, -22.0f - static_cast<float>(i)}, 0.6f,
                                      {0, 0, 0.1f * static_cast<float>(i % 3)});
        live.emplace_back(outcome, Ball().GetVelocity());
    }
    EXPECT_EQ(MatchState::Current().body.m_dVec3DataRelativeToBody.Length(), points + 2 * 18);

    MatchState::Current().pitchReplay.isPlayingBack = true;
    MatchState::Current().body.m_dBoolDataRelativeToBodyIndex = bools;
    MatchState::Current().body.m_dVec3DataRelativeToBodyIndex = points;
    MatchState::Current().range.randomFloatCurrentIndex = draws;
    for (int i = 0; i < 24; ++i) {
        GoalKeeperSaveTechniques::Load(Record(), techniques[i % 4]);
        Record().m_pPlayerCapacity.GKPushBallProbability = 0.6f;
        // The same ball, with his hands far from it now.
        const Vector3 at = PlayerCapacitySteeringClass::GK_HandPoint(Keeper(), true) +
                           Vector3{0, 0, 0.1f * static_cast<float>(i % 3)};
        Keeper().Body()->SetToDestation(Keeper().Pos() + Vector3{5, 0, 0});
        BallMovingAt(at, {0, 0.5f, -22.0f - static_cast<float>(i)});
        MatchState::Current().ball.m_vOldPos = at;
        GoalKeeperTouch::ResolveSave(Keeper());
        Keeper().Body()->SetToDestation(Keeper().Pos() - Vector3{5, 0, 0});
        EXPECT_EQ(Record().pushBallType, live[static_cast<size_t>(i)].first) << i;
        EXPECT_EQ(Ball().GetVelocity(), live[static_cast<size_t>(i)].second) << i;
    }
}

}  // namespace
