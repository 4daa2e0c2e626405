// The body: how InitPlayer builds footballers and referees, the gradual turn, the kicks with
// their lock, the ball-reach tests and the hand-over to the user.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshVisual.h"
#include "game/data/SquadData.h"
#include "game/match/framework/EntityManager.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameParam.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/CommonPlayerMoveControl.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerRoleTable.h"
#include "game/team/SoccerTeamEntity.h"
#include "tests/game/player/BodyFixture.h"

namespace {

using engine::Vector3;

// The expected order is gathered while the bodies are checked: a team's own entity, then its
// footballers by slot, red before blue, then the left, right and main referee. Comparing that list
// with the front of the registry therefore proves the order of registration as well as its
// content.
TEST_F(BodyTest, FootballersJoinTheirLineTheirTeamAndTheRegistryInSlotOrderAndRefereesStandApart) {
    const SquadData squads;
    std::vector<MyBaseGameEntity*> expectedOrder;
    for (SoccerTeam* team : {pitch->GetRedTeam(), pitch->GetBlueTeam()}) {
        const CountryTeamProperties& record = team->m_dSoccerTeamData.TeamInfo;
        // The saved team record picks the formation by number, and formation and slot together
        // pick the role. The same pair indexes the squad names, so a slot means one place in the
        // role table, the name table, the starting list and the member list.
        const auto formation = static_cast<size_t>(record.teamSquad);
        expectedOrder.push_back(team->TeamEntity());
        for (size_t slot = 0; slot < SquadData::SlotCount; ++slot) {
            MyPlayerBase* member = team->GetMembers()[slot];
            expectedOrder.push_back(member);
            const PlayerRole role = GameParam::GameFormationElevenPeople[formation][slot];
            const PlayerRoleRow& row = PlayerRoleTable::RowOf(role);
            const MyPlayerBaseData& data = member->m_dMyPlayerBaseData;
            EXPECT_EQ(member->Role(), role);
            EXPECT_EQ(data.m_PlayerInfo.playerID, record.teammatesStarting[slot]);
            EXPECT_EQ(data.m_PlayerInfo.playerStand, squads.MySquadName[formation][slot]);
            EXPECT_EQ(data.m_pStandPositionParameter.ZLineIndex, row.zLine);
            const auto& line = team->m_dSoccerTeamData.m_pLinesPeople[static_cast<size_t>(row.zLine)];
            // ZLineIndex alone would not prove membership: the team keeps its own list of people
            // per line, and the footballer has to be found in the list his role's row names.
            EXPECT_NE(std::find(line.begin(), line.end(), member), line.end());
            EXPECT_EQ(member->Body()->Owner().Name(), "Player" + std::to_string(member->ID()));
            EXPECT_EQ(member->Body()->Owner().Parent(), &team->Owner());
        }
    }
    const SoccerPitchData& d = pitch->m_dSoccerPitchData;
    for (const Player* referee : {d.m_pLeftTopJudger, d.m_pRightDownJuder, d.m_pMainJuder}) {
        expectedOrder.push_back(referee->m_player);
        EXPECT_EQ(referee->Owner().Name(), "referee");
        EXPECT_EQ(referee->Owner().Parent(), nullptr);
        // A referee's record carries the blue team as its team, yet no blue line may hold him;
        // otherwise code that walks the lines would treat him as a twelfth footballer. His stand
        // index is 0, the same as the keeper's slot, so the index alone does not tell the two
        // apart.
        EXPECT_EQ(referee->m_player->Team(), pitch->GetBlueTeam());
        EXPECT_EQ(referee->m_player->m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex, 0);
        for (const auto& line : pitch->GetBlueTeam()->m_dSoccerTeamData.m_pLinesPeople) {
            EXPECT_EQ(std::find(line.begin(), line.end(), referee->m_player), line.end());
        }
    }
    const std::vector<MyBaseGameEntity*> registry = EntityManager::GetInstance()->GetAllEntity();
    // This has to stop the test before the comparison below, because std::equal with three
    // iterators reads as many registry entries as were expected and would run past the end of a
    // shorter registry. Further entries after the expected ones are allowed.
    ASSERT_GE(registry.size(), expectedOrder.size());
    EXPECT_TRUE(std::equal(expectedOrder.begin(), expectedOrder.end(), registry.begin()));
}

TEST_F(BodyTest, TheRoleTableGivesEachRoleItsLineBaseSideAndKind) {
    struct Row {
        PlayerRole role;
        int zLine;
        float baseX;
        StandLeftOrRight side;
        PlayerFourPosition kind;
    };
    using R = PlayerRole;
    using S = StandLeftOrRight;
    using P = PlayerFourPosition;
    const Row rows[] = {
        {R::center_forward, 5, 0.0f, S::Middle, P::forward},
        {R::right_center_winger, 5, 10.5f, S::Right, P::forward},
        {R::left_attacking_midfielder, 4, 20.24376f, S::Left, P::forward},
        {R::left_center_midfielder, 3, 12.56948f, S::Left, P::halfback},
        {R::right_defending_midfielder, 2, 12.56948f, S::Right, P::halfback},
        {R::left_WingerBack, 2, 23.98562f, S::Left, P::rearguard},
        {R::right_back, 1, 23.98562f, S::Right, P::rearguard},
        {R::left_center_back, 1, 10.0f, S::Left, P::rearguard},
        {R::goal_keeper, 0, 0.0f, S::Middle, P::goalKeeper},
        {R::main_referee, 0, 0.0f, S::Middle, P::goalKeeper},
    };
    for (const Row& expected : rows) {
        const PlayerRoleRow& row = PlayerRoleTable::RowOf(expected.role);
        EXPECT_EQ(row.zLine, expected.zLine);
        EXPECT_FLOAT_EQ(row.xBaseStandPos, expected.baseX);
        EXPECT_EQ(row.side, expected.side);
        EXPECT_EQ(row.lineKind, expected.kind);
    }
    // A role number the table does not know still yields a row, of the goalkeeper kind, and leaves
    // a warning that names the number. Callers can thus use the returned reference without a check
    // of their own.
    engine::LogCapture log;
    EXPECT_EQ(PlayerRoleTable::RowOf(static_cast<PlayerRole>(40)).lineKind, P::goalKeeper);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "role 40"));
    // A body of such a role is no referee: it keeps the slot it was given.
    Player* stray = engine::Scene::CreateObject("stray")->Add<Player>();
    // The stray body is built with slot 3 and no team. Index 3 in its record shows that the
    // fallback row, though it looks like a referee's, does not bring the index 0 that real
    // referees get.
    stray->InitPlayer(0, static_cast<PlayerRole>(40), nullptr, 3, "");
    ASSERT_NE(stray->m_player, nullptr);
    EXPECT_EQ(stray->m_player->m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex, 3);
}

