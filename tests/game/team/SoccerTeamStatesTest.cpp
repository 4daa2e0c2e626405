// The team state machine: the entity and its record, the global map, attacking and defending with
// their timers, the restart taken, the phases told to the members, and the foul.
#include "game/match/pitch/MatchState.h"
#include "game/team/SoccerTeamStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/behaviours/common/OpenPlayStates.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/roles/attack/AttackRoles.h"
#include "game/roles/backline/BacklineRoles.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "tests/game/match/framework/ProbeStates.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;
using M = MessageType;

class SoccerTeamStatesTest : public MatchTest {
protected:
    void SetUp() override { Load(); }
    void Load() {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
    }
    SoccerTeam& Blue() { return *pitch->GetBlueTeam(); }
    SoccerTeam& Red() { return *pitch->GetRedTeam(); }
    static StateMachine<SoccerTeamEntity>& Machine(SoccerTeam& team) { return *team.TeamEntity()->GetFSM(); }
    static bool Tell(SoccerTeam& team, MessageType msg) {
        return team.TeamEntity()->HandleMessage(Telegram(0.0f, 0, team.TeamEntity()->ID(), msg));
    }
    static State<MyPlayerBase>* SubState(const MyPlayerBase& member) {
        const auto& sub = member.m_dMyPlayerBaseData.m_pSubMathchine;
        return sub != nullptr ? sub->GetCurrentState() : nullptr;
    }
    // Moves every member off his line and gives him a run-off, so that a reset shows.
    static void Unsettle(SoccerTeam& team) {
        for (MyPlayerBase* member : team.GetMembers()) {
            AboutStandPositionParameter& stand = member->m_dMyPlayerBaseData.m_pStandPositionParameter;
            stand.ZLineIndex = 4;
            stand.runOffset = {1.0f, 0.0f, 1.0f};
        }
    }
    static bool Reset(const MyPlayerBase& member) {
        const AboutStandPositionParameter& stand = member.m_dMyPlayerBaseData.m_pStandPositionParameter;
        if (member.Role() == PlayerRole::goal_keeper) return true;
        return stand.ZLineIndex == stand.zSrcLineIndex && stand.runOffset == Vector3::zero();
    }

    SoccerPitch* pitch = nullptr;
};

TEST_F(SoccerTeamStatesTest, AnEntityStartsInItsStartStateEnteredOnceUnderTheGlobalState) {
    CountingState<SoccerTeamEntity> start;
    const SoccerTeamEntity entity(&Red(), &start);
    EXPECT_EQ(entity.GetFSM()->GetCurrentState(), &start);
    EXPECT_EQ(entity.GetFSM()->GetPreState(), &start);
    EXPECT_EQ(entity.GetFSM()->GetGlobalState(), SoccerTeamStates::GlobalSoccerTeamState::GetInstance());
    EXPECT_EQ(start.enters, 1);
    EXPECT_EQ(start.exits, 0);
    EXPECT_EQ(&entity.Team(), &Red());
}

