/*
 * Gives a match official his state machine, a search for footballers near a point, and the means
 * to show a signal or play a clip. The states decide what he does and when; these methods only
 * read the teams or pass orders to his body, and do nothing when what they need is absent.
 */
#include "game/match/referee/Referee.h"

#include "engine/core/Object.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/referee/RefereeStates.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

constexpr int kRefereeZLine = 0;

// A body may lack one of the signal objects; that one is passed over and the others are still set.
void ShowIf(engine::Object* signal, bool shown) {
    if (signal != nullptr) signal->SetActive(shown);
}

}  // namespace

Referee::Referee(int playerID, SoccerTeam* home_team, State<Referee>* start_state, Player* player, PlayerRole role,
                 int standIndex, StandLeftOrRight _standLeftOrRight, PlayerCustom playerCustom,
                 PlayerFourPosition playerFourPosition, const std::string& CurrentStandPosName)
    : RoleEntity(playerID, player, home_team, role, standIndex, kRefereeZLine, GameRegion::standMiddle,
                 _standLeftOrRight, playerCustom, playerFourPosition, CurrentStandPosName),
      pitch(Pitch()) {
    // Comes after the base and pitch are set, because the start state is entered at once and may
    // use them.
    StartStateMachine(this, start_state, RefereeStates::GlobalPlayerState::GetInstance());
}

MyPlayerBase* Referee::HasClosetPlayer(float radius, const engine::Vector3& destination) const {
    if (pitch == nullptr) return nullptr;
    for (SoccerTeam* team : {pitch->GetBlueTeam(), pitch->GetRedTeam()}) {
        if (team == nullptr) continue;
        for (MyPlayerBase* member : team->GetMembers()) {
            // Compares squares and so needs no root: for a radius of 3 a footballer counts below
            // 9, and one exactly 3 away does not.
            if (engine::Vector3::SqrDistance(member->Pos(), destination) < radius * radius) return member;
        }
    }
    return nullptr;
}

void Referee::ShowWhichTools(ShowWhichTool showWhichCard) {
    Player* body = Body();
    if (body == nullptr) return;
    ShowIf(body->refereeFlag, showWhichCard == ShowWhichTool::Flag);
    ShowIf(body->refereeCardYellow, showWhichCard == ShowWhichTool::YellowCard);
    ShowIf(body->refereeCardRed, showWhichCard == ShowWhichTool::RedCard);
}

void Referee::PlayAnimation(animation_type type) {
    Player* body = Body();
    if (body != nullptr && body->animationCtrl != nullptr) body->animationCtrl->PlayAnimation(type);
}