TEST_F(BodyTest, FootballersAreDressedForTheirSideAndLoseTheirColliderPartOnATierWithoutBodies) {
    const auto jacket = [](const Player& body) { return body.jacket->Get<engine::MeshVisual>()->GetMaterial().path; };
    EXPECT_EQ(jacket(Blue(0)), "Materials/CloseBlueTeamGK");
    EXPECT_EQ(jacket(Red(4)), "Materials/CloseRedTeam");
    EXPECT_TRUE(Red(4).number->ActiveSelf());
    EXPECT_NE(Red(4).Owner().FindChild(PlayerModel::ColliderPartName), nullptr);

    // Both switches are static, so they are changed first and the match is then loaded again. The
    // loop must read the new match's bodies, which is why pitch is replaced.
    SoccerPitch::UseRigidbody = false;
    SoccerPitch::ShowBackNumber = false;
    pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    for (MyPlayerBase* member : pitch->GetRedTeam()->GetMembers()) {
        EXPECT_EQ(member->Body()->Owner().FindChild(PlayerModel::ColliderPartName), nullptr);
        EXPECT_FALSE(member->Body()->number->ActiveSelf());
    }
}

// The run mode already reads Idle while the movement machine holds no state at all, so code that
// asks a newly built body for its current state must expect null. The first change of run mode
// gives the machine a state.
TEST_F(BodyTest, ABuiltBodyStandsWithNoMovementStateFacingYawZeroAsItsDestination) {
    Player& body = Blue(5);
    EXPECT_EQ(body.GetCurrentRunMode(), run_mode::Idle);
    EXPECT_EQ(body.m_dPlayerData.m_pPlayerMoveMachine->GetCurrentState(), nullptr);
    EXPECT_EQ(body.m_dPlayerData.m_pRunPara.m_dDesPosition, Vector3::zero());
    EXPECT_FLOAT_EQ(body.m_dPlayerData.m_pRotatePara.destAngle, 0.0f);
    EXPECT_FLOAT_EQ(body.m_dPlayerData.m_pRotatePara.m_dMaxTurnRate, 500.0f);
    EXPECT_TRUE(body.IsReadyToKick());
}