// Every kind of the map changes the state through one Exit and one Enter; six are answered.
TEST_F(SoccerTeamStatesTest, TheGlobalStateMapsTwentyKindsAndAnswersSixOfThem) {
    namespace S = SoccerTeamStates;
    struct Row {
        MessageType msg;
        State<SoccerTeamEntity>* state;
        bool answer;
    };
    // Blue is in possession, so red's restart taken leads on to defending.
    pitch->m_dSoccerPitchData.m_pCurrentControlTeam = team_color::blue;
    const Row rows[] = {
        {M::Msg_GameStart, S::GameStart::GetInstance(), false},
        {M::Msg_GameOver, S::GameOver::GetInstance(), false},
        {M::Msg_GameServe, S::GameServe::GetInstance(), false},
        {M::Msg_GoalKeeperGetTheBall, S::GameServe::GetInstance(), false},
        {M::Msg_HasKickedOff, S::GameHasKickOff::GetInstance(), false},
        {M::Msg_GameTutorial, S::GameTutorial::GetInstance(), false},
        {M::Msg_SlidingFouled, S::SlidingFouled::GetInstance(), false},
        {M::Msg_WinScores, S::WinScores::GetInstance(), true},
        {M::Msg_LoseScores, S::LoseScores::GetInstance(), true},
        {M::Msg_KickOut, S::KickOut::GetInstance(), true},
        {M::Msg_OppoentsKickOut, S::OpponentKickOut::GetInstance(), true},
        {M::Msg_GameMiddleReserve, S::GameMiddleReserve::GetInstance(), true},
        {M::Msg_GameEdgeReserve, S::GameEdgeReserve::GetInstance(), true},
        {M::Msg_GameCornerReserve, S::GameCornerReserve::GetInstance(), false},
        {M::Msg_GameGoalReserve, S::GameGoalReserve::GetInstance(), false},
        {M::Msg_GameIndirectFreeKick, S::GameIndirectFreeKick::GetInstance(), false},
        {M::Msg_GameDirectFreeKick, S::GameDirectFreeKick::GetInstance(), false},
        {M::Msg_GamePenalties, S::GamePenalties::GetInstance(), false},
        {M::Msg_GamePenaltyShootout, S::GamePenaltyShootout::GetInstance(), false},
        {M::Msg_HasOffside, S::OffsideShow::GetInstance(), false},
        {M::Msg_Wait, nullptr, false},
        {M::Msg_Attacking, nullptr, false},
        {M::Msg_GamePause, nullptr, false},
    };
    for (const Row& row : rows) {
        CountingState<SoccerTeamEntity> before;
        StateMachine<SoccerTeamEntity>& machine = Machine(Red());
        machine.SetCurrentState(&before);
        const std::string at = "kind " + std::to_string(static_cast<int>(row.msg));
        EXPECT_EQ(Tell(Red(), row.msg), row.answer) << at;
        EXPECT_EQ(before.exits, row.state != nullptr ? 1 : 0) << at;
        if (row.state == nullptr) {
            EXPECT_EQ(machine.GetCurrentState(), &before) << at;
        } else if (row.msg == M::Msg_HasKickedOff) {
            // Over within its own Enter.
            EXPECT_EQ(machine.GetCurrentState(), S::Defending::GetInstance());
            EXPECT_EQ(machine.GetPreState(), row.state);
        } else {
            EXPECT_EQ(machine.GetCurrentState(), row.state) << at;
            EXPECT_EQ(machine.GetPreState(), &before) << at;
        }
    }
}

// The side in possession sends each member to his attacking state for the half it attacks
// toward, the other side each to his defending state; every member is reset first.
TEST_F(SoccerTeamStatesTest, WinningTheBallResetsEveryMemberAndSendsHimToAttackOrDefendTowardTheOtherHalf) {
    for (const team_color winner : {team_color::blue, team_color::red}) {
        Unsettle(Blue());
        Unsettle(Red());
        SoccerTeam& attacking = winner == team_color::blue ? Blue() : Red();
        pitch->SetControlTeam(winner, attacking.GetMembers()[8]);
        SoccerTeam& defending = *attacking.GetOpponents();
        EXPECT_EQ(attacking.m_dSoccerTeamData.m_pCurrentTeamState, team_state::attacking);
        EXPECT_EQ(defending.m_dSoccerTeamData.m_pCurrentTeamState, team_state::defending);
        for (const auto& [team, subState] :
             {std::pair{&attacking,
                        static_cast<State<MyPlayerBase>*>(CommonAttackSubStates::ArriveToDestination::GetInstance())},
              std::pair{&defending, static_cast<State<MyPlayerBase>*>(
                                        CommonDefendSubStates::ArriveToDestination::GetInstance())}}) {
            for (const MyPlayerBase* member : team->GetMembers()) {
                const std::string at = team->Name() + " slot " +
                                       std::to_string(member->m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex);
                EXPECT_TRUE(Reset(*member)) << at;
                if (member->Role() != PlayerRole::goal_keeper) {
                    EXPECT_EQ(SubState(*member), subState) << at;
                }
            }
        }
    }
    // Blue defends the left half (it attacks to the right), red the right half.
    namespace O = OutfieldRoleStates;
    const auto& blueForward = dynamic_cast<CenterForward&>(*Blue().GetMembers()[9]);
    const auto& redBack = dynamic_cast<CenterBack&>(*Red().GetMembers()[2]);
    const auto& blueKeeper = dynamic_cast<GoalKeeper&>(*Blue().GetMembers()[0]);
    EXPECT_EQ(blueForward.GetFSM()->GetCurrentState(), O::DefendLeft<CenterForward>::GetInstance());
    EXPECT_EQ(blueForward.GetFSM()->GetPreState(), O::TeamDefending<CenterForward>::GetInstance());
    EXPECT_EQ(redBack.GetFSM()->GetCurrentState(), O::AttackLeft<CenterBack>::GetInstance());
    EXPECT_EQ(redBack.GetFSM()->GetPreState(), O::TeamAttack<CenterBack>::GetInstance());
    EXPECT_EQ(blueKeeper.GetFSM()->GetCurrentState(), GoalKeeperStates::DefendLeft::GetInstance());
    pitch->SetControlTeam(team_color::blue, Blue().GetMembers()[8]);
    EXPECT_EQ(blueForward.GetFSM()->GetCurrentState(), O::AttackRight<CenterForward>::GetInstance());
    EXPECT_EQ(blueForward.GetFSM()->GetPreState(), O::TeamAttack<CenterForward>::GetInstance());
    EXPECT_EQ(redBack.GetFSM()->GetCurrentState(), O::DefendRight<CenterBack>::GetInstance());
}

