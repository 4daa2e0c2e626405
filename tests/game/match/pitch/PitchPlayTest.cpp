/*
 * Exercises how a loaded match reacts to telegrams, changes of possession, a keeper's catch, an
 * offside, a ball out of play and a foul. Each test builds its own match, arranges footballers,
 * ball, camera or clock by hand, calls the pitch directly and runs no frame of the loop. Results
 * are read from the pitch data, the two teams, the user's controller and the global MatchState.
 * The computer drives the blue side unless a test asks for the user to play it, and asking loads a
 * second match, so footballers and the user's controller have to be fetched after that call.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/pitch/SoccerPitchStates.h"
#include "game/match/presentation/MainCamera.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;

class PitchPlayTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        // A fatal failure in SetUp keeps the test body from running, so the tests use `pitch`
        // without checking it.
        ASSERT_NE(pitch, nullptr);
    }
    // These accessors go through `pitch` on every call, so after a reload they give the new
    // match's data and sides.
    SoccerPitchData& Match() { return pitch->m_dSoccerPitchData; }
    SoccerTeam& Blue() { return *pitch->GetBlueTeam(); }
    SoccerTeam& Red() { return *pitch->GetRedTeam(); }
    // A new match in which the user plays the blue side.
    void PlayTheBlueSide() {
        // Set before the load, because the match that SetUp built already has the computer on the
        // blue side.
        SoccerPitch::ComputerDrivesBothSides = false;
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
    }

    SoccerPitch* pitch = nullptr;
};

// Each row forces a phase, sends one telegram to the pitch entity and names the phase expected
// afterwards. Two rows expect no change: a kick-off during the tutorial and Msg_GameStart during
// play. The GameOver row shows that Msg_GamePlaying works even from a finished match.
TEST_F(PitchPlayTest, TheFootballersTelegramsChangeThePhaseWhateverItIs) {
    struct Case {
        pitch_state from;
        MessageType telegram;
        pitch_state to;
    };
    const int pitchEntity = Match().pitchEntity->ID();
    for (const Case c : {Case{pitch_state::GameServe, MessageType::Msg_HasKickedOff, pitch_state::GamePlaying},
                         Case{pitch_state::GameTutorial, MessageType::Msg_HasKickedOff, pitch_state::GameTutorial},
                         Case{pitch_state::GamePlaying, MessageType::Msg_SlidingFouled, pitch_state::GameFouled},
                         Case{pitch_state::GamePlaying, MessageType::Msg_HasOffside, pitch_state::GameOffside},
                         Case{pitch_state::GameOver, MessageType::Msg_GamePlaying, pitch_state::GamePlaying},
                         Case{pitch_state::GamePlaying, MessageType::Msg_GamePause, pitch_state::GamePause},
                         Case{pitch_state::GamePlaying, MessageType::Msg_GameStart, pitch_state::GamePlaying}}) {
        // Every row sets its own starting phase, so none depends on where the row before ended.
        pitch->ChangePitchState(c.from);
        MessageDispatcher::GetInstance()->DispatchMsg(0, pitchEntity, c.telegram);
        EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, c.to) << static_cast<int>(c.telegram);
        // The phase is held both as an enum in MatchState and as the state machine's current
        // state. The two must agree, and the states are compared by pointer.
        EXPECT_EQ(Match().pitchEntity->GetFSM()->GetCurrentState(), SoccerPitchStates::StateOf(static_cast<int>(c.to)));
    }
}

// One call has to keep five things in step: the controlling side, the side that touched last, both
// teams' controlling players and both team state machines.
TEST_F(PitchPlayTest, WinningTheBallMakesOneSideAttackAndTheOtherDefend) {
    MyPlayerBase* winner = Red().GetMembers()[6];
    pitch->SetControlTeam(team_color::red, winner);
    EXPECT_EQ(Match().m_pCurrentControlTeam, team_color::red);
    EXPECT_EQ(MatchState::Current().pitch.lastTouchTheSoccerTeam, team_color::red);
    EXPECT_EQ(Red().GetControllingPlayer(), winner);
    EXPECT_EQ(Blue().GetControllingPlayer(), nullptr);
    EXPECT_TRUE(Red().TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::Attacking::GetInstance()));
    EXPECT_TRUE(Blue().TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::Defending::GetInstance()));
}

TEST_F(PitchPlayTest, WhenRedWinsTheBallFromTheUsersKeeperTheUserTakesTheBlueFootballerNearestIt) {
    PlayTheBlueSide();
    MyControlPlayer& user = *Match().m_pControlledPlayer;
    user.SetControlPlayer(Blue().GetMembers()[0]->Body(), MyControlPlayerStates::RunWithoutBall::GetInstance());
    HoldBallAt(*pitch, {-5.0f, 0.1f, -30.0f});
    Player* nearest = Blue().GetMembers()[3]->Body();
    // One unit from the ball, so that the test can count on him as the nearest blue footballer.
    // The user starts on the keeper, so ending on footballer 3 takes a real switch.
    nearest->SetPosition({-5.0f, 0.0f, -29.0f});
    pitch->SetControlTeam(team_color::red, Red().GetMembers()[9]);
    EXPECT_EQ(user.ControlledPlayer(), nearest);
    EXPECT_TRUE(user.GetFSM()->IsInState(MyControlPlayerStates::RunWithoutBall::GetInstance()));
}

// While the computer drives the blue side the pitch hands the user none of its footballers, when
// red wins the ball or at an offside restart.
TEST_F(PitchPlayTest, ThePitchHandsTheUserNoFootballerOfAComputerDrivenBlueSide) {
    // A precondition: on a side the user plays, red winning the ball does move him off the keeper,
    // as the test before shows.
    ASSERT_TRUE(Blue().IsComputerDriven());
    MyControlPlayer& user = *Match().m_pControlledPlayer;
    Player* keeper = Blue().GetMembers()[0]->Body();
    user.SetControlPlayer(keeper, MyControlPlayerStates::RunWithoutBall::GetInstance());
    pitch->SetControlTeam(team_color::red, Red().GetMembers()[9]);
    EXPECT_EQ(user.ControlledPlayer(), keeper);

    // The offside is saved while the user has footballer 9, and he is then put back on the keeper.
    // A reset that handed him the saved footballer would end on 9, so finding the keeper shows
    // that the reset left him alone.
    user.SetControlPlayer(Blue().GetMembers()[9]->Body(), MyControlPlayerStates::RunWithoutBall::GetInstance());
    pitch->HasOffsideSaveState(Blue().GetMembers()[10]);
    user.SetControlPlayer(keeper, MyControlPlayerStates::RunWithoutBall::GetInstance());
    pitch->OffsideResetState();
    EXPECT_EQ(user.ControlledPlayer(), keeper);
    EXPECT_TRUE(user.GetFSM()->IsInState(MyControlPlayerStates::RunWithoutBall::GetInstance()));
}

TEST_F(PitchPlayTest, AKeepersCatchGivesHisSideTheBall) {
    MyPlayerBase* keeper = Red().GetMembers()[0];
    // Blue gets a controlling player first, so that the null expected below is the catch's work
    // and not just the starting value.
    Blue().SetControllingPlayer(Blue().GetMembers()[8]);
    const Vector3 front = Red().GetMembers()[10]->Body()->Pos();
    pitch->GoalKeeperGetTheBall(team_color::red, keeper);
    EXPECT_EQ(Match().m_pCurrentControlTeam, team_color::red);
    EXPECT_EQ(Red().GetControllingPlayer(), keeper);
    EXPECT_EQ(Blue().GetControllingPlayer(), nullptr);
    EXPECT_EQ(Red().GetMembers()[10]->Body()->Pos(), front);
}

// A new controller's line kind arms each line timer with its wait; a keeper changes none.
TEST_F(PitchPlayTest, ANewControllerPacesTheLineUpdatesByHisLineKind) {
    using P = PlayerFourPosition;
    const std::array<std::pair<P, std::array<float, 10>>, 3> table{{
        {P::forward, {1.0f, 0.8f, 0.7f, 0.6f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f}},
        {P::halfback, {1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f}},
        {P::rearguard, {1.0f, 1.0f, 0.7f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f}},
    }};
    SoccerPitchData& d = Match();
    const std::array<FlexibleTimeController*, 10> timers{
        &d.AttackLine1Reg, &d.AttackLine2Reg, &d.AttackLine3Reg, &d.AttackLine4Reg, &d.AttackLine5Reg,
        &d.DefendLine1Reg, &d.DefendLine2Reg, &d.DefendLine3Reg, &d.DefendLine4Reg, &d.DefendLine5Reg};
    for (const auto& [kind, waits] : table) {
        // The timers count from the logic time at which they are armed, and the row before left
        // the clock past 10, so it is set back first.
        MatchState::Current().clock.LogicTime = 10.0f;
        pitch->ResetLineUpdateTime(kind);
        for (size_t i = 0; i < timers.size(); ++i) {
            MatchState::Current().clock.LogicTime = 10.0f + waits[i] - 0.01f;
            EXPECT_FALSE(timers[i]->IsTimeEnd()) << static_cast<int>(kind) << " timer " << i;
            MatchState::Current().clock.LogicTime = 10.0f + waits[i] + 0.01f;
            EXPECT_TRUE(timers[i]->IsTimeEnd()) << static_cast<int>(kind) << " timer " << i;
        }
    }
    MatchState::Current().clock.LogicTime = 20.0f;
    Red().SetControllingPlayer(Red().GetMembers()[0]);
    EXPECT_TRUE(d.AttackLine1Reg.IsTimeEnd());
}

TEST_F(PitchPlayTest, AnOffsideSetsTheSceneBackToTheMomentOfThePass) {
    PlayTheBlueSide();
    MyControlPlayer& user = *Match().m_pControlledPlayer;
    Player* controlled = Blue().GetMembers()[9]->Body();
    user.SetControlPlayer(controlled, MyControlPlayerStates::RunWithoutBall::GetInstance());
    HoldBallAt(*pitch, {3.0f, 0.1f, 12.0f});
    Player* receiver = Blue().GetMembers()[10]->Body();
    receiver->SetPosition({1.0f, 0.0f, 30.0f});
    // Kept before the save, since this footballer is moved afterwards and must come back to
    // exactly this spot.
    const Vector3 redAtPass = Red().GetMembers()[4]->Body()->Pos();

    pitch->HasOffsideSaveState(Blue().GetMembers()[10]);
    EXPECT_TRUE(Match().m_dFoulParameter.hasOffside);
    EXPECT_EQ(Match().m_dFoulParameter.offsidePosition, Vector3(1.0f, 0.0f, 30.0f));
    // From here on, everything the reset must undo is disturbed: the receiver, a red footballer,
    // the user's choice of footballer, and the ball's gravity, place and speed.
    receiver->SetPosition({2.0f, 0.0f, 40.0f});
    Red().GetMembers()[4]->Body()->SetPosition({9.0f, 0.0f, 9.0f});
    user.SetControlPlayer(receiver, MyControlPlayerStates::RunWithoutBall::GetInstance());
    pitch->Ball()->Body()->SetUseGravity(true);
    pitch->Ball()->SetPosition({0.0f, 3.0f, 45.0f});
    pitch->Ball()->Kick({0.0f, 0.0f, 10.0f});

    pitch->OffsideResetState();
    EXPECT_EQ(receiver->Pos(), Vector3(1.0f, 0.0f, 30.0f));
    EXPECT_EQ(Red().GetMembers()[4]->Body()->Pos(), redAtPass);
    EXPECT_EQ(user.ControlledPlayer(), controlled);
    // The footballer is restored but the controller's state is not: the user had RunWithoutBall at
    // the pass and comes out in HasOffside.
    EXPECT_TRUE(user.GetFSM()->IsInState(MyControlPlayerStates::HasOffside::GetInstance()));
    EXPECT_EQ(pitch->Ball()->GetPosition(), Vector3(3.0f, 0.1f, 12.0f));
    EXPECT_EQ(pitch->Ball()->GetVelocity(), Vector3::zero());
    EXPECT_FALSE(pitch->Ball()->Body()->UsesGravity());
}

// Only the height is taken away: x 4 and z 5 stay while y goes from 0.6 to 0. The velocity is
// cleared on all three axes, not just the vertical one.
TEST_F(PitchPlayTest, WhenTheBallLeavesPlayEveryFootballerStandsOnTheGround) {
    Player* jumper = Red().GetMembers()[2]->Body();
    jumper->SetPosition({4.0f, 0.6f, 5.0f});
    jumper->SetVelocity({1.0f, 2.0f, 3.0f});
    pitch->DoBallKickOut();
    EXPECT_EQ(jumper->Pos(), Vector3(4.0f, 0.0f, 5.0f));
    EXPECT_EQ(jumper->GetVelocity(), Vector3::zero());
}

TEST_F(PitchPlayTest, TheMainRefereeGoesAlongTheFoulersLineTowardTheScreensEdge) {
    MyPlayerBase* fouler = Red().GetMembers()[5];
    fouler->Body()->SetPosition({10.0f, 0.0f, 0.0f});
    // The search starts from the footballer stored here, so he must be set before the position is
    // asked for.
    Match().m_dFoulParameter.foulPlayer = fouler;
    const Vector3 spot = pitch->GetMainJudgerPosition();
    EXPECT_FLOAT_EQ(spot.x, 10.0f);
    EXPECT_FLOAT_EQ(spot.y, 0.0f);
    const engine::Camera& camera = *MainCamera::GetInstance()->Camera();
    const float across = camera.WorldToViewport(spot).x;
    // Viewport x runs from 0 at the left edge to 1 at the right, so either outer tenth of the
    // screen will do.
    EXPECT_TRUE(across >= 0.9f || across <= 0.1f) << across;
    // The spot must lie away from the fouler along z; his own place would not count as a result.
    EXPECT_NE(spot.z, 0.0f);
}

TEST_F(PitchPlayTest, TheMainRefereesSearchEndsAfterTwentyTwoStepsWhereTheEdgeIsNeverReached) {
    // Straight down from high above the centre spot: the length of the pitch spans less than a
    // tenth of the screen, and the left goal line never leaves it.
    engine::Object& cameraObject = MainCamera::GetInstance()->Owner();
    cameraObject.GetTransform().SetPosition({0.0f, 5000.0f, 0.0f});
    cameraObject.GetTransform().SetEulerAngles({90.0f, 270.0f, 0.0f});
    MyPlayerBase* fouler = Red().GetMembers()[5];
    fouler->Body()->SetPosition({0.0f, 0.0f, -1.0f});
    Match().m_dFoulParameter.foulPlayer = fouler;
    const Vector3 spot = pitch->GetMainJudgerPosition();
    // No spot tried comes near enough to the screen's edge, so the search uses up its steps and
    // returns the last spot: the start at z -1 plus the full count times the step length.
    EXPECT_FLOAT_EQ(spot.z, -1.0f + SoccerPitch::MaxJudgerSearchSteps * SoccerPitch::JudgerSearchStep);
}

}  // namespace