// The steps a turn from `from` to `to` takes, and the yaw it ends at.
struct Turn {
    float from;
    float to;
    int steps;
    float end;
};

// The yaw is read after each step until it stops changing. From 0 to 170 takes eight steps of 20
// and one of 10. From 90 to 300 the body goes down through 0, 150 degrees instead of 210, in seven
// steps of 20 and one of 10. From 10 to 12 it stays put, but from 359 to 1, also 2 degrees apart,
// it takes one step across the wrap.
TEST_F(BodyTest, TheBodyTurnsAtMostTwentyDegreesAStepAndNotInsideThreeDegrees) {
    Player& body = Blue(5);
    const Turn turns[] = {
        {359.0f, 1.0f, 1, 1.0f}, {10.0f, 12.0f, 0, 10.0f}, {0.0f, 170.0f, 9, 170.0f}, {90.0f, 300.0f, 8, 300.0f}};
    for (const Turn& turn : turns) {
        body.SetRotation(turn.from);
        body.RotateToTheRotation(turn.to);
        int steps = 0;
        // The step that leaves the yaw unchanged breaks out before the increment, so it is not
        // counted. The cap of 20 ends a turn that never settles, and the count then fails the
        // comparison.
        for (float previous = body.Angle(); steps < 20; ++steps) {
            Step(body);
            if (std::fabs(body.Angle() - previous) < 1e-3f) break;
            // The remainder brings the difference into -180 to 180, so a step from 359 to 1 counts
            // as 2 degrees and not as 358.
            EXPECT_LE(std::fabs(std::remainder(body.Angle() - previous, 360.0f)), 20.0f + 1e-3f);
            previous = body.Angle();
        }
        EXPECT_EQ(steps, turn.steps) << turn.from << " to " << turn.to;
        EXPECT_NEAR(std::remainder(body.Angle() - turn.end, 360.0f), 0.0f, 1e-3f) << turn.from << " to " << turn.to;
    }
}

// The body faces +x while its velocity points along +z, so the expected ball velocity along x
// shows that only the size of the body's velocity matters and the yaw gives the direction. At 5
// m/s the kick is 5 * 1.4 = 7; at 1 m/s it would be 1.4 and is raised to 3.
TEST_F(BodyTest, ADribbleTouchGoesAlongTheHeadingAtTheBodySpeedTimesOnePointFourButNeverBelowThree) {
    Player& body = Blue(5);
    body.SetPosition({0.0f, 0.0f, -0.2f});
    body.SetRotation(90.0f);
    for (const auto& [speed, kick] : {std::pair{0.0f, 3.0f}, {1.0f, 3.0f}, {5.0f, 7.0f}}) {
        body.SetVelocity({0.0f, 0.0f, speed});
        body.HitBall();
        const Vector3 velocity = pitch->Ball()->GetVelocity();
        EXPECT_NEAR(velocity.x, kick, 1e-4f);
        EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(body.GetHitSpeed(), kick);
    }
}