// The update timer: a side that defends before it ever attacked re-marks every 2 s; every attack
// installs a 0.5 s timer, which defending then keeps, running out at once on entry.
TEST_F(SoccerTeamStatesTest, DefendingRemarksEveryTwoSecondsUntilTheSideFirstAttacksThenEveryHalfSecond) {
    SoccerTeamEntity& entity = *Red().TeamEntity();
    const std::optional<TimeRegulatorAfterFirst>& timer = entity.m_dSoccerTeamEntityData.updateTimeRegulator;
    EXPECT_FALSE(timer.has_value());
    for (const float wait : {2.0f, 0.5f}) {
        MatchState::Current().clock.LogicTime = 100.0f;
        if (wait < 1.0f) entity.GetFSM()->ChangeState(SoccerTeamStates::Attacking::GetInstance());
        entity.GetFSM()->ChangeState(SoccerTeamStates::Defending::GetInstance());
        ASSERT_TRUE(timer.has_value());
        EXPECT_TRUE(timer->IsTimeEnd()) << wait;
        entity.Update();
        EXPECT_FALSE(timer->IsTimeEnd()) << wait;
        MatchState::Current().clock.LogicTime = 100.0f + wait - 0.01f;
        EXPECT_FALSE(timer->IsTimeEnd()) << wait;
        MatchState::Current().clock.LogicTime = 100.0f + wait;
        EXPECT_TRUE(timer->IsTimeEnd()) << wait;
    }
    // Attacking again replaces the timer, so its first test passes at once.
    entity.GetFSM()->ChangeState(SoccerTeamStates::Attacking::GetInstance());
    entity.Update();
    EXPECT_FALSE(timer->IsTimeEnd());
    entity.GetFSM()->ChangeState(SoccerTeamStates::Attacking::GetInstance());
    EXPECT_TRUE(timer->IsTimeEnd());
}

// A member just robbed of the ball keeps his behaviour and gets no Msg_Defending; one without a
// sub machine has nothing to keep and is told to defend. Both are reset.
TEST_F(SoccerTeamStatesTest, DefendingLeavesAMemberJustRobbedOfTheBallInHisBehaviour) {
    MyPlayerBase& robbed = *Red().GetMembers()[3];
    MyPlayerBase& bare = *Red().GetMembers()[4];
    robbed.HostSharedState(CommonBeStealed::GetInstance());
    bare.m_dMyPlayerBaseData.m_pSubMathchine.reset();
    Unsettle(Red());
    Machine(Red()).ChangeState(SoccerTeamStates::Defending::GetInstance());
    EXPECT_EQ(SubState(robbed), CommonBeStealed::GetInstance());
    EXPECT_EQ(dynamic_cast<RightCenterBack&>(robbed).GetFSM()->GetCurrentState(),
              OutfieldRoleStates::GameStartState<RightCenterBack>::GetInstance());
    EXPECT_EQ(SubState(bare), CommonDefendSubStates::ArriveToDestination::GetInstance());
    EXPECT_TRUE(Reset(robbed));
    EXPECT_TRUE(Reset(bare));
    EXPECT_EQ(Red().GetSupportingPlayer(), nullptr);
    EXPECT_EQ(Red().m_dSoccerTeamData.m_pPlayerStealing, nullptr);
}

