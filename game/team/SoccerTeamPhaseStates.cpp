// The team states of the phases outside open play: the line-up, the tutorial, the pauses after the
// ball went out or a goal, the end, an offside and a foul.
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "game/team/TeamStateSteps.h"

namespace SoccerTeamStates {

namespace {

using namespace TeamStateSteps;

// Where the tutorial puts the footballers it does not need.
constexpr engine::Vector3 kOffThePitch{0.0f, 0.0f, -1000.0f};

// The member waits and turns toward the point over the next steps.
void WaitFacing(MyPlayerBase& member, const engine::Vector3& point) {
    SoccerTeam::SendToPlayer(&member, MessageType::Msg_Wait);
    member.Body()->RotateToTheRotation((point - member.Pos()).Flat());
}

}  // namespace

void RecordAndTell(SoccerTeamEntity& entity, team_state phase, MessageType telegram) {
    Record(entity.Team(), phase);
    TellMembers(entity.Team(), telegram);
}

void GameStart::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = entity->Team();
    Record(team, team_state::gameStart);
    for (MyPlayerBase* member : team.GetMembers()) member->ResetXBaseAndZBaseStandPos(team.GetIsServeTeam());
}

void GameTutorial::Enter(SoccerTeamEntity* entity) {
    for (MyPlayerBase* member : entity->Team().GetMembers()) {
        member->Body()->SetPosition(kOffThePitch);
        SoccerTeam::SendToPlayer(member, MessageType::Msg_Wait);
    }
}

void OffsideShow::Enter(SoccerTeamEntity* entity) { Record(entity->Team(), team_state::OffsideShow); }

void SlidingFouled::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = entity->Team();
    SoccerTeamEntityData& d = entity->m_dSoccerTeamEntityData;
    const GameFoulPara& foul = team.Pitch()->m_dSoccerPitchData.m_dFoulParameter;
    Record(team, team_state::SlidingFouled);
    if (foul.foulPlayer != nullptr) d.foulPlayerPos = foul.foulPlayer->Pos();
    const bool fouling = team.Color() == foul.foulTeamColor;
    const MyPlayerBase* named = fouling ? foul.foulPlayer : foul.beFouledPlayer;
    if (named != nullptr) d.tempRole = named->Role();
    for (MyPlayerBase* member : team.GetMembers()) {
        const bool isNamed = named != nullptr && member->Role() == d.tempRole;
        if (!isNamed) {
            WaitFacing(*member, d.foulPlayerPos);
        } else if (fouling) {
            SoccerTeam::SendToPlayer(member, MessageType::Msg_SlidingFouled);
        }
    }
}

}  // namespace SoccerTeamStates
