// The shared behaviour states' conventions: the timed kick clip, the turn edges, and hosting a
// shared state in the footballers' sub state machines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "game/behaviours/common/SharedStateRules.h"
#include "game/behaviours/common/TimedKickClip.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/HostingState.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/behaviours/common/GameStartStates.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The dribble turns of the timing table: to the left (its whole clip cut at its turn's end) and back.
const KickClip kLeftTurn{animation_type::Null, 0.2667f, 0.1111f, 0.0f, 0.1111f, 0.1111f, 0.2667f, 0.4889f, {}};
const KickClip kBackTurn{animation_type::Null, 0.7083f, 0.1667f, 0.0f, 0.1667f, 0.1667f, 0.6250f, 0.6250f, {}};

// Counts what the clip asks of a state, per footballer.
struct CountingSteps : KickClipSteps {
    void Kick(MyPlayerBase& player) override { ++kicks[&player]; }
    void BeginMove(MyPlayerBase& player) override {
        ++moves[&player];
        player.m_dMyPlayerBaseData.moveSpeed = {0.0f, 0.0f, 2.0f};
        player.Body()->SetVelocity(player.m_dMyPlayerBaseData.moveSpeed);
    }
    std::optional<float> BrakingTime(MyPlayerBase&) override { return braking; }

    std::map<MyPlayerBase*, int> kicks;
    std::map<MyPlayerBase*, int> moves;
    std::optional<float> braking;
};

// A shared state that turns its footballer by the record's turnAngle with the left-turn clip and
// counts its Enters and Exits.
class ClipState : public SingletonState<ClipState, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override {
        ++enters[player];
        player->m_dMyPlayerBaseData.currentShootState = ShootStates::InitState;
    }
    void Exit(MyPlayerBase* player) override { ++exits[player]; }
    void Execute(MyPlayerBase* player) override {
        MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
        if (d.currentShootState == ShootStates::InitState) {
            TimedKickClip::Start(*player, kLeftTurn);
            d.currentShootState = ShootStates::PlayAnimation;
        } else if (d.currentShootState == ShootStates::PlayAnimation && !TimedKickClip::Step(*player, steps)) {
            d.currentShootState = ShootStates::EndState;
        }
    }

    CountingSteps steps;
    std::map<MyPlayerBase*, int> enters;
    std::map<MyPlayerBase*, int> exits;
};

class HostsClip : public HostingState<HostsClip, CenterForward> {
protected:
    State<MyPlayerBase>* Hosted() const override { return ClipState::GetInstance(); }
};

class BehaviourHostingTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        MatchState::Current().clock.LogicTime = 100.0f;
        ClipState::GetInstance()->steps = CountingSteps{};
        ClipState::GetInstance()->enters.clear();
        ClipState::GetInstance()->exits.clear();
    }
    MyPlayerBase& Footballer(SoccerTeam* team, int slot) { return *team->GetMembers()[static_cast<size_t>(slot)]; }
    // One logic step of the clip: the time moves on by the step length, then the clip steps.
    static bool StepClip(MyPlayerBase& player, KickClipSteps& steps) {
        MatchState::Current().clock.LogicTime += MatchState::Current().pitch.updateTime;
        return TimedKickClip::Step(player, steps);
    }
    static float Yaw(const MyPlayerBase& player) { return player.Body()->Angle(); }
    static float YawDifference(float a, float b) { return std::fabs(MathCal::ChangeAngleIn180(a - b)); }

    SoccerPitch* pitch = nullptr;
};

TEST_F(BehaviourHostingTest, TheTurnEdgesOfKicksAndDribbleTurns) {
    struct Edge {
        float angle;
        std::optional<TurnType> dribbleTurn;
        bool backKick;
    };
    const Edge edges[] = {
        {0.0f, std::nullopt, false},         {70.0f, std::nullopt, false},
        {-70.0f, std::nullopt, false},       {70.01f, TurnType::turnRight, false},
        {-70.01f, TurnType::turnLeft, false}, {90.0f, TurnType::turnRight, false},
        {90.01f, TurnType::turnRight, true}, {-90.01f, TurnType::turnLeft, true},
        {130.0f, TurnType::turnRight, true}, {-130.0f, TurnType::turnLeft, true},
        {130.01f, TurnType::turnBack, true}, {-130.01f, TurnType::turnBack, true},
        {180.0f, TurnType::turnBack, true},
    };
    for (const Edge& e : edges) {
        EXPECT_EQ(SharedStateRules::DribbleTurnOf(e.angle), e.dribbleTurn) << e.angle;
        EXPECT_EQ(SharedStateRules::IsBackKick(e.angle), e.backKick) << e.angle;
    }
    EXPECT_FLOAT_EQ(SharedStateRules::CounterClockwise(150.0f), -210.0f);
    EXPECT_FLOAT_EQ(SharedStateRules::CounterClockwise(-150.0f), -150.0f);
    EXPECT_FLOAT_EQ(SharedStateRules::SignedTurn({0, 0, 1}, {1, 0, 0}), 90.0f);
    EXPECT_FLOAT_EQ(SharedStateRules::SignedTurn({0, 0, 1}, {-1, 0, -1}), -135.0f);
}

