#include "game/behaviours/common/GameStartStates.h"

#include <string>

#include "engine/core/Log.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace GameStartStates {

void GameStartStandIdle::Enter(MyPlayerBase* player) {
    const int slot = player->m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex;
    const auto& leftSpots = GameRegion::leftPitchGameStartPos;
    if (player->Team() == nullptr || player->Body() == nullptr || slot < 0 ||
        slot >= static_cast<int>(leftSpots.size())) {
        engine::Log::Warning("GameStartStandIdle: no line-up spot for slot " + std::to_string(slot));
        return;
    }
    const bool left = player->Team()->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
    const auto& spots = left ? leftSpots : GameRegion::rightPitchGameStartPos;
    Player* body = player->Body();
    body->SetToDestation(spots[static_cast<size_t>(slot)]);
    if (body->animationCtrl != nullptr) body->animationCtrl->PlayAnimation(animation_type::Run_idle);
}

}  // namespace GameStartStates
