// The body's record in a replay snapshot: a copy clones the timers and the steering and shares the
// movement machine; putting it back restores the machine's state without Exit or Enter.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/CommonPlayerMoveControl.h"
#include "game/player/PlayerModel.h"
#include "tests/game/player/BodyFixture.h"

namespace {

using engine::Vector3;

// A movement state that counts its Enter and Exit.
class Counting : public SingletonState<Counting, Player> {
public:
    int enters = 0;
    int exits = 0;
    void Enter(Player*) override { ++enters; }
    void Exit(Player*) override { ++exits; }
};

TEST_F(BodyTest, ASnapshotOfTheBodyClonesItsTimersAndSteeringAndSharesItsMachine) {
    Player& body = Blue(5);
    body.SetCurrentRunMode(run_mode::Arrive, {0.0f, 0.0f, 20.0f});
    const PlayerData snapshot = body.m_dPlayerData.Snapshot();
    EXPECT_EQ(snapshot.m_pPlayerMoveMachine, body.m_dPlayerData.m_pPlayerMoveMachine);
    EXPECT_EQ(snapshot.m_dCurrentMoveState, CommonPlayerMoveControl::Arrive::GetInstance());

    body.resetKickRegulator();
    body.m_dPlayerData.steering->m_dMySteeringBehaviorsData.m_dCurrentVelocity = {9.0f, 0.0f, 0.0f};
    body.m_dPlayerData.m_pTimeController->m_dMaxCurrentRuntime = 3.0f;
    EXPECT_FALSE(body.IsReadyToKick());
    EXPECT_TRUE(snapshot.m_pShootRegulator->IsTimeEnd());
    EXPECT_EQ(snapshot.steering->m_dMySteeringBehaviorsData.m_dCurrentVelocity, Vector3::zero());
    EXPECT_FLOAT_EQ(snapshot.m_pTimeController->m_dMaxCurrentRuntime, 0.0f);
}

TEST_F(BodyTest, PuttingASnapshotBackRestoresTheMovementStateWithoutExitOrEnter) {
    Player& body = Blue(5);
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    Counting& counting = *Counting::GetInstance();
    body.m_dPlayerData.m_pPlayerMoveMachine->SetCurrentState(&counting);
    counting.enters = counting.exits = 0;
    const PlayerData snapshot = body.m_dPlayerData.Snapshot();

    body.SetCurrentRunMode(run_mode::Seek, {0.0f, 0.0f, 20.0f});
    EXPECT_EQ(counting.exits, 1);
    body.m_dPlayerData = snapshot;
    body.m_dPlayerData.ResumeStateAndStaticData();
    EXPECT_EQ(body.m_dPlayerData.m_pPlayerMoveMachine->GetCurrentState(), &counting);
    EXPECT_EQ(counting.enters, 0);
    EXPECT_EQ(counting.exits, 1);
    EXPECT_EQ(body.GetCurrentRunMode(), run_mode::Idle);
}

TEST_F(BodyTest, OnlyTheBallTouchingAFootballerMarksHisSideAsTheLastToTouchIt) {
    Player& footballer = Blue(5);
    Player& referee = *pitch->m_dSoccerPitchData.m_pLeftTopJudger;
    // He stands where he is put instead of walking on.
    MessageDispatcher::GetInstance()->DispatchMsg(0, footballer.m_player->ID(), MessageType::Msg_GameOver);
    footballer.SetPosition({0.0f, 0.0f, 10.0f});
    referee.SetPosition({20.0f, 0.0f, 10.0f});
    pitch->SavePlayerRealPos();
    for (Player* body : {&footballer, &referee}) {
        MatchState::Current().pitch.lastTouchTheSoccerTeam = team_color::red;
        HoldBallAt(*pitch, body->Pos() + Vector3{0.0f, 0.11f, -2.0f});
        pitch->Ball()->SetVelocity({0.0f, 0.0f, 8.0f});
        RunFrames(30);
        const bool footballerMet = body == &footballer;
        EXPECT_EQ(MatchState::Current().pitch.lastTouchTheSoccerTeam, footballerMet ? team_color::blue : team_color::red);
        // The footballer's collider part sends the ball back; the ball passes through a referee.
        EXPECT_EQ(pitch->Ball()->GetPosition().z < body->Pos().z, footballerMet);
    }
    // Whatever else the collider part is told it touched does not count.
    engine::Object* other = engine::Scene::CreateObject("NotTheBall");
    engine::CollisionNotice notice;
    notice.other = other;
    footballer.Owner().FindChild(PlayerModel::ColliderPartName)->NotifyCollision(notice);
    EXPECT_EQ(MatchState::Current().pitch.lastTouchTheSoccerTeam, team_color::red);
}

}  // namespace
