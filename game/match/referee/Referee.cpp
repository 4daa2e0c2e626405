#include "game/match/referee/Referee.h"

#include "engine/core/Object.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/referee/RefereeStates.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

constexpr int kRefereeZLine = 0;

}  // namespace

Referee::Referee(int playerID, SoccerTeam* home_team, State<Referee>* start_state, Player* player, PlayerRole role,
                 int standIndex, PlayerFourPosition playerFourPosition, const std::string& CurrentStandPosName)
    : MyPlayerBase(playerID, player, home_team, role, standIndex, kRefereeZLine, playerFourPosition,
                   CurrentStandPosName),
      pitch(SoccerPitch::GetInstance()),
      m_pStateMachine(std::make_unique<StateMachine<Referee>>(this)) {
    m_pStateMachine->SetCurrentState(start_state);
    m_pStateMachine->SetPreviousState(start_state);
    m_pStateMachine->SetGlobalState(RefereeStates::GlobalPlayerState::GetInstance());
    if (start_state != nullptr) start_state->Enter(this);
}

Referee::~Referee() = default;

bool Referee::HandleMessage(const Telegram& msg) { return m_pStateMachine->HandleMessage(msg); }

void Referee::Update() { m_pStateMachine->Update(); }

MyPlayerBase* Referee::HasClosetPlayer(float radius, const engine::Vector3& destination) const {
    if (pitch == nullptr) return nullptr;
    for (SoccerTeam* team : {pitch->GetBlueTeam(), pitch->GetRedTeam()}) {
        for (MyPlayerBase* member : team->GetMembers()) {
            if (engine::Vector3::SqrDistance(member->Body()->Pos(), destination) < radius * radius) return member;
        }
    }
    return nullptr;
}

void Referee::ShowWhichTools(ShowWhichTool showWhichCard) {
    Player* body = Body();
    if (body->refereeCardYellow != nullptr) body->refereeCardYellow->SetActive(showWhichCard == ShowWhichTool::YellowCard);
    if (body->refereeCardRed != nullptr) body->refereeCardRed->SetActive(showWhichCard == ShowWhichTool::RedCard);
}
