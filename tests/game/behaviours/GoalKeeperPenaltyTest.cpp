// The keeper facing a penalty: the computer's guess by his skill, the user's side chosen by his
// touches and matched against the ball, the wrong-way dive, and the shoot-out, in which no touch of
// his starts a run-out.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "game/behaviours/goalkeeper/GoalKeeperSaveTechniques.h"
#include "game/behaviours/goalkeeper/GoalKeeperhandsControl.h"
#include "game/control/input/InputEntity.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "tests/game/behaviours/KeeperFixture.h"

namespace {

using engine::Vector3;
using T = PickBallTypes;
using Outcome = PushBallType;
namespace K = GoalKeeperStates;

class GoalKeeperPenaltyTest : public KeeperTest {
protected:
    // Blue's keeper faces red's kick from the spot, which goes at that velocity.
    void FaceTheKick(const Vector3& velocity) {
        Red().m_dSoccerTeamData.isServeTeam = true;
        Blue().m_dSoccerTeamData.isServeTeam = false;
        Tell(MessageType::Msg_GamePenalties);
        Shoot({0, 0.1f, -41.55745f}, velocity);
    }
    void TheKickIsTaken() {
        Tell(MessageType::Msg_GamePenaltiesHasShoot);
        Keeper().Update();
    }
    // A step of the keeper alone, the logic clock moving on.
    void StepKeeper() {
        MatchState::Current().clock.LogicTime += kStep;
        Keeper().Update();
    }
};

// With skill 1 he always goes for the real save; with skill 0 he dives the wrong way, the low dive
// away from the ball's side, at most 1.333333 m across and 0.5 m up.
TEST_F(GoalKeeperPenaltyTest, TheComputersKeeperGuessesBySkill) {
    struct Case {
        float skill;
        float vx;
        State<GoalKeeper>* state;
        T dive;
        float across;
    };
    const Case cases[] = {
        {1.0f, 2.0f, K::GK_PushAndPickBall::GetInstance(), T::PickUpLowBall, 0},
        {1.0f, -2.0f, K::GK_PushAndPickBall::GetInstance(), T::PickUpLowBall, 0},
        // Facing +z his left is -x: a ball to +x (or straight) is dived away from to the left.
        {0.0f, 2.0f, K::GamePenaltiesPushBall::GetInstance(), T::PushLeftDownBall, -1},
        {0.0f, 0.0f, K::GamePenaltiesPushBall::GetInstance(), T::PushLeftDownBall, -1},
        {0.0f, -2.0f, K::GamePenaltiesPushBall::GetInstance(), T::PushRightDownBall, 1},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 10; ++i) {
            const std::string at = "skill " + std::to_string(c.skill) + ", vx " + std::to_string(c.vx);
            Record().m_pPlayerCapacity.GKPushBallProbability = c.skill;
            FaceTheKick({c.vx, 1.0f, -22.0f});
            EXPECT_EQ(Keeper().Pos(), kHome) << at;
            TheKickIsTaken();
            ASSERT_EQ(KeeperState(), c.state) << at;
            if (c.across == 0) continue;
            EXPECT_EQ(Record().pickBallType, c.dive) << at;
            Keeper().Update();
            const Vector3 offset = Record().runOffset;
            EXPECT_GE(offset.x * c.across, 0.5f) << at;
            EXPECT_LE(offset.x * c.across, 1.333334f) << at;
            EXPECT_GE(offset.y, 0.0f) << at;
            EXPECT_LE(offset.y, 0.5f) << at;
            EXPECT_EQ(offset.z, 0.0f) << at;
            EXPECT_EQ(Record().catchBallCommonStatesCurrentState, CatchBallCommonStates::playAnimaition) << at;
        }
    }
    // The kicking side's keeper only notes the kick.
    GoalKeeper& taker = *static_cast<GoalKeeper*>(Red().GetMembers()[0]);
    taker.HandleMessage(Telegram(0.0f, 0, taker.ID(), MessageType::Msg_GamePenalties));
    taker.HandleMessage(Telegram(0.0f, 0, taker.ID(), MessageType::Msg_GamePenaltiesHasShoot));
    taker.Update();
    EXPECT_EQ(taker.GetFSM()->GetCurrentState(), K::GamePenalties::GetInstance());
}

