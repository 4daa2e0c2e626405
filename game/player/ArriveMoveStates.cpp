// The two arrive movement states: Arrive, and ArriveTowardsPosition, which watches the ball while
// it runs. A destination within 1 m is stepped to sideways or backwards, keeping the facing.
#include <cmath>

#include "engine/core/Transform.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/CommonPlayerMoveControl.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

namespace CommonPlayerMoveControl {

namespace {

using engine::Vector3;

// A neighbour slower than this counts as standing.
constexpr float kStandingSpeed = 0.2f;
// Beside the runner's line of sight, the ball is watched over the shoulder.
constexpr float kBallAheadHalfWidth = 1.0f;

RunModePara_Arrive& ArriveRecord(Player* player) {
    return player->m_dPlayerData.steering->m_dMySteeringBehaviorsData.runModePara_Arrive;
}

void PlayClip(Player* player, animation_type clip) {
    if (player->animationCtrl != nullptr) player->animationCtrl->PlayAnimation(clip);
}

// The target to the steering, a front run with a fresh nearest player, and the destination.
void SetUpArrive(Player* player) {
    PlayerData& d = player->m_dPlayerData;
    RunModePara_Arrive& arrive = ArriveRecord(player);
    arrive.target = d.m_pMoveParameter.runDestination;
    arrive.deceleration = Deceleration::fast;
    arrive.myself = player->m_player;
    arrive.moveType = ArriveMoveType::MoveFront;
    d.steering->SetRunModePara(run_mode::Arrive, std::monostate{}, player->GetVelocity());
    d.m_pRunPara.m_dDesPosition = d.m_pMoveParameter.runDestination;
}

// A destination within 1 m of where the body stood is stepped to sideways or backwards.
void ChooseStep(Player* player, const Vector3& startPosition) {
    const Vector3 destination = player->m_dPlayerData.m_pMoveParameter.runDestination;
    if (Vector3::SqrDistance(startPosition, destination) > ParamLoader::arriveUseDifferentAniSqr) return;
    RunModePara_Arrive& arrive = ArriveRecord(player);
    const float a = VectorCal::GetAngleBetweenVec3(player->Heading(), destination - startPosition);
    if (-45.0f <= a && a <= 45.0f) {
        arrive.moveType = ArriveMoveType::MoveFront;
    } else if (-135.0f <= a && a <= -45.0f) {
        arrive.moveType = ArriveMoveType::MoveLeft;
        PlayClip(player, animation_type::Run_MoveLeft);
    } else if (45.0f <= a && a <= 135.0f) {
        arrive.moveType = ArriveMoveType::MoveRight;
        PlayClip(player, animation_type::Run_MoveRight);
    } else {
        arrive.moveType = ArriveMoveType::MoveBack;
        PlayClip(player, animation_type::GK_MoveBack);
    }
}

// The nearest player stands still close to the target and to the runner: stop where it is.
bool StopWhenBlocked(Player* player) {
    RunModePara_Arrive& arrive = ArriveRecord(player);
    const MyPlayerBase* neighbour = arrive.CloestPlayer;
    if (neighbour == nullptr) return false;
    const Player* body = neighbour->m_dMyPlayerBaseData.m_pPlayer;
    const float speed = body != nullptr ? body->GetCurrentSpeed() : 0.0f;
    if (speed >= kStandingSpeed) return false;
    const Vector3 neighbourPos = neighbour->Pos();
    const Vector3 position = player->Pos();
    const bool blocked = Vector3::SqrDistance(neighbourPos, arrive.target) < ParamLoader::JudeObstacleSqr &&
                         Vector3::SqrDistance(position, neighbourPos) <= ParamLoader::JudeObstacleSqr;
    if (!blocked) return false;
    player->m_dPlayerData.m_pRunPara.m_dDesPosition = position;
    arrive.target = position;
    player->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    return true;
}

// The move of an arrive step; true when the body runs front (a side or back step keeps its
// facing and clip).
bool ArriveMove(Player* player) {
    const Vector3 velocity = player->m_dPlayerData.steering->DoArriveWork(player->Pos());
    player->SetVelocity(velocity);
    player->Translate(true);
    return ArriveRecord(player).moveType == ArriveMoveType::MoveFront;
}

// The head look toward the ball as the runner sees it (x to his right, z ahead); none while the
// ball lies ahead within a metre of his line.
animation_type LookAtBall(const Player& player) {
    const SoccerPitch* pitch = player.Pitch();
    const Vector3 ball =
        pitch != nullptr && pitch->Ball() != nullptr ? pitch->Ball()->GetPosition() : SoccerBall::Pos();
    const Vector3 local = player.GetTransform().InverseTransformPoint(ball);
    if (local.z <= 0.0f) {
        return local.x > 0.0f ? animation_type::Mixing_RunLookRightBack : animation_type::Mixing_RunLookLeftBack;
    }
    if (std::fabs(local.x) < kBallAheadHalfWidth) return animation_type::Null;
    return local.x > 0.0f ? animation_type::Mixing_RunLookRightFront : animation_type::Mixing_RunLookLeftFront;
}

}  // namespace

void Arrive::Enter(Player* player) {
    const Vector3 startPosition = player->Pos();
    SetUpArrive(player);
    ChooseStep(player, startPosition);
}

void Arrive::Execute(Player* player) {
    if (player->IfArriveDestination()) {
        player->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
        return;
    }
    if (StopWhenBlocked(player) || !ArriveMove(player)) return;
    player->DealWithRunAnimation();
    player->SetRotation(player->GetVelocity());
}

void ArriveTowardsPosition::Enter(Player* player) {
    const Vector3 startPosition = player->Pos();
    SetUpArrive(player);
    player->m_dPlayerData.m_pRunPara.m_TimeRegulator.ReSetTimeRegulator();
    ChooseStep(player, startPosition);
}

void ArriveTowardsPosition::Execute(Player* player) {
    if (player->IfArriveDestination()) {
        player->SetCurrentRunMode(run_mode::IdleTowardsBall, Vector3::zero());
        return;
    }
    if (StopWhenBlocked(player) || !ArriveMove(player)) return;
    player->SetRotation(player->GetVelocity());
    TimeRegulatorAfterFirst& clipTimer = player->m_dPlayerData.m_pRunPara.m_TimeRegulator;
    if (!clipTimer.IsTimeEnd()) return;
    clipTimer.ReEnableRegulator();
    const animation_type look = LookAtBall(*player);
    if (look == animation_type::Null) {
        player->DealWithRunAnimation();
    } else {
        player->DealWithRunAnimationTowardsBall(look);
    }
}

void ArriveTowardsPosition::Exit(Player* player) {
    if (player->animationCtrl != nullptr) player->animationCtrl->StopMixingAnimation();
}

}  // namespace CommonPlayerMoveControl
