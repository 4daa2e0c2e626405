// Who plays for the side: send-offs, the poses kept at an offside, and line-up changes.
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerPropertyGains.h"
#include "game/team/SoccerTeam.h"
#include "game/team/TeamLineUpSource.h"

namespace {

// Members are fixed places in the side, and the footballer each one plays as is known by the id in
// his player info. A send-off takes the member out of the lists, lines, marking pairs and roles
// that could still lead to him. Poses are stored and put back by list index, so the member list
// must keep its order between SavePlayerInformation and ResetPlayerInformation. A line-up change
// leaves the list alone: it gives members new player records in place, then deals the statistics
// out again by id.
int PlayerIdOf(const MyPlayerBase* member) { return member->m_dMyPlayerBaseData.m_PlayerInfo.playerID; }

// The list index of the last member playing as that player, or -1.
int LastMemberPlaying(const std::vector<MyPlayerBase*>& members, int playerID) {
    // Searching from the end matters when two starters trade slots. With ids 1 and 2 at indexes 0
    // and 1, slot 0 first turns index 0 into player 2; slot 1 then looks for old id 2 and must
    // find index 1, not the member just changed.
    for (int i = static_cast<int>(members.size()) - 1; i >= 0; --i) {
        if (PlayerIdOf(members[static_cast<size_t>(i)]) == playerID) return i;
    }
    return -1;
}

}  // namespace

// Null and the goalkeeper are ignored. The member's object is switched off rather than destroyed
// here, so each reference to him has to be dropped by hand.
void SoccerTeam::FoulDeletePlayer(MyPlayerBase* deletePlayer) {
    SoccerTeamData& d = m_dSoccerTeamData;
    if (deletePlayer == nullptr || deletePlayer->Role() == PlayerRole::goal_keeper) return;
    deletePlayer->Body()->Owner().SetActive(false);
    for (std::vector<MyPlayerBase*>* list : {&d.m_pPlayers, &d.m_pPlayersNotInRightRow, &d.m_pPlayersNotInRightPosRunOff}) {
        std::erase(*list, deletePlayer);
    }
    // He can stand in a marking pair on either side: as the marker in his own team's pairs, and as
    // the marked opponent in the other team's, handled next.
    DissolvePairs([deletePlayer](const MyPlayerBase*, const MyPlayerBase* marker) { return marker == deletePlayer; },
                  false);
    if (SoccerTeam* opponents = GetOpponents()) {
        opponents->DissolvePairs(
            [deletePlayer](const MyPlayerBase* opponent, const MyPlayerBase*) { return opponent == deletePlayer; }, true);
    }
    for (MyPlayerBase* member : d.m_pPlayers) {
        // A reference to the pointer, so that the assignment below clears the team-mate's own
        // field.
        MyPlayerBase*& receiver = member->m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver;
        if (receiver == deletePlayer) receiver = nullptr;
    }
    for (std::vector<MyPlayerBase*>& line : d.m_pLinesPeople) std::erase(line, deletePlayer);
    // The user may be steering this very footballer and must let go of him.
    MyControlPlayer* user = Pitch() != nullptr ? Pitch()->m_dSoccerPitchData.m_pControlledPlayer : nullptr;
    if (user != nullptr && user->ControlledPlayer() == deletePlayer->Body()) user->SetUncontrolPlayer();
    for (MyPlayerBase** role : {&d.m_pPlayerStealing, &d.m_pReceivingPlayer, &d.m_pControllingPlayer,
                                &d.m_pSupportingPlayer, &d.m_pPlayerClosestToBall, &d.teamServer}) {
        if (*role == deletePlayer) *role = nullptr;
    }
    // The server and receiver marks also live on the footballer himself, so clearing the team's
    // pointers is not enough.
    deletePlayer->SetIsServer(false);
    deletePlayer->SetIsServeReceiver(false);
}

void SoccerTeam::SavePlayerInformation() {
    SoccerTeamData& d = m_dSoccerTeamData;
    // The pose arrays hold PoseCount entries; members beyond that are not stored.
    const size_t count = std::min(d.m_pPlayers.size(), static_cast<size_t>(SoccerTeamData::PoseCount));
    for (size_t i = 0; i < count; ++i) {
        const Player* body = d.m_pPlayers[i]->Body();
        d.positions[i] = body->Pos();
        d.rotations[i] = body->Rotation();
        // Defaults go in first, so a body without an animation controller does not keep values
        // from an earlier save.
        d.animationType[i] = animation_type::Null;
        d.animationName[i].clear();
        d.animationTime[i] = 0.0f;
        if (body->animationCtrl != nullptr) {
            body->animationCtrl->GetCurrentAnimationNameAndTime(d.animationType[i], d.animationName[i],
                                                                d.animationTime[i]);
        }
    }
}