// In the shoot-out nothing the keeper touches starts a run-out: the wrong-way dive pushes even a
// slow ball without giving his side the ball, and a real save or a catch in front of him holds it
// with no possession and no kick. At a match penalty the same slow ball is caught and run out.
TEST_F(GoalKeeperPenaltyTest, InTheShootOutNoTouchStartsARunOut) {
    struct Case {
        bool shootout;
        State<GoalKeeper>* state;
        T technique;
        Outcome outcome;
        State<GoalKeeper>* after;
    };
    const Case cases[] = {
        {true, K::GamePenaltiesPushBall::GetInstance(), T::PushLeftDownBall, Outcome::PushedBall,
         K::TeamDefending::GetInstance()},
        {false, K::GamePenaltiesPushBall::GetInstance(), T::PushLeftDownBall, Outcome::CatchedBall,
         K::GK_HungBallRunAndThrowBall::GetInstance()},
        {true, K::GK_PushAndPickBall::GetInstance(), T::PickUpLowBall, Outcome::CatchedBall,
         K::GK_PushAndPickBall::GetInstance()},
        {true, K::GK_FacingCatchingBall::GetInstance(), T::PickUpLowBall, Outcome::CatchedBall,
         K::GK_FacingCatchingBall::GetInstance()},
        {false, K::GK_FacingCatchingBall::GetInstance(), T::PickUpLowBall, Outcome::CatchedBall,
         K::GK_HungBallRunAndThrowBall::GetInstance()},
    };
    for (const Case& c : cases) {
        const std::string at = std::string(c.shootout ? "shoot-out, " : "match, ") +
                               GoalKeeperSaveTechniques::NameOf(c.technique) +
                               (c.state == K::GK_FacingCatchingBall::GetInstance() ? " in front" : "");
        Record().m_pPlayerCapacity.GKPushBallProbability = 1.0f;
        // A hand touch depends on a draw: the dive is tried again until the hand reaches the ball.
        for (int attempt = 0; attempt < 20; ++attempt) {
            OpenPlay();
            Blue().SetGoalKeeperUnControlBall();
            events.clear();
            MatchState::Current().pitch.pitchCurrentState = c.shootout ? pitch_state::GamePenaltyShootout : pitch_state::GamePlaying;
            Record().pickBallType = c.technique;
            const bool inFront = c.state == K::GK_FacingCatchingBall::GetInstance();
            if (inFront) {
                HoldBallAt(*pitch, kHome + Vector3{0, 0.1f, 0.8f});
                Keeper().GetFSM()->ChangeState(c.state);
                for (int i = 0; i < 10 && Count("save") == 0; ++i) StepKeeper();
            } else {
                Keeper().GetFSM()->ChangeState(c.state);
                GoalKeeperSaveTechniques::Load(Record(), c.technique);
                Record().MustCanGetBall = c.technique == T::PickUpLowBall;
                Record().catchBallCommonStatesCurrentState = CatchBallCommonStates::playAnimaition;
                Record().timeRegulatorCommonStates.ResetPeriodTime(0.0f);
                const Vector3 hand = PlayerCapacitySteeringClass::GK_HandPoint(Keeper(), true);
                HoldBallAt(*pitch, hand);
                Ball().SetVelocity({0, 0, -6});
                MatchState::Current().ball.m_vOldPos = hand;
                Keeper().Update();
            }
            if (Record().pushBallType != Outcome::NotTouchBall || inFront) break;
        }
        ASSERT_EQ(Count("save"), 1) << at;
        EXPECT_EQ(Record().pushBallType, c.outcome) << at;
        for (int i = 0; i < 60 && KeeperState() == c.state; ++i) StepKeeper();
        const bool possession = !c.shootout && c.outcome == Outcome::CatchedBall;
        EXPECT_EQ(Blue().m_dSoccerTeamData.m_pGoalKeeperGetTheBall, possession) << at;
        EXPECT_EQ(pitch->m_dSoccerPitchData.m_pCurrentControlTeam, possession ? team_color::blue : team_color::red)
            << at;
        if (c.after == K::TeamDefending::GetInstance()) {
            EXPECT_EQ(Keeper().GetFSM()->GetPreState(), c.after) << at;
        } else {
            EXPECT_EQ(KeeperState(), c.after) << at;
        }
        EXPECT_EQ(Count("keeper_kick"), 0) << at;
    }
    MatchState::Current().pitch.pitchCurrentState = pitch_state::GamePlaying;
}

