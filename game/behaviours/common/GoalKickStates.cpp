/*
 * Places or runs outfield footballers while a keeper has the ball. Enter works out one target,
 * from the goal-kick stand point or the side's release shape, and gives it to the body with a run
 * mode. Where a state has an Execute, it watches for arrival and then settles his stance or
 * facing. The targets go through the player's own record, so the states themselves hold no data
 * and one instance can serve many players.
 */
#include "game/behaviours/common/GoalKickStates.h"

#include <algorithm>

#include "game/behaviours/common/SharedStateRules.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// His point of the side's shape when its keeper is about to release the ball.
Vector3 ReleaseShapePoint(const MyPlayerBase& player) {
    const auto& table = SharedStateRules::DefendsTheRightHalf(player) ? GameRegion::GoalServeRightRegionAttackPosition
                                                    : GameRegion::GoalServeLeftRegionAttackPosition;
    // The slot is clamped into the table: with ten points, slot 12 reads entry 9 and slot -1 reads
    // entry 0. The table must hold at least one point, because std::clamp needs its lower bound
    // not to exceed its upper one.
    const int last = static_cast<int>(table.size()) - 1;
    const int index = std::clamp(player.m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex, 0, last);
    return table[static_cast<size_t>(index)];
}

// The test for Idle makes the stop happen once; on later steps a body already standing is left
// alone.
void StopOnceArrived(Player& body) {
    if (body.GetCurrentRunMode() != run_mode::Idle && body.IfArriveDestination()) {
        body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    }
}

}  // namespace

void CommonGameGoalReserve::Enter(MyPlayerBase* player) {
    // A reference into the record, so the next assignment stores the stand point as his run
    // destination as well as supplying the position below.
    Vector3& stand = player->m_dMyPlayerBaseData.m_pStandPositionParameter.runDestination;
    stand = player->GetGoalServeStandPosition();
    Player& body = *player->Body();
    body.SetPosition(stand);
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    body.SetRotationToBall();
}

void CommonGameGoalServeRunToReceiveBall::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    d.standPos = ReleaseShapePoint(*player);
    // Measured from his shape point, not from where he stands now. With the shape point at z 0 and
    // the ball at z 30 on the same x, he runs to z 20.
    d.toTarget = (SoccerBall::Pos() - d.standPos).Flat();
    d.runToDestination = d.standPos + d.toTarget * ShareOfTheWay;
    player->Body()->SetCurrentRunMode(run_mode::Arrive, d.runToDestination);
}

void CommonGameGoalServeRunToReceiveBall::Execute(MyPlayerBase* player) { StopOnceArrived(*player->Body()); }

void CommonGameGoalServeReturnBack::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    d.runToDestination = player->GetGoalServeStandPosition();
    player->Body()->SetCurrentRunMode(run_mode::Arrive, d.runToDestination);
}

void CommonGameGoalServeReturnBack::Execute(MyPlayerBase* player) {
    Player& body = *player->Body();
    // There is no test for Idle here, so while the body reports arrival he is turned to the ball
    // again at each step.
    if (!body.IfArriveDestination()) return;
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    body.SetRotationToBall();
}

void CommonGoalKeeperGetTheBall::Enter(MyPlayerBase* player) {
    player->Body()->SetCurrentRunMode(run_mode::ArriveTowardsBall, player->GetGoalServeStandPosition());
}

void CommonGoalKeeperGetTheBall::Execute(MyPlayerBase* player) {
    Player& body = *player->Body();
    if (body.IfArriveDestination()) body.SetRotationToBall();
}

void CommonGoalServeRunToReceiveBall::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    // A side defending the right half receives at positive z, the other at the mirrored negative
    // z; only x comes from the release shape.
    const float z = SharedStateRules::DefendsTheRightHalf(*player) ? ParamLoader::GoalServeReciveBallZpos
                                                 : -ParamLoader::GoalServeReciveBallZpos;
    d.runToDestination = {ReleaseShapePoint(*player).x, 0.0f, z};
    player->Body()->SetCurrentRunMode(run_mode::Arrive, d.runToDestination);
}

void CommonGoalServeRunToReceiveBall::Execute(MyPlayerBase* player) {
    Player& body = *player->Body();
    const MyPlayerBase* keeper = player->Team()->GetControllingPlayer();
    // The side's controlling player is taken as the keeper. With none, or when it is this player
    // himself, there is no direction to face, so he keeps his rotation.
    if (keeper == nullptr || keeper == player || !body.IfArriveDestination()) return;
    body.SetRotation((keeper->Pos() - body.Pos()).Flat());
}
