/*
 * Notes the side of the footballer whose body touches the ball in the match state, where a later
 * touch overwrites it.
 */
#include "game/player/PlayerCollider.h"

#include "engine/core/Object.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerRoleTable.h"
#include "game/team/SoccerTeam.h"

void PlayerCollider::OnCollision(const engine::CollisionNotice& notice) {
    if (notice.other == nullptr || notice.other->Get<SoccerBall>() == nullptr) return;
    const MyPlayerBase* entity = Myself != nullptr ? Myself->m_player : nullptr;
    // A body with no footballer or no team has no colour to give, so the previous touch stands.
    if (entity == nullptr || entity->Team() == nullptr || PlayerRoleTable::IsReferee(entity->Role())) return;
    entity->Match().pitch.lastTouchTheSoccerTeam = entity->Team()->Color();
}