// The user's keeper: the blue side is the user's.
class UsersPenaltyKeeperTest : public GoalKeeperPenaltyTest {
protected:
    UsersPenaltyKeeperTest() { SoccerPitch::ComputerDrivesBothSides = false; }

    GoalKeeperhandsControl& Marker() { return *GoalKeeperhandsControl::GetInstance(); }
    void TouchAt(float x) {
        MatchState::Current().inputPool.hasTouched = true;
        pitch->m_dSoccerPitchData.inputEntity->m_dInputEntityData.theTrailTouchList = {{x - 40.0f, 300}, {x, 320}};
    }
};

// He starts on his left, shown by the marker; a touch on either half of the screen moves the choice
// there, by the swipe's last point. At the kick the marker hides, and the choice must match the
// ball's way (a straight ball counts as going to +x): a match is a real save, else the wrong way.
TEST_F(UsersPenaltyKeeperTest, TheUsersTouchChoosesTheSideHeDivesTo) {
    ASSERT_FALSE(Blue().IsComputerDriven());
    const float half = static_cast<float>(engine::Screen::width) / 2.0f;
    struct Case {
        float touchX;  // 0: no touch
        bool left;
        float vx;
        bool saves;
    };
    const Case cases[] = {
        {0, true, 0.0f, true},          {0, true, -1.0f, false},         {half - 1, true, 2.0f, true},
        {half, false, 0.0f, false},     {half + 200, false, -3.0f, true}, {half + 200, false, 3.0f, false},
    };
    for (const Case& c : cases) {
        const std::string at = "touch " + std::to_string(c.touchX) + ", vx " + std::to_string(c.vx);
        FaceTheKick({c.vx, 1.0f, -22.0f});
        EXPECT_TRUE(Record().PushLeft) << at;
        EXPECT_TRUE(Marker().Owner().IsActiveInHierarchy()) << at;
        EXPECT_EQ(Marker().Owner().GetTransform().Position(), GoalKeeperhandsControl::leftSidePosition) << at;
        if (c.touchX > 0) TouchAt(c.touchX);
        Keeper().Update();
        EXPECT_FALSE(MatchState::Current().inputPool.hasTouched) << at;
        EXPECT_EQ(Record().PushLeft, c.left) << at;
        EXPECT_EQ(Marker().Owner().GetTransform().Position(),
                  c.left ? GoalKeeperhandsControl::leftSidePosition : GoalKeeperhandsControl::rightSidePosition)
            << at;
        TheKickIsTaken();
        EXPECT_FALSE(Marker().Owner().IsActiveInHierarchy()) << at;
        EXPECT_EQ(KeeperState(),
                  c.saves ? static_cast<State<GoalKeeper>*>(K::GK_PushAndPickBall::GetInstance())
                          : K::GamePenaltiesPushBall::GetInstance())
            << at;
    }
    // A touch with no swipe recorded chooses his right.
    FaceTheKick({1, 1, -22});
    MatchState::Current().inputPool.hasTouched = true;
    pitch->m_dSoccerPitchData.inputEntity->m_dInputEntityData.theTrailTouchList.clear();
    Keeper().Update();
    EXPECT_FALSE(Record().PushLeft);
}

}  // namespace
