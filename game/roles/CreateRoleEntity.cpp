// Added for Player; the owner fills it in.
#include "game/roles/CreateRoleEntity.h"

#include <string>

#include "engine/core/Log.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

// Where a referee's start state puts him.
bool PlaceReferee(Player& body, PlayerRole role) {
    // The result tells the caller whether the role was a referee's; false leaves the body
    // untouched for PlaceFootballer. Only the y part of each start rotation is used.
    switch (role) {
        case PlayerRole::top_referee:
            body.SetPosition(GameRegion::LeftTopRefereeStartPos);
            body.SetRotation(GameRegion::LeftTopRefereeStartRot.y);
            return true;
        case PlayerRole::down_referee:
            body.SetPosition(GameRegion::RightDownRefereeStartPos);
            body.SetRotation(GameRegion::RightDownRefereeStartRot.y);
            return true;
        case PlayerRole::main_referee:
            body.SetPosition(GameRegion::MainRefereeStartPos);
            body.SetRotation(GameRegion::MainRefereeStartRot.y);
            return true;
        default:
            return false;
    }
}

// Where a footballer's start state puts him: his side's start spot for his slot, standing idle.
void PlaceFootballer(Player& body, const SoccerTeam* team, int standIndex) {
    // The count comes from the left table but guards both, so the right table needs at least as
    // many entries. With 11 entries, slot 10 is the last valid one and slot 11 only logs the
    // warning.
    const int slots = static_cast<int>(GameRegion::leftPitchGameStartPos.size());
    if (team == nullptr || standIndex < 0 || standIndex >= slots) {
        engine::Log::Warning("Player: no start spot for slot " + std::to_string(standIndex));
        return;
    }
    // Any region other than left takes the right side's spots.
    const auto& spots = team->m_dSoccerTeamData.m_pTeamRegion == team_region::left ? GameRegion::leftPitchGameStartPos
                                                                                   : GameRegion::rightPitchGameStartPos;
    body.SetToDestation(spots[static_cast<size_t>(standIndex)]);
    // A body may have no animation controller; it is still placed, just without the idle clip.
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(animation_type::Run_idle);
}

}  // namespace

std::unique_ptr<MyPlayerBase> CreateRoleEntity(int _playerID, Player* player, SoccerTeam* home_team, PlayerRole role,
                                               int _standIndex, int _whichZLineIndex, float, StandLeftOrRight,
                                               PlayerCustom, PlayerFourPosition _PlayerFourPosition,
                                               const std::string& CurrentStandPosName) {
    auto entity = std::make_unique<MyPlayerBase>(_playerID, player, home_team, role, _standIndex, _whichZLineIndex,
                                                 _PlayerFourPosition, CurrentStandPosName);
    // The order of the tests matters: a null body is never dereferenced, and a referee stops at
    // PlaceReferee, so he needs neither a team nor a valid slot. Without a body the entity is
    // still built and returned to the caller, who owns it.
    if (player != nullptr && !PlaceReferee(*player, role)) PlaceFootballer(*player, home_team, _standIndex);
    return entity;
}