TEST_F(BehaviourHostingTest, TheFootPointDecelerationAndProbabilityTest) {
    MyPlayerBase& player = Footballer(pitch->GetRedTeam(), 9);
    player.Body()->SetPosition({1.0f, 0.0f, 2.0f});
    player.Body()->SetRotation(90.0f);
    const Vector3 foot = SharedStateRules::FootPoint(player, {0.0f, 0.1f, 0.5f});
    EXPECT_NEAR(foot.x, 1.5f, 1e-5f);
    EXPECT_NEAR(foot.y, 0.1f, 1e-5f);
    EXPECT_NEAR(foot.z, 2.0f, 1e-5f);

    SharedStateRules::StartDeceleration(player, {4.0f, 0.0f, 0.0f}, 0.4f);
    player.Body()->SetVelocity({4.0f, 0.0f, 0.0f});
    SharedStateRules::Decelerate(player);
    EXPECT_NEAR(player.Body()->GetVelocity().x, 4.0f - 10.0f * MatchState::Current().pitch.updateTime, 1e-5f);

    const int draws = MatchState::Current().range.randomFloat.Length();
    EXPECT_FALSE(SharedStateRules::ProbabilityTest(0.0f));
    EXPECT_TRUE(SharedStateRules::ProbabilityTest(1.0f + 1e-6f));
    EXPECT_EQ(MatchState::Current().range.randomFloat.Length(), draws + 2);
}

// The left turn's clip ends on the step its turn ends: the final yaw is the last turning step's.
TEST_F(BehaviourHostingTest, AClipWhoseWholeTimeIsItsTurnEndEndsBeforeTheFinalYaw) {
    MyPlayerBase& player = Footballer(pitch->GetRedTeam(), 9);
    player.Body()->SetRotation(10.0f);
    player.m_dMyPlayerBaseData.turnAngle = -100.0f;
    CountingSteps steps;
    TimedKickClip::Start(player, kLeftTurn);
    const MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    EXPECT_FALSE(d.hasKickBall);
    EXPECT_EQ(d.dribbleTurnMoveState, ThreeStates::BeginState);
    int steps_ = 0;
    float lastYaw = Yaw(player);
    while (StepClip(player, steps)) {
        ++steps_;
        lastYaw = Yaw(player);
        ASSERT_LT(steps_, 20);
    }
    // Steps at 0.04 to 0.24 s; the step at 0.28 s ends the clip.
    EXPECT_EQ(steps_, 6);
    EXPECT_EQ(steps.kicks[&player], 1);
    EXPECT_EQ(steps.moves[&player], 1);
    EXPECT_EQ(d.dribbleTurnMoveState, ThreeStates::EndState);
    EXPECT_EQ(player.Body()->GetVelocity(), Vector3::zero());
    EXPECT_EQ(d.dribbleTurnTurnState, ThreeStates::RunningState);
    EXPECT_FLOAT_EQ(d.turnSpeed, -100.0f / (0.2667f - 0.1111f));
    EXPECT_NEAR(d.endAngle, -90.0f, 1e-3f);
    // Turning began at 0.12 s and turned at 0.16, 0.20 and 0.24 s.
    EXPECT_NEAR(YawDifference(lastYaw, 10.0f + 3.0f * d.turnSpeed * MatchState::Current().pitch.updateTime), 0.0f, 1e-2f);
    EXPECT_GT(YawDifference(lastYaw, d.endAngle), 1.0f);
    EXPECT_EQ(Yaw(player), lastYaw);
}

TEST_F(BehaviourHostingTest, APositiveBackTurnGoesCounterClockwiseToTheSameYawAndBrakesAfterItsMove) {
    MyPlayerBase& player = Footballer(pitch->GetBlueTeam(), 9);
    player.Body()->SetRotation(10.0f);
    const float requested = 150.0f;
    ASSERT_EQ(SharedStateRules::DribbleTurnOf(requested), TurnType::turnBack);
    player.m_dMyPlayerBaseData.turnAngle = SharedStateRules::CounterClockwise(requested);
    CountingSteps steps;
    steps.braking = 0.3f;
    TimedKickClip::Start(player, kBackTurn);
    const MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    float previous = Yaw(player);
    bool braked = false;
    float lastSpeed = 0.0f;
    while (StepClip(player, steps)) {
        if (d.dribbleTurnTurnState == ThreeStates::RunningState && YawDifference(Yaw(player), previous) > 0.0f) {
            // Each turning step goes counter-clockwise.
            EXPECT_LT(MathCal::ChangeAngleIn180(Yaw(player) - previous), 0.0f);
        }
        previous = Yaw(player);
        if (d.dribbleTurnMoveState == ThreeStates::DecelerateState) {
            // The braking starts at the move's end and slows the body by 2 / 0.3 m/s each second.
            const float speed = player.Body()->GetVelocity().z;
            if (braked) {
                EXPECT_NEAR(speed, lastSpeed - 2.0f / 0.3f * MatchState::Current().pitch.updateTime, 1e-4f);
            }
            braked = true;
            lastSpeed = speed;
        }
    }
    EXPECT_TRUE(braked);
    EXPECT_FLOAT_EQ(d.turnSpeed, -210.0f / (0.6250f - 0.1667f));
    EXPECT_NEAR(YawDifference(d.endAngle, 10.0f + requested), 0.0f, 1e-3f);
    EXPECT_EQ(d.dribbleTurnMoveState, ThreeStates::EndState);
}