// The side that took the restart: a computer-driven side tells its receiver to receive, the user's
// side hands him to the user; with no receiver nobody is told. Either way it attacks.
TEST_F(SoccerTeamStatesTest, TheRestartTakenGivesTheReceiverTheBallAndTheSideAttacks) {
    struct Case {
        bool userPlaysBlue;
        bool withReceiver;
    };
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SoccerPitch::ComputerDrivesBothSides = !c.userPlaysBlue;
        Load();
        pitch->m_dSoccerPitchData.m_pCurrentControlTeam = team_color::blue;
        auto& receiver = dynamic_cast<RightWinger&>(*Blue().GetMembers()[10]);
        Blue().SetServeReceiver(c.withReceiver ? 10 : -1);
        RecordingState<RightWinger> recording;
        receiver.GetFSM()->SetCurrentState(&recording);
        const std::string at = std::to_string(c.userPlaysBlue) + std::to_string(c.withReceiver);

        EXPECT_FALSE(Tell(Blue(), M::Msg_HasKickedOff));
        Tell(Red(), M::Msg_HasKickedOff);
        EXPECT_TRUE(Machine(Blue()).IsInState(SoccerTeamStates::Attacking::GetInstance())) << at;
        EXPECT_TRUE(Machine(Red()).IsInState(SoccerTeamStates::Defending::GetInstance())) << at;
        const MyControlPlayer& user = *pitch->m_dSoccerPitchData.m_pControlledPlayer;
        std::vector<MessageType> expected;
        if (c.withReceiver && !c.userPlaysBlue) expected.push_back(M::Msg_ReceiveBall);
        if (c.withReceiver && c.userPlaysBlue) {
            expected.push_back(M::Msg_BeControlled);
            EXPECT_EQ(user.ControlledPlayer(), receiver.Body()) << at;
            EXPECT_TRUE(user.GetFSM()->IsInState(MyControlPlayerStates::RunToReceiveBall::GetInstance())) << at;
        } else {
            EXPECT_EQ(user.ControlledPlayer(), nullptr) << at;
        }
        expected.push_back(M::Msg_Attacking);
        // The user's footballer stays under his control.
        if (c.withReceiver && c.userPlaysBlue) expected.push_back(M::Msg_BeControlled);
        EXPECT_EQ(recording.received, expected) << at;
    }
}

// Each phase is recorded and told to the members (keeper included); an offside and a keeper's
// catch tell nobody, the tutorial clears the pitch; a keeper's catch and the tutorial leave the
// phase as it was.
TEST_F(SoccerTeamStatesTest, ThePhasesAreRecordedAndToldToEveryMember) {
    struct Row {
        MessageType msg;
        team_state phase;
        State<MyPlayerBase>* behaviour;
    };
    const Row rows[] = {
        {M::Msg_KickOut, team_state::kickOut, CommonKickOut::GetInstance()},
        {M::Msg_OppoentsKickOut, team_state::OpponentKickOut, CommonOppoentKickOut::GetInstance()},
        {M::Msg_WinScores, team_state::winScores, CommonWinScores::GetInstance()},
        {M::Msg_LoseScores, team_state::loseScores, CommonLoseScores::GetInstance()},
        {M::Msg_HasOffside, team_state::OffsideShow, CommonLoseScores::GetInstance()},
        {M::Msg_GoalKeeperGetTheBall, team_state::OffsideShow, CommonLoseScores::GetInstance()},
        {M::Msg_GameOver, team_state::gameOver, CommonGameOver::GetInstance()},
        {M::Msg_GameTutorial, team_state::gameOver, CommonWait::GetInstance()},
    };
    for (const Row& row : rows) {
        Tell(Red(), row.msg);
        const std::string at = "kind " + std::to_string(static_cast<int>(row.msg));
        EXPECT_EQ(Red().m_dSoccerTeamData.m_pCurrentTeamState, row.phase) << at;
        for (const MyPlayerBase* member : Red().GetMembers()) {
            EXPECT_EQ(SubState(*member), row.behaviour)
                << at << " slot " << member->m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex;
        }
    }
    for (const MyPlayerBase* member : Red().GetMembers()) EXPECT_EQ(member->Pos(), Vector3(0.0f, 0.0f, -1000.0f));

    // The line-up resets every member for the coming kick-off.
    Unsettle(Red());
    Tell(Red(), M::Msg_GameStart);
    EXPECT_EQ(Red().m_dSoccerTeamData.m_pCurrentTeamState, team_state::gameStart);
    for (const MyPlayerBase* member : Red().GetMembers()) EXPECT_TRUE(Reset(*member));
}