TEST_F(BodyTest, AfterAKickTheDribbleTestsWaitATenthOfASecondButTheReachTestDoesNot) {
    Player& body = Blue(5);
    body.SetPosition({0.0f, 0.0f, 0.1f});
    body.HitBall(Vector3::zero());
    // The ball is stilled after the kick and nobody moves afterwards, so the later change of the
    // answers can come from the clock alone.
    pitch->Ball()->SetVelocity(Vector3::zero());
    EXPECT_FALSE(body.IsReadyToKick());
    EXPECT_FALSE(body.CanDribbleKickBall());
    EXPECT_FALSE(body.CanDribbleTurnKickBall());
    EXPECT_TRUE(body.HasReachKickBall());
    // Two steps of logic time are still inside the lock and the third ends it. The lock follows
    // LogicTime, which is why moving that clock is enough and no frames have to run.
    MatchState::Current().clock.LogicTime += 2 * kStep;
    EXPECT_FALSE(body.CanDribbleKickBall());
    MatchState::Current().clock.LogicTime += kStep;
    EXPECT_TRUE(body.CanDribbleKickBall());
    EXPECT_TRUE(body.CanDribbleTurnKickBall());
}

TEST_F(BodyTest, TheDribbleReachGrowsWithSpeedAndHighMovingBallsReachNoTest) {
    Player& body = Blue(5);
    struct Reach {
        float speed;
        float distance;
        bool reaches;
    };
    // The pairs close in on the limit from both sides: about 0.2 m for a standing body and about
    // 0.7 m at 10 m/s.
    const Reach reaches[] = {
        {0.0f, 0.19f, true}, {0.0f, 0.21f, false}, {10.0f, 0.69f, true}, {10.0f, 0.71f, false}, {20.0f, 0.95f, true}};
    for (const Reach& reach : reaches) {
        body.SetVelocity({reach.speed, 0.0f, 0.0f});
        body.SetPosition({reach.distance, 0.0f, 0.0f});
        EXPECT_EQ(body.HasReachKickBall(), reach.reaches) << reach.speed << " m/s at " << reach.distance << " m";
    }
    body.SetPosition({0.1f, 0.0f, 0.0f});
    // One metre up, a ball moving at 0.5 m/s may be stopped but neither shot nor passed. At the
    // same height and at rest it may be shot and stolen, so height and motion count together. An
    // inactive ball cannot be stolen even within reach.
    pitch->Ball()->SetPosition({0.0f, 1.0f, 0.0f});
    pitch->Ball()->SetVelocity({0.5f, 0.0f, 0.0f});
    EXPECT_FALSE(body.CanShootBall());
    EXPECT_FALSE(body.CanPassBall());
    EXPECT_TRUE(body.CanStopBall());
    pitch->Ball()->SetVelocity(Vector3::zero());
    EXPECT_TRUE(body.CanShootBall());
    EXPECT_TRUE(body.CanStealball());
    pitch->Ball()->SetObjectActivity(false);
    EXPECT_FALSE(body.CanStealball());
}

// Run mode and machine state have to change together in both directions. Giving control back
// enters the Idle state itself, unlike the newly built body, whose machine is empty.
TEST_F(BodyTest, TakingControlEntersTheJoystickRunAndGivingItBackStandsTheBody) {
    Player& body = Blue(5);
    body.SetIsControlled();
    EXPECT_EQ(body.GetCurrentRunMode(), run_mode::RockControl);
    EXPECT_EQ(body.m_dPlayerData.m_pPlayerMoveMachine->GetCurrentState(),
              CommonPlayerMoveControl::RockControl::GetInstance());
    body.SetUnControlled();
    EXPECT_EQ(body.GetCurrentRunMode(), run_mode::Idle);
    EXPECT_EQ(body.m_dPlayerData.m_pPlayerMoveMachine->GetCurrentState(), CommonPlayerMoveControl::Idle::GetInstance());
}

}  // namespace
