/*
 * Small operations on a side that its states can combine: noting the phase, broadcasting a
 * message, refreshing attack lines and confirming the user's control. They keep no state of their
 * own; the phase is written into the team's data, and the other effects go through the message
 * dispatcher or the team's methods.
 */
#include "game/team/TeamStateSteps.h"

#include "game/control/states/MyControlPlayer.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace TeamStateSteps {

void Record(SoccerTeam& team, team_state phase) { team.m_dSoccerTeamData.m_pCurrentTeamState = phase; }

// The colour selects the receiver group, so one dispatch addresses the whole side.
void TellMembers(const SoccerTeam& team, MessageType msg) {
    const MessageSendTarget members =
        team.Color() == team_color::blue ? MessageSendTarget::Mst_BlueTeam : MessageSendTarget::Mst_RedTeam;
    MessageDispatcher::GetInstance()->DispatchMsg(members, 0, msg);
}

void UpdateAttackLines(SoccerTeam& team, bool useRegulator) {
    const MyPlayerBase* controller = team.GetControllingPlayer();
    // With nobody in control there is no position to choose lines by, so the lines stay as they
    // were.
    if (controller == nullptr) return;
    switch (controller->FourPosition()) {
        case PlayerFourPosition::rearguard:
            team.RearguardDribbleAttackLines(useRegulator);
            return;
        case PlayerFourPosition::halfback:
            team.HalfbackDribbleAttackLines(useRegulator);
            return;
        case PlayerFourPosition::forward:
            team.ForwardDribbleAttackLines(useRegulator);
            return;
        // Listed explicitly although it does nothing, so the switch names each line kind it
        // handles.
        case PlayerFourPosition::goalKeeper:
            return;
    }
}

void KeepTheUsersFootballer(const SoccerTeam& team) {
    // The pitch is tested before it is used for the controlled player on the next line.
    if (team.IsComputerDriven() || team.Pitch() == nullptr) return;
    const MyControlPlayer* user = team.Pitch()->m_dSoccerPitchData.m_pControlledPlayer;
    // There may be no user object, or one that controls nobody; both end as null and send nothing.
    const Player* controlled = user != nullptr ? user->ControlledPlayer() : nullptr;
    if (controlled != nullptr) SoccerTeam::SendToPlayer(controlled->m_player, MessageType::Msg_BeControlled);
}

}  // namespace TeamStateSteps