void SoccerTeam::ResetPlayerInformation() {
    const MessageSendTarget group =
        Color() == team_color::red ? MessageSendTarget::Mst_RedTeam : MessageSendTarget::Mst_BlueTeam;
    // The side hears of the offside before the poses are restored, which leaves the stored poses
    // as the last thing written here.
    MessageDispatcher::GetInstance()->DispatchMsg(group, 0, MessageType::Msg_HasOffside);
    const SoccerTeamData& d = m_dSoccerTeamData;
    const size_t count = std::min(d.m_pPlayers.size(), static_cast<size_t>(SoccerTeamData::PoseCount));
    for (size_t i = 0; i < count; ++i) {
        Player* body = d.m_pPlayers[i]->Body();
        body->SetPosition(d.positions[i]);
        body->SetRotation(d.rotations[i]);
        if (body->animationCtrl != nullptr) {
            body->animationCtrl->PlayAnimationWithNameWithStop(d.animationType[i], d.animationName[i],
                                                               d.animationTime[i]);
        }
    }
}

// Without a stored record nothing changes. Otherwise the stored starters are compared slot by slot
// with the current TeamInfo, and only slots whose ids differ are exchanged.
void SoccerTeam::ExchangeTeamMate() {
    const std::optional<CountryTeamProperties> stored =
        TeamLineUpSource::Of(GameData::ReadCurrentSelectWhichGameMode()).UserCurrentRecord();
    if (!stored) return;
    SoccerTeamData& d = m_dSoccerTeamData;
    // Statistics belong to players: a footballer keeps his own wherever he plays now.
    std::map<int, PlayerDataStatistics> statistics;
    // Copied before any exchange, while each member still has his old id.
    for (const MyPlayerBase* member : d.m_pPlayers) {
        statistics[PlayerIdOf(member)] = member->m_dMyPlayerBaseData.m_dPlayerDataStatistics;
    }
    for (size_t slot = 0; slot < CountryTeamProperties::StartingCount; ++slot) {
        const int oldID = d.TeamInfo.teammatesStarting[slot];
        const int newID = stored->teammatesStarting[slot];
        if (oldID == newID) continue;
        const int target = LastMemberPlaying(d.m_pPlayers, oldID);
        // The old starter may have been sent off; his slot then brings nobody on.
        if (target < 0) {
            engine::Log::Warning("SoccerTeam: player " + std::to_string(oldID) + " of slot " + std::to_string(slot) +
                                 " is no longer on the pitch; player " + std::to_string(newID) + " cannot come on");
            continue;
        }
        ExchangePlayerInfo(target, 0, newID);
    }
    // If player 7 moves to another member, his figures follow him there; a player from the bench
    // has no entry and starts with empty statistics.
    for (MyPlayerBase* member : d.m_pPlayers) {
        const auto kept = statistics.find(PlayerIdOf(member));
        member->m_dMyPlayerBaseData.m_dPlayerDataStatistics =
            kept != statistics.end() ? kept->second : PlayerDataStatistics{};
    }
    // Replaced only now, because the loop above needs the old starting ids.
    d.TeamInfo = *stored;
}

// Both the index and the record are checked before anything is written, so a failed exchange
// leaves the member as he was. The second parameter is unused.
void SoccerTeam::ExchangePlayerInfo(int playerIndex1, int, int playerID2) {
    if (playerIndex1 < 0 || playerIndex1 >= MemberCount()) {
        engine::Log::Warning("SoccerTeam: no member " + std::to_string(playerIndex1) + " to bring player " +
                             std::to_string(playerID2) + " on for");
        return;
    }
    const std::optional<PlayerProperties> record = ReadTeamAndPlayerData::GetPlayerInitialData(playerID2);
    MyPlayerBase* member = m_dSoccerTeamData.m_pPlayers[static_cast<size_t>(playerIndex1)];
    if (!record) {
        engine::Log::Warning("SoccerTeam: player " + std::to_string(playerID2) + " has no record; player " +
                             std::to_string(PlayerIdOf(member)) + " stays on");
        return;
    }
    member->TakePlayerRecord(playerID2, *record, PlayerPropertyGains::TrainingGains(playerID2));
    // Has to follow the new record, so that movement is fitted to the incoming footballer.
    member->Body()->FitMovementToCapacity();
}