// The fouler is sent to his foul state and the fouled footballer is left alone; everyone else of
// both sides waits and turns toward where the fouler stands.
TEST_F(SoccerTeamStatesTest, AFoulSendsTheFoulerToHisFoulStateAndTurnsEveryoneElseTowardHim) {
    GameFoulPara& foul = pitch->m_dSoccerPitchData.m_dFoulParameter;
    MyPlayerBase* fouler = Red().GetMembers()[5];
    MyPlayerBase* fouled = Blue().GetMembers()[9];
    fouler->Body()->SetPosition({5.0f, 0.0f, -20.0f});
    foul.foulPlayer = fouler;
    foul.beFouledPlayer = fouled;
    foul.foulTeamColor = team_color::red;
    Tell(Blue(), M::Msg_SlidingFouled);
    Tell(Red(), M::Msg_SlidingFouled);
    for (SoccerTeam* team : {&Blue(), &Red()}) {
        const SoccerTeamEntityData& d = team->TeamEntity()->m_dSoccerTeamEntityData;
        EXPECT_EQ(team->m_dSoccerTeamData.m_pCurrentTeamState, team_state::SlidingFouled);
        EXPECT_EQ(d.foulPlayerPos, Vector3(5.0f, 0.0f, -20.0f));
        EXPECT_EQ(d.tempRole, (team == &Red() ? fouler : fouled)->Role());
        for (const MyPlayerBase* member : team->GetMembers()) {
            const std::string at = team->Name() + " slot " +
                                   std::to_string(member->m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex);
            if (member == fouler) {
                EXPECT_EQ(SubState(*member), CommonSlidingFouled::GetInstance()) << at;
            } else if (member == fouled) {
                EXPECT_EQ(SubState(*member), GameStartStates::GameStartStandIdle::GetInstance()) << at;
            } else {
                EXPECT_EQ(SubState(*member), CommonWait::GetInstance()) << at;
                const Vector3 wanted = (fouler->Pos() - member->Pos()).Flat().Normalized();
                const Vector3 turn = Player::RockHeading(member->Body()->m_dPlayerData.m_pRotatePara.destAngle);
                EXPECT_NEAR(Vector3::Dot(turn, wanted), 1.0f, 1e-4f) << at;
            }
        }
    }
}

// A snapshot keeps the machine and its state and a timer of its own; restoring it sets the state
// back without Exit or Enter.
TEST_F(SoccerTeamStatesTest, ARestoredSnapshotPutsTheTeamStateAndTimerBackWithoutExitOrEnter) {
    SoccerTeamEntity& entity = *Red().TeamEntity();
    MatchState::Current().clock.LogicTime = 50.0f;
    entity.GetFSM()->ChangeState(SoccerTeamStates::Defending::GetInstance());
    entity.Update();
    CountingState<SoccerTeamEntity> saved;
    CountingState<SoccerTeamEntity> later;
    entity.GetFSM()->SetCurrentState(&saved);
    const SoccerTeamEntityData snapshot = entity.m_dSoccerTeamEntityData.Snapshot();
    EXPECT_EQ(snapshot.m_pStateMachine, entity.GetFSM());
    EXPECT_EQ(snapshot.m_dCurrentState, &saved);

    entity.GetFSM()->ChangeState(&later);
    entity.m_dSoccerTeamEntityData.updateTimeRegulator.emplace(0.5f);
    entity.m_dSoccerTeamEntityData = snapshot;
    entity.m_dSoccerTeamEntityData.ResumeStateAndStaticData();
    EXPECT_EQ(entity.GetFSM()->GetCurrentState(), &saved);
    EXPECT_EQ(saved.enters, 0);
    EXPECT_EQ(later.exits, 0);
    // The 2 s wait started at 50 s came back with it.
    const std::optional<TimeRegulatorAfterFirst>& timer = entity.m_dSoccerTeamEntityData.updateTimeRegulator;
    ASSERT_TRUE(timer.has_value());
    MatchState::Current().clock.LogicTime = 51.9f;
    EXPECT_FALSE(timer->IsTimeEnd());
    MatchState::Current().clock.LogicTime = 52.0f;
    EXPECT_TRUE(timer->IsTimeEnd());
}

}  // namespace