TEST_F(BehaviourHostingTest, AClipWhoseTurnBeginsAtInfinityNeverTurns) {
    MyPlayerBase& player = Footballer(pitch->GetRedTeam(), 9);
    player.Body()->SetRotation(40.0f);
    player.m_dMyPlayerBaseData.turnAngle = 120.0f;
    KickClip shot = kBackTurn;
    shot.turnBeginTime = kInfinity;
    CountingSteps steps;
    TimedKickClip::Start(player, shot);
    while (StepClip(player, steps)) {
    }
    EXPECT_EQ(player.m_dMyPlayerBaseData.dribbleTurnTurnState, ThreeStates::BeginState);
    EXPECT_NEAR(Yaw(player), 40.0f, 1e-3f);
    EXPECT_EQ(steps.kicks[&player], 1);
}

// Each footballer keeps his own phases and timers; a hosting Enter only stores the state and enters
// it; a role state entered again starts its hosted state over; a restored snapshot puts the saved
// sub-state back without entering anything.
TEST_F(BehaviourHostingTest, TwoFootballersShareOneStateReEntryRestartsItAndARestoreEntersNothing) {
    auto* first = dynamic_cast<CenterForward*>(&Footballer(pitch->GetBlueTeam(), 9));
    auto* second = dynamic_cast<LeftCenterForward*>(&Footballer(pitch->GetRedTeam(), 9));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ClipState& clip = *ClipState::GetInstance();
    first->GetFSM()->ChangeState(HostsClip::GetInstance());
    EXPECT_EQ(first->m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState(), &clip);
    EXPECT_EQ(clip.enters[first], 1);
    first->Update();  // starts the clip
    MatchState::Current().clock.LogicTime += 0.2f;
    first->Update();  // kicks
    EXPECT_EQ(clip.steps.kicks[first], 1);

    // A second footballer takes the same shared state later, twice: no Exit, and the sub
    // machine's previous state stays; he starts from the first phase.
    State<MyPlayerBase>* lineUp = GameStartStates::GameStartStandIdle::GetInstance();
    second->HostSharedState(&clip);
    second->HostSharedState(&clip);
    EXPECT_EQ(clip.enters[second], 2);
    EXPECT_EQ(clip.exits[second], 0);
    EXPECT_EQ(second->m_dMyPlayerBaseData.m_pSubMathchine->GetPreState(), nullptr);
    EXPECT_EQ(second->m_dMyPlayerBaseData.m_pSubMathchine->GetGlobalState(), nullptr);
    second->Update();  // its start state steps the sub machine
    EXPECT_EQ(second->m_dMyPlayerBaseData.currentShootState, ShootStates::PlayAnimation);
    EXPECT_FALSE(second->m_dMyPlayerBaseData.hasKickBall);
    EXPECT_TRUE(first->m_dMyPlayerBaseData.hasKickBall);
    EXPECT_EQ(clip.steps.kicks[second], 0);

    // The snapshot keeps the sub-state; the live play moves the sub machine on.
    const MyPlayerBaseData snapshot = first->m_dMyPlayerBaseData.Snapshot();
    first->m_dMyPlayerBaseData.m_pSubMathchine->ChangeState(lineUp);
    first->m_dMyPlayerBaseData.hasKickBall = false;
    EXPECT_EQ(clip.exits[first], 1);
    first->m_dMyPlayerBaseData = snapshot;
    first->m_dMyPlayerBaseData.ResumeStateAndStaticData();
    EXPECT_EQ(first->m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState(), &clip);
    EXPECT_EQ(first->GetFSM()->GetCurrentState(), HostsClip::GetInstance());
    EXPECT_EQ(clip.enters[first], 1);
    EXPECT_EQ(clip.exits[first], 1);
    EXPECT_TRUE(first->m_dMyPlayerBaseData.hasKickBall);

    // Entering the role state again exits and enters the hosted state: the clip starts over.
    first->GetFSM()->ChangeState(HostsClip::GetInstance());
    EXPECT_EQ(clip.exits[first], 2);
    EXPECT_EQ(clip.enters[first], 2);
    EXPECT_EQ(first->m_dMyPlayerBaseData.currentShootState, ShootStates::InitState);
    first->Update();
    EXPECT_FALSE(first->m_dMyPlayerBaseData.hasKickBall);
}

}  // namespace
